// Every way out of the running program keeps a short-time alarm set just before: the
// program runs as its own process, and the alarm is read back from the settings file.
#include "EigeneAnzeige.h"
#include "NudgebellHilfen.h"
#include "Umgebungswert.h"
#include "platform/ipc/Open.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <csignal>
#include <functional>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

class BeendenTest : public MitWeckora {};

// The test's own look at the X display (no window manager there: the programs' windows are
// the root's children), and a notification area of its own, as a panel that starts late
// brings one: it takes the tray selection of the screen, tells the clients, and notes their
// requests to dock.
class Bildschirm : XVerbindung {
public:
    struct Fenster {
        xcb_window_t id = 0;
        QString titel;
        xcb_window_t besitzer = 0;  // WM_TRANSIENT_FOR
        bool ohneTaskleiste = false;
    };
    explicit Bildschirm(const QString& anzeige) : XVerbindung(anzeige) {}
    using XVerbindung::Verbunden;

    // The windows shown now.
    QList<Fenster> Sichtbare()
    {
        QList<Fenster> liste;
        xcb_query_tree_reply_t* baum = xcb_query_tree_reply(c, xcb_query_tree(c, wurzel), nullptr);
        if (!baum)
            return liste;
        const xcb_window_t* kinder = xcb_query_tree_children(baum);
        for (int i = 0, n = xcb_query_tree_children_length(baum); i < n; ++i) {
            if (!Sichtbar(kinder[i]))
                continue;
            Fenster f;
            f.id = kinder[i];
            const QByteArray name = Eigenschaft(f.id, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"));
            f.titel = QString::fromUtf8(name);
            const QByteArray besitzer = Eigenschaft(f.id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
            if (besitzer.size() == 4)
                f.besitzer = *reinterpret_cast<const xcb_window_t*>(besitzer.constData());
            const QByteArray zustand = Eigenschaft(f.id, Atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
            const xcb_atom_t auslassen = Atom("_NET_WM_STATE_SKIP_TASKBAR");
            for (int k = 0; k + 4 <= zustand.size(); k += 4)
                f.ohneTaskleiste |= *reinterpret_cast<const xcb_atom_t*>(zustand.constData() + k) == auslassen;
            liste << f;
        }
        free(baum);
        return liste;
    }
    bool Sichtbar(xcb_window_t w)
    {
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
        const bool sichtbar = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        free(a);
        return sichtbar;
    }

    // Takes the tray selection and announces it; false when another holds it.
    bool InfobereichOeffnen()
    {
        m_infobereich = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_infobereich, wurzel, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t auswahl = Atom(QByteArray("_NET_SYSTEM_TRAY_S") + QByteArray::number(nummer));
        xcb_set_selection_owner(c, m_infobereich, auswahl, XCB_CURRENT_TIME);
        xcb_get_selection_owner_reply_t* halter =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, auswahl), nullptr);
        const bool unsere = halter && halter->owner == m_infobereich;
        free(halter);
        if (!unsere)
            return false;
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = wurzel;
        e.type = Atom("MANAGER");
        e.data.data32[0] = XCB_CURRENT_TIME;
        e.data.data32[1] = auswahl;
        e.data.data32[2] = m_infobereich;
        xcb_send_event(c, 0, wurzel, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&e));
        xcb_flush(c);
        return true;
    }
    // The window a client asked to dock, once one asks within fristMs; else 0.
    xcb_window_t AndockenAbwarten(int fristMs)
    {
        const xcb_atom_t befehl = Atom("_NET_SYSTEM_TRAY_OPCODE");
        QDeadlineTimer frist(fristMs);
        while (!frist.hasExpired() && !xcb_connection_has_error(c)) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
                const xcb_window_t symbol =
                    (e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && m->type == befehl && m->data.data32[1] == 0 ? m->data.data32[2] : 0;
                free(e);
                if (symbol)
                    return symbol;
            }
            pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&p, 1, int(std::clamp<qint64>(frist.remainingTime(), 1, 1000)));
        }
        return 0;
    }

private:
    QByteArray Eigenschaft(xcb_window_t w, xcb_atom_t name, xcb_atom_t typ) { return XEigenschaft(c, w, name, typ); }

    xcb_window_t m_infobereich = 0;
};

TEST_F(BeendenTest, EveryWayOutKeepsAShortTimeAlarm)
{
    using namespace ModulEinstellungsarray;
    DatenUndSeitenordnerEinstellen();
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
    DatenUndSeitenordnerEinstellen();
    struct Weg {
        const char* name;
        bool sitzungsmanager;
        int exitCode;
    };
    for (const Weg& w : {Weg{"the X server ends", false, 1}, Weg{"the session manager ends the session", true, 0}}) {
        SCOPED_TRACE(w.name);
        SetEinstellungen({{Slot::AnzahlTermine, Variant(int32_t(0))}, {Slot::Termine, Variant()}});
        EigeneAnzeige xvfb;
        const QString anzeige = xvfb.Starten();
        ASSERT_FALSE(anzeige.isEmpty()) << "Xvfb meldet keine Anzeige";
        QProcessEnvironment env = AufDerAnzeige(anzeige);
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
            xvfb.Beenden();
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
// nobody there, and with "/CreateTermin" (the guide's menu) the editor for a new appointment
// too. The start runs to its end behind them: an appointment comes on time, and a signal or
// the X server's end saves the appointments and ends by an exit code.
TEST_F(BeendenTest, WithoutATrayTheUnansweredNoticeHoldsNothingUp)
{
    if (!EigeneAnzeige::Moeglich())
        GTEST_SKIP() << "Xvfb oder xdotool fehlt";
    using namespace ModulEinstellungsarray;
    DatenUndSeitenordnerEinstellen();
    struct Weg {
        const char* name;
        int signal;  // 0: the X server ends
        int exitCode;
        bool termin;  // waits for the appointment first
        bool editor;  // started with "/CreateTermin": its editor stands as well
    };
    for (const Weg& w : {Weg{"SIGTERM", SIGTERM, 0, true, false}, Weg{"SIGHUP", SIGHUP, 0, false, false},
                         Weg{"the X server ends", 0, 1, false, false}, Weg{"SIGTERM, the editor standing", SIGTERM, 0, true, true},
                         Weg{"SIGHUP, the editor standing", SIGHUP, 0, false, true},
                         Weg{"the X server ends, the editor standing", 0, 1, false, true}}) {
        SCOPED_TRACE(w.name);
        // One appointment due in a few seconds, and one of yesterday that the start's upkeep
        // removes: only a save makes the count one.
        const double jetzt = Plattform::AusQDateTime(QDateTime::currentDateTime());
        ModulNudgebell::colTermine.Clear();
        ModulNudgebell::colTermine.Add(Termin(jetzt + 8.0 / 86400, QStringLiteral("Zahnarzt")));
        ModulNudgebell::colTermine.Add(Termin(jetzt - 1, QStringLiteral("Gestern"), 0, false));
        ModulTermine::TermineSpeichern();
        ASSERT_EQ(GetEinstellung(Slot::AnzahlTermine).ToLong(), 2);

        EigeneAnzeige xvfb;
        const QString anzeige = xvfb.Starten();
        ASSERT_FALSE(anzeige.isEmpty()) << "Xvfb meldet keine Anzeige";
        const Umgebungswert display("DISPLAY", anzeige.toLatin1());
        QProcessEnvironment env = AufDerAnzeige(anzeige);
        QProcess p;
        p.setProcessEnvironment(env);
        QStringList argumente{QStringLiteral("/m")};
        if (w.editor)
            argumente << QStringLiteral("/CreateTermin");
        p.start(QStringLiteral(QUINTARO_NUDGEBELL), argumente);
        ASSERT_TRUE(p.waitForStarted(10000));
        // The notice on the screen is the sign that the start has run.
        const bool hinweis = FensterKommt(p, QStringLiteral("^Weckora$"));
        EXPECT_TRUE(hinweis) << "no notice on the screen";
        if (w.editor) {
            EXPECT_TRUE(FensterKommt(p, QStringLiteral("^Erinnerung$"))) << "no editor on the screen";
        }
        if (hinweis && w.termin) {
            EXPECT_TRUE(FensterKommt(p, QStringLiteral("^Termin$"))) << "the appointment did not come while the notice stood";
            EXPECT_TRUE(FensterKommt(p, QStringLiteral("^Weckora$"), 5000)) << "the notice went away";
        }
        const bool beendet = EndenDurch(p, xvfb, w.signal);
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
}

// The notice that the desktop has no tray belongs to the shown main window: owned by it and
// out of the task bar; with the window hidden (/m) it stands alone. A tray that the desktop
// brings up later takes the icon, and the notice, no longer true, goes by itself.
TEST_F(BeendenTest, ATrayThatComesLaterTakesTheIconAndTheNoticeGoes)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb fehlt";
    using namespace ModulEinstellungsarray;
    DatenUndSeitenordnerEinstellen();
    SetEinstellungen({{Slot::AnzahlTermine, Variant(int32_t(0))}, {Slot::Termine, Variant()}});
    for (const bool versteckt : {true, false}) {
        SCOPED_TRACE(versteckt ? "main window hidden (/m)" : "main window shown");
        EigeneAnzeige xvfb;
        const QString anzeige = xvfb.Starten();
        ASSERT_FALSE(anzeige.isEmpty()) << "Xvfb meldet keine Anzeige";
        Bildschirm bildschirm(anzeige);
        ASSERT_TRUE(bildschirm.Verbunden());
        QProcessEnvironment env = AufDerAnzeige(anzeige);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QUINTARO_NUDGEBELL), versteckt ? QStringList{QStringLiteral("/m")} : QStringList{});
        ASSERT_TRUE(p.waitForStarted(10000));

        // The notice is the window titled "Weckora" that has an owner; the main window has none.
        Bildschirm::Fenster hinweis, haupt;
        QDeadlineTimer frist(60000);
        while (!frist.hasExpired() && p.state() == QProcess::Running && (!hinweis.id || (!versteckt && !haupt.id))) {
            for (const Bildschirm::Fenster& f : bildschirm.Sichtbare())
                if (f.titel == u"Weckora")
                    (f.besitzer ? hinweis : haupt) = f;
            if (!hinweis.id || (!versteckt && !haupt.id))
                p.waitForFinished(200);
        }
        ASSERT_NE(hinweis.id, 0u) << "no notice on the screen" << p.readAllStandardError().toStdString();
        if (versteckt) {
            EXPECT_EQ(haupt.id, 0u) << "the main window is shown";
            EXPECT_FALSE(bildschirm.Sichtbar(hinweis.besitzer)) << "owned by a window on the screen";
            EXPECT_FALSE(hinweis.ohneTaskleiste) << "a window that stands alone keeps its task-bar entry";
        } else {
            ASSERT_NE(haupt.id, 0u) << "no main window";
            EXPECT_EQ(hinweis.besitzer, haupt.id) << "not owned by the main window";
            EXPECT_TRUE(hinweis.ohneTaskleiste) << "a dialog of a shown window in the task bar";
            EXPECT_FALSE(haupt.ohneTaskleiste);
        }

        ASSERT_TRUE(bildschirm.InfobereichOeffnen());
        EXPECT_NE(bildschirm.AndockenAbwarten(60000), 0u) << "the icon did not ask to dock";
        bool weg = false;
        frist.setRemainingTime(30000);
        while (!(weg = !bildschirm.Sichtbar(hinweis.id)) && !frist.hasExpired() && p.state() == QProcess::Running)
            p.waitForFinished(200);
        EXPECT_TRUE(weg) << "the notice stays while the tray holds the icon";
        EXPECT_EQ(bildschirm.Sichtbar(haupt.id), !versteckt) << "the main window changed";

        ASSERT_TRUE(EndenDurch(p, xvfb, SIGTERM)) << "still running";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.exitCode(), 0);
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
