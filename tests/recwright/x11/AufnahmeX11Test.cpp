// The recording engine against a real X11 window: Xvfb, xdotool and a small Qt window that
// writes down the keys it receives.
#include "EigeneAnzeige.h"
#include "platform/core/Programmordner.h"
#include "recwright/script/ModulAufzeichnungsskript.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

using namespace ModulAufzeichnungsskript;

namespace {

QStringList Zeilen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

bool Warten(const std::function<bool()>& bis, int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bis()) {
        if (uhr.elapsed() > ms)
            return false;
        QThread::msleep(50);
    }
    return true;
}

}

TEST(AufnahmeX11, ScriptDrivesARealWindowWithXdotool)
{
    if (!EigeneAnzeige::Moeglich())
        GTEST_SKIP() << "Xvfb oder xdotool fehlt";
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Plattform::ProgrammordnerSetzen(ordner.path());

    EigeneAnzeige xvfb;
    const QByteArray anzeige = xvfb.Starten(QStringLiteral("640x480x24")).toLatin1();
    ASSERT_FALSE(anzeige.isEmpty()) << "Xvfb meldet keine Anzeige";
    // The TV application and xdotool, started by the engine, inherit the display.
    const QByteArray altesQpa = qgetenv("QT_QPA_PLATFORM");
    qputenv("DISPLAY", anzeige);
    qputenv("QT_QPA_PLATFORM", "xcb");

    const QString protokoll = ordner.filePath(QStringLiteral("tasten.txt"));
    QFile skript(ordner.filePath(QStringLiteral("test.qrx")));
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    skript.write("Beschreibung=Testfernsehen\r\n"
                 "TVAnwendungDatei=tvfenster.exe\r\n"
                 "AnwendungStarten=anwendungstarten \"" QUINTARO_TVFENSTER "\" " + protokoll.toUtf8() + "\r\n"
                 "AnwendungStarten=warten 2\r\n"
                 "AnwendungStarten=fensteraktivieren \"Testfernsehen\"\r\n"
                 "KanalWechseln=tastensenden \"[Kanal]{ENTER}\"\r\n"
                 "AufnahmeStarten=tastensenden \"^r\"\r\n"
                 "AufnahmeBeenden=tastensenden \"+{F5}\"\r\n"
                 "AnwendungBeenden=terminieren \"tvfenster.exe\"\r\n");
    skript.close();
    SkriptDateiname = QStringLiteral("test.qrx");
    TVAnwendungUmschalten = true;
    TVAnwendungDebugInfo = false;
    AufnahmeKanal = QStringLiteral("12");
    ASSERT_TRUE(SkriptEinladen());

    AnwendungStartenAusfuehren();
    KanalWechselnAusfuehren();
    AufnahmeStartenAusfuehren();
    AufnahmeBeendenAusfuehren();
    ASSERT_TRUE(TVAnwendungLaeuft());
    // Xvfb has no window manager, so the activation request is refused and the window never
    // hears of an activation; the keys reach it through the X focus all the same.
    const QStringList erwartet = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Return"),
                                  QStringLiteral("Ctrl+R"), QStringLiteral("Shift+F5")};
    Warten([&] { return Zeilen(protokoll).size() >= erwartet.size(); }, 5000);
    EXPECT_EQ(Zeilen(protokoll), erwartet);

    AnwendungBeendenAusfuehren();
    EXPECT_TRUE(Warten([] { return !TVAnwendungLaeuft(); }, 10000));
    SkriptEntladen();
    qputenv("QT_QPA_PLATFORM", altesQpa);
    qunsetenv("DISPLAY");
    xvfb.Beenden();
    Plattform::ProgrammordnerSetzen({});
}
