// Every way out of the running program keeps a short-time alarm set just before: the
// program runs as its own process, and the alarm is read back from the settings file.
#include "NudgebellHilfen.h"
#include "platform/core/XFenster.h"
#include "platform/ipc/Open.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <functional>

namespace {

class BeendenTest : public MitWeckora {};

// An X server of its own, as ":<n>": it writes its display number once it takes connections.
// Empty when it gives none.
QString EigeneAnzeige(QProcess& xvfb)
{
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                        QStringLiteral("tcp")});
    QByteArray nummer;
    while (!nummer.contains('\n') && xvfb.waitForReadyRead(30000))
        nummer += xvfb.readAllStandardOutput();
    return nummer.contains('\n') ? QLatin1Char(':') + QString::fromLatin1(nummer.trimmed()) : QString();
}

// Waits for the program's end, kills it after 30 s, then ends its X server; whether it ended by itself.
bool EndeAbwarten(QProcess& p, QProcess& xvfb)
{
    const bool beendet = p.waitForFinished(30000);
    if (!beendet)
        p.kill();
    xvfb.terminate();
    xvfb.waitForFinished(30000);
    return beendet;
}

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

// On a display: the X server going (Qt then leaves by exit() from inside the event loop)
// and the desktop session manager ending the session keep the alarm too, and the program
// ends with an exit code, not by a signal.
TEST_F(BeendenTest, TheEndOfTheDisplayOrTheSessionKeepsAShortTimeAlarm)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb fehlt";
    using namespace ModulEinstellungsarray;
    SetEinstellung(Slot::DBDatei, Variant(daten.Pfad()));
    SetEinstellung(Slot::ProgrammHyperlinksPath, Variant(daten.Ordner() + QLatin1Char('/')));
    struct Weg {
        const char* name;
        bool sitzungsmanager;
        int exitCode;
    };
    for (const Weg& w : {Weg{"the X server ends", false, 1}, Weg{"the session manager ends the session", true, 0}}) {
        SCOPED_TRACE(w.name);
        SetEinstellungen({{Slot::AnzahlTermine, Variant(int32_t(0))}, {Slot::Termine, Variant()}});
        QProcess xvfb;
        const QString anzeige = EigeneAnzeige(xvfb);
        ASSERT_FALSE(anzeige.isEmpty()) << "Xvfb meldet keine Anzeige";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), daten.Ordner());
        env.insert(QStringLiteral("DISPLAY"), anzeige);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("SESSION_MANAGER"));
        QProcess leiter;
        if (w.sitzungsmanager) {
            leiter.start(QStringLiteral(QUINTARO_SITZUNGSLEITER), {});
            QByteArray zeile;
            while (!zeile.contains('\n') && leiter.waitForReadyRead(30000))
                zeile += leiter.readAllStandardOutput();
            ASSERT_TRUE(zeile.startsWith("SESSION_MANAGER=")) << zeile.toStdString();
            env.insert(QStringLiteral("SESSION_MANAGER"), QString::fromLatin1(zeile.mid(16).trimmed()));
            env.insert(QStringLiteral("ICEAUTHORITY"), daten.Ordner() + QStringLiteral("/.ICEauthority"));
        }
        QProcess p;
        p.setProcessEnvironment(env);
        const QDateTime gestartet = QDateTime::currentDateTime();
        p.start(QStringLiteral(NUDGEBELL_LAUF), {QStringLiteral("warten"), QStringLiteral("/m")});
        ASSERT_TRUE(p.waitForStarted(10000));
        QByteArray ausgabe;
        while (!ausgabe.contains("bereit") && p.waitForReadyRead(30000))
            ausgabe += p.readAllStandardOutput();
        ASSERT_TRUE(ausgabe.contains("bereit")) << p.readAllStandardError().toStdString();
        if (w.sitzungsmanager) {
            QByteArray zeilen = leiter.readAllStandardOutput();
            while (!zeilen.contains("angemeldet") && leiter.waitForReadyRead(30000))
                zeilen += leiter.readAllStandardOutput();
            ASSERT_TRUE(zeilen.contains("angemeldet")) << "not registered with the session manager";
            leiter.write("ende\n");
            leiter.waitForBytesWritten(30000);
        } else {
            xvfb.terminate();
        }
        const bool beendet = EndeAbwarten(p, xvfb);
        // The session manager ends with its input, its sockets with it.
        if (leiter.state() != QProcess::NotRunning) {
            leiter.closeWriteChannel();
            if (!leiter.waitForFinished(30000))
                leiter.kill();
        }
        ASSERT_TRUE(beendet) << "still running";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.exitCode(), w.exitCode);

        ASSERT_EQ(GetEinstellung(Slot::AnzahlTermine).ToLong(), 1);
        const Variant tabelle = GetEinstellung(Slot::Termine);
        EXPECT_EQ(tabelle(2, 1).ToString(), QStringLiteral("(Kurzzeiterinnerung)"));
        const double erwartet = Plattform::DatumAddieren(QStringLiteral("n"), 5, Plattform::AusQDateTime(gestartet));
        EXPECT_NEAR(tabelle(1, 1).ToDatum(), erwartet, 60.0 / 86400);
    }
}


// A desktop without a tray: the program's notice stands unanswered, as at a log-on start with
// nobody there. The start runs to its end behind it: an appointment comes on time, and a
// signal or the X server's end saves the appointments and ends by an exit code.
TEST_F(BeendenTest, WithoutATrayTheUnansweredNoticeHoldsNothingUp)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "Xvfb oder xdotool fehlt";
    using namespace ModulEinstellungsarray;
    SetEinstellung(Slot::DBDatei, Variant(daten.Pfad()));
    SetEinstellung(Slot::ProgrammHyperlinksPath, Variant(daten.Ordner() + QLatin1Char('/')));
    const QByteArray alteAnzeige = qgetenv("DISPLAY");
    struct Weg {
        const char* name;
        int signal;  // 0: the X server ends
        int exitCode;
        bool termin;  // waits for the appointment first
    };
    for (const Weg& w : {Weg{"SIGTERM", SIGTERM, 0, true}, Weg{"SIGHUP", SIGHUP, 0, false}, Weg{"the X server ends", 0, 1, false}}) {
        SCOPED_TRACE(w.name);
        // One appointment due in a few seconds, and one of yesterday that the start's upkeep
        // removes: only a save makes the count one.
        const double jetzt = Plattform::AusQDateTime(QDateTime::currentDateTime());
        ModulNudgebell::colTermine.Clear();
        ModulNudgebell::colTermine.Add(Termin(jetzt + 8.0 / 86400, QStringLiteral("Zahnarzt")));
        ModulNudgebell::colTermine.Add(Termin(jetzt - 1, QStringLiteral("Gestern"), 0, false));
        ModulTermine::TermineSpeichern();
        ASSERT_EQ(GetEinstellung(Slot::AnzahlTermine).ToLong(), 2);

        QProcess xvfb;
        const QString anzeige = EigeneAnzeige(xvfb);
        ASSERT_FALSE(anzeige.isEmpty()) << "Xvfb meldet keine Anzeige";
        qputenv("DISPLAY", anzeige.toLatin1());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), daten.Ordner());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("SESSION_MANAGER"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QUINTARO_NUDGEBELL), {QStringLiteral("/m")});
        ASSERT_TRUE(p.waitForStarted(10000));
        const auto sichtbar = [](const char* titel, int frist) {
            return !Plattform::XFensterSuchen({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                               QString::fromLatin1(titel)},
                                              frist)
                        .isEmpty();
        };
        // The notice on the screen is the sign that the start has run.
        QDeadlineTimer frist(60000);
        bool hinweis = false;
        while (!hinweis && !frist.hasExpired() && p.state() == QProcess::Running)
            hinweis = sichtbar("^Weckora$", 5000);
        EXPECT_TRUE(hinweis) << "no notice on the screen";
        if (hinweis && w.termin) {
            bool termin = false;
            QDeadlineTimer terminFrist(60000);
            while (!termin && !terminFrist.hasExpired())
                termin = sichtbar("^Termin$", 5000);
            EXPECT_TRUE(termin) << "the appointment did not come while the notice stood";
            EXPECT_TRUE(sichtbar("^Weckora$", 5000)) << "the notice went away";
        }
        if (w.signal)
            ::kill(pid_t(p.processId()), w.signal);
        else
            xvfb.terminate();
        const bool beendet = EndeAbwarten(p, xvfb);
        ASSERT_TRUE(beendet) << "still running";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.exitCode(), w.exitCode);
        // Saved: yesterday's is gone, today's is kept (raised or not).
        const long anzahl = GetEinstellung(Slot::AnzahlTermine).ToLong();
        QStringList texte;
        for (long i = 1; i <= anzahl; ++i)
            texte << GetEinstellung(Slot::Termine)(2, int(i)).ToString();
        EXPECT_EQ(texte, QStringList{QStringLiteral("Zahnarzt")}) << "the appointments were not saved";
    }
    qputenv("DISPLAY", alteAnzeige);
    if (alteAnzeige.isEmpty())
        qunsetenv("DISPLAY");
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
