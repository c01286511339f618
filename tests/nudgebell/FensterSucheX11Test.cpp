// The search for the main program's window on a real X server: two program folders whose
// windows carry the same title. Xvfb, xdotool and small Qt windows named guidora.
#include "EigeneAnzeige.h"
#include "Umgebungswert.h"
#include "nudgebell/FormNudgebell.h"
#include "nudgebell/ModulNudgebell.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString Xdotool(const QStringList& argumente)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), argumente);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

TEST(FensterSucheX11, NurDasFensterDesGuidorasDiesesOrdners)
{
    if (!EigeneAnzeige::Moeglich())
        GTEST_SKIP() << "Xvfb oder xdotool fehlt";
    QTemporaryDir eigener, anderer;
    ASSERT_TRUE(eigener.isValid() && anderer.isValid());

    EigeneAnzeige xvfb;
    const QByteArray anzeige = xvfb.Starten(QStringLiteral("640x480x24")).toLatin1();
    ASSERT_FALSE(anzeige.isEmpty()) << "Xvfb meldet keine Anzeige";
    const Umgebungswert display("DISPLAY", anzeige);

    // The same window program as each folder's guidora; the one of the other folder first.
    // Each is up once its window can be found by its process; one that could not reach the
    // display (another test's X server going away at the same moment) is started again.
    std::unique_ptr<QProcess> fenster[2];
    const QString ordner[2] = {anderer.path(), eigener.path()};
    for (int i = 0; i < 2; ++i) {
        const QString programm = ordner[i] + QStringLiteral("/guidora");
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUINTARO_TVFENSTER), programm));
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        bool oben = false;
        for (int versuch = 0; versuch < 3 && !oben; ++versuch) {
            fenster[i] = std::make_unique<QProcess>();
            fenster[i]->setProcessEnvironment(umgebung);
            fenster[i]->start(programm, {ordner[i] + QStringLiteral("/protokoll.txt")});
            ASSERT_TRUE(fenster[i]->waitForStarted(10000));
            QDeadlineTimer frist(30000);
            while (!(oben = !Xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                                      QString::number(fenster[i]->processId()), QStringLiteral("--name"),
                                      QStringLiteral("^Testfernsehen$")}).isEmpty()) &&
                   !fenster[i]->waitForFinished(50) && !frist.hasExpired()) {
            }
        }
        ASSERT_TRUE(oben) << fenster[i]->readAllStandardError().toStdString();
    }

    ModulNudgebell::ProgrammPath = eigener.path() + QLatin1Char('/');
    const QList<qint64> eigene = FormNudgebell::GuidoraDiesesOrdners();
    EXPECT_EQ(eigene, QList<qint64>{fenster[1]->processId()});
    const struct {
        const char* titel;
        QList<qint64> prozesse;
        qint64 erwartet;  // the process whose window is found; 0 for none
    } faelle[] = {
        {"Testfernsehen", eigene, fenster[1]->processId()},
        {"Testfern", eigene, fenster[1]->processId()},
        {"Testfernsehen", {fenster[0]->processId()}, fenster[0]->processId()},
        {"Testfernsehen", {}, 0},
        {"Anderes", eigene, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        const QString gefunden = FormNudgebell::GuidoraFensterSuchen(QString::fromLatin1(f.titel), f.prozesse);
        if (f.erwartet == 0)
            EXPECT_TRUE(gefunden.isEmpty()) << gefunden.toStdString();
        else
            EXPECT_EQ(Xdotool({QStringLiteral("getwindowpid"), gefunden}), QString::number(f.erwartet));
    }

    for (auto& f : fenster) {
        f->kill();
        f->waitForFinished(10000);
    }
    xvfb.Beenden();
    ModulNudgebell::ProgrammPath.clear();
}

}
