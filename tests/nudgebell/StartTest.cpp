// The start of the reminder program on a damaged settings file and on a desktop without a
// notification area; its window's help.
#include "Hilfetest.h"
#include "NudgebellHilfen.h"

#include <QFile>
#include <QShortcut>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class StartTest : public MitWeckora {};

QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(StartTest, ADamagedSettingsFileIsReportedEndsTheStartAndStaysAsItIs)
{
    // Half of a valid file, as a full disk or a crash elsewhere can leave it.
    const QString cfg = ModulEinstellungsarray::EinstellungsdateiPfad();
    const QByteArray ganz = Inhalt(cfg);
    ASSERT_GT(ganz.size(), 100);
    QFile f(cfg);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ganz.left(ganz.size() / 2));
    f.close();
    const QByteArray beschaedigt = Inhalt(cfg);

    EXPECT_FALSE(Fenster().Form_Load());
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].contains(QStringLiteral("beschädigt"))) << fehler[0].toStdString();
    EXPECT_EQ(Inhalt(cfg), beschaedigt);

    // The program itself, with nobody there: the text on its error output, a failed exit.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), daten.Ordner());
    env.insert(QStringLiteral("QUINTARO_KANALRAUM"), QStringLiteral("starttest-%1").arg(QCoreApplication::applicationPid()));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(QUINTARO_BIN_DIR "/nudgebell"), {QStringLiteral("/m")});
    ASSERT_TRUE(p.waitForFinished(60000)) << "still running";
    const QString ausgabe = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << ausgabe.toStdString();
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("beschädigt"))) << ausgabe.toStdString();
    EXPECT_EQ(Inhalt(cfg), beschaedigt);
}

TEST_F(StartTest, WithoutANotificationAreaTheUserIsToldOnceThatRemindersComeAsWindows)
{
    auto& gezeigt = daten.Prompter().gezeigt;
    FormNudgebell::InfobereichSetzen([] { return true; });
    EXPECT_FALSE(Fenster().OhneInfobereichHinweisen());
    EXPECT_TRUE(gezeigt.empty());

    FormNudgebell::InfobereichSetzen([] { return false; });
    EXPECT_TRUE(Fenster().OhneInfobereichHinweisen());
    EXPECT_FALSE(Fenster().OhneInfobereichHinweisen());
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].titel, QStringLiteral("Weckora"));
    EXPECT_TRUE(gezeigt[0].text.contains(QStringLiteral("Infobereich"))) << gezeigt[0].text.toStdString();
    EXPECT_TRUE(gezeigt[0].text.contains(QStringLiteral("weiterhin als Fenster"))) << gezeigt[0].text.toStdString();
    FormNudgebell::InfobereichSetzen({});
}

// F1 in the window opens the family's help page of the program folder, as in the guide.
TEST_F(StartTest, F1InTheWindowOpensTheHelpPage)
{
    FormNudgebell& f = Fenster();
    QShortcut* f1 = nullptr;
    for (QShortcut* k : f.findChildren<QShortcut*>())
        if (k->key() == QKeySequence(Qt::Key_F1))
            f1 = k;
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->context(), Qt::WindowShortcut);
    QString seite;
    const QStringList geoeffnet = HilfeseiteGeoeffnet([f1] { emit f1->activated(); }, &seite);
    EXPECT_EQ(geoeffnet, QStringList{seite});
}
}
