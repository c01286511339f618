// Only this user's own running reminder program ends a second start without a word; a name
// held by another account is said and the start fails. Tests run in a room the caller keeps
// never reach the caller's programs.
#include "NudgebellHilfen.h"
#include "Prozessende.h"
#include "nudgebell/FormNudgebell.h"
#include "platform/ipc/LokalerKanal.h"

#include <QLocalSocket>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(NudgebellInstanz, NurDieEigeneLaufendeInstanzEndetDenStartStill)
{
    Ipc::KanalServer laufend(QStringLiteral("Nudgebell.Open"), [](QLocalSocket*, const QStringList&) {});
    ASSERT_TRUE(laufend.Aktiv());
    QStringList gemeldet;
    FormNudgebell::FehlerAnzeigeSetzen([&](const QString& text, long, const QString&) { gemeldet << text; });
    struct Fall {
        const char* name;
        std::optional<unsigned> halter;
        int code;
        bool meldung;
    };
    const Fall faelle[] = {
        {"this user's instance", unsigned(geteuid()), 0, false},
        {"another account's socket", unsigned(geteuid()) + 1, 1, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        gemeldet.clear();
        const std::optional<unsigned> halter = f.halter;
        Ipc::PeerUidLeserSetzen([halter](qintptr) { return halter; });
        EXPECT_EQ(FormNudgebell::Programm({QStringLiteral("/m")}), f.code);
        Ipc::PeerUidLeserSetzen({});
        ASSERT_EQ(gemeldet.size(), f.meldung ? 1 : 0);
        if (f.meldung) {
            EXPECT_TRUE(gemeldet[0].contains(QStringLiteral("Benutzerkonto"))) << gemeldet[0].toStdString();
        }
    }
    FormNudgebell::FehlerAnzeigeSetzen({});
}


class Kanalraum : public MitWeckora {};

// The caller keeps a room of its own with a reminder program running in it, and runs the
// tests in that room: each test process takes a room of its own, passes, and the caller's
// program goes on as it was.
TEST_F(Kanalraum, TestsImRaumDesAufrufersLassenDessenProgrammeInRuhe)
{
    DatenUndSeitenordnerEinstellen();
    const QString raum = QStringLiteral("aufrufer-%1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), daten.Ordner());
    env.insert(QStringLiteral("QUINTARO_KANALRAUM"), raum);
    // The same runtime folder for all, so that only the room keeps them apart.
    env.remove(QStringLiteral("CI"));

    QProcess glocke;
    glocke.setProcessEnvironment(env);
    glocke.start(QStringLiteral(NUDGEBELL_LAUF), {QStringLiteral("warten"), QStringLiteral("/m")});
    ASSERT_TRUE(glocke.waitForStarted(10000));
    const Prozessende ende{glocke};
    QByteArray ausgabe;
    while (!ausgabe.contains("bereit") && glocke.waitForReadyRead(30000))
        ausgabe += glocke.readAllStandardOutput();
    ASSERT_TRUE(ausgabe.contains("bereit")) << glocke.readAllStandardError().toStdString();

    QProcess test;
    test.setProcessEnvironment(env);
    test.setProcessChannelMode(QProcess::MergedChannels);
    test.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=NudgebellInstanz.*")});
    ASSERT_TRUE(test.waitForFinished(120000)) << "still running";
    EXPECT_EQ(test.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(test.exitCode(), 0) << test.readAll().toStdString();

    // The caller's program still runs and serves its name in its room, and ends as asked.
    EXPECT_EQ(glocke.state(), QProcess::Running);
    const QByteArray eigenerRaum = qgetenv("QUINTARO_KANALRAUM");
    qputenv("QUINTARO_KANALRAUM", raum.toUtf8());
    {
        const Ipc::KanalServer probe(QStringLiteral("Nudgebell.Open"), [](QLocalSocket*, const QStringList&) {});
        EXPECT_EQ(probe.Stand(), Ipc::KanalServer::Zustand::EigeneInstanz);
    }
    qputenv("QUINTARO_KANALRAUM", eigenerRaum);
    ::kill(pid_t(glocke.processId()), SIGTERM);
    ASSERT_TRUE(glocke.waitForFinished(30000));
    EXPECT_EQ(glocke.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(glocke.exitCode(), 0);
}

}
