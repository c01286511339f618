// Every way out of the running program keeps a short-time alarm set just before: the
// program runs as its own process, and the alarm is read back from the settings file.
#include "NudgebellHilfen.h"
#include "platform/ipc/Open.h"

#include <QDateTime>
#include <QProcess>
#include <csignal>
#include <functional>

namespace {

class BeendenTest : public MitWeckora {};

TEST_F(BeendenTest, EveryWayOutKeepsAShortTimeAlarm)
{
    using namespace ModulEinstellungsarray;
    SetEinstellung(Slot::DBDatei, Variant(daten.Pfad()));
    SetEinstellung(Slot::ProgrammHyperlinksPath, Variant(daten.Ordner() + QLatin1Char('/')));
    SetEinstellung(Slot::WeckoraStartmitSystemstart, Variant(true));

    const auto signal = [](int nummer) { return [nummer](QProcess& p) { ::kill(pid_t(p.processId()), nummer); }; };
    struct Weg {
        const char* name;
        const char* argument;
        std::function<void(QProcess&)> ausloesen;
    };
    const Weg wege[] = {
        {"the close box", "schliessfeld", {}},
        {"the menu's Beenden ..", "menue", {}},
        {"the event loop ending without a window closing", "exit", {}},
        {"SIGTERM", "warten", signal(SIGTERM)},
        {"SIGINT", "warten", signal(SIGINT)},
        {"SIGHUP", "warten", signal(SIGHUP)},
        {"refreshkonfig refused at the missing database",
         "warten",
         [this](QProcess&) {
             SetEinstellung(Slot::DBDatei, Variant(QStringLiteral("/nirgends/fehlt.mdb")));
             Ipc::DoThis(QStringLiteral("Nudgebell.Open"), QStringLiteral("refreshkonfig"));
             SetEinstellung(Slot::DBDatei, Variant(daten.Pfad()));
         }},
    };
    for (const Weg& w : wege) {
        SCOPED_TRACE(w.name);
        SetEinstellungen({{Slot::AnzahlTermine, Variant(int32_t(0))}, {Slot::Termine, Variant()}});
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), daten.Ordner());
        p.setProcessEnvironment(env);
        const QDateTime gestartet = QDateTime::currentDateTime();
        p.start(QStringLiteral(NUDGEBELL_LAUF), {QString::fromLatin1(w.argument), QStringLiteral("/m")});
        ASSERT_TRUE(p.waitForStarted(10000));
        QByteArray ausgabe;
        while (!ausgabe.contains("bereit") && p.waitForReadyRead(30000))
            ausgabe += p.readAllStandardOutput();
        ASSERT_TRUE(ausgabe.contains("bereit")) << p.readAllStandardError().toStdString();
        if (w.ausloesen)
            w.ausloesen(p);
        if (!p.waitForFinished(30000)) {
            ADD_FAILURE() << "still running";
            p.kill();
            p.waitForFinished();
            continue;
        }
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.exitCode(), 0);

        EXPECT_EQ(GetEinstellung(Slot::AnzahlTermine).ToLong(), 1);
        if (GetEinstellung(Slot::AnzahlTermine).ToLong() != 1)
            continue;
        const Variant tabelle = GetEinstellung(Slot::Termine);
        EXPECT_EQ(tabelle(2, 1).ToString(), QStringLiteral("(Kurzzeiterinnerung)"));
        EXPECT_TRUE(tabelle(4, 1).ToBool());
        const double faellig = tabelle(1, 1).ToDatum();
        const double erwartet = Plattform::DatumAddieren(QStringLiteral("n"), 5, Plattform::AusQDateTime(gestartet));
        EXPECT_NEAR(faellig, erwartet, 60.0 / 86400) << Plattform::AllgemeinesDatum(faellig).toStdString();
    }
}

}

namespace {

// Ending before the settings were read (the help box, a second instance) must not store the
// still empty list over the saved appointments.
TEST_F(MitWeckora, EndingBeforeLoadingKeepsTheStoredAppointments)
{
    ModulNudgebell::colTermine.Add(Termin(Plattform::Jetzt() + 1, QStringLiteral("Zahnarzt")));
    ModulTermine::TermineSpeichern();
    ModulNudgebell::colTermine.Clear();
    ModulNudgebell::Kommandozeile = QStringLiteral("/?");
    EXPECT_FALSE(Fenster().Form_Load());
    EXPECT_EQ(ModulEinstellungsarray::GetEinstellung(Slot::AnzahlTermine).ToLong(), 1);
}

}
