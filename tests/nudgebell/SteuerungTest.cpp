// Control lines, the window's list and its texts, the tray tooltip and the live-update line.
#include "NudgebellHilfen.h"

#include "platform/core/Uhr.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/ipc/Open.h"
#include "shared/ModulRegistrierung.h"
#include "shared/ModulSteuertext.h"

#include <QAction>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QApplication>
#include <QMouseEvent>
#include "nudgebell/FormOrnavelMenue.h"
#include <QTreeWidget>
#include <atomic>
#include <csignal>
#include <optional>
#include <thread>
#include <vector>

using namespace ModulNudgebell;
using Befehl = FormNudgebell::Steuerbefehl;

namespace {

class SteuerungTest : public MitWeckora {
protected:
    // The window with its main program's window there (a stand-in runs as this folder's
    // guidora), so that a line handed over waits for the main program's server.
    FormNudgebell& FensterMitGuidora()
    {
        AppName = QStringLiteral("Velmora Quintaro");
        FormNudgebell& f = Fenster();
        FormNudgebell::SchlaeferSetzen({});
        FormNudgebell::FensterAktivierenSetzen(
            [](const QString& titel, const QList<qint64>& prozesse) { return titel == AppName && !prozesse.isEmpty(); });
        return f;
    }
};

TEST(Steuerzeilen, KeywordsByCaseAndPrefix)
{
    struct Fall {
        const char* zeile;
        Befehl erwartet;
    };
    const Fall faelle[] = {
        {"TerminUpdate", Befehl::TerminUpdate},
        {"TERMINUPDATE", Befehl::TerminUpdate},
        {"terminupdate ", Befehl::Keiner},          // the whole line must match
        {"RefreshTVDaten=5", Befehl::RefreshTVDaten},
        {" refreshtvdaten", Befehl::Keiner},        // no trimming
        {"REFRESHKONFIG", Befehl::RefreshKonfig},
        {"refreshkonfig jetzt", Befehl::RefreshKonfig},
        {"CreateTermin", Befehl::CreateTermin},
        {"shownudgebell", Befehl::ShowNudgebell},
        {"", Befehl::Keiner},
        {"aktivieren", Befehl::Keiner},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FormNudgebell::SteuerzeileDeuten(QString::fromUtf8(f.zeile)), f.erwartet) << f.zeile;
}

TEST_F(SteuerungTest, TerminUpdateReloadsTheRemindersAndCreateTerminOpensTheEditor)
{
    FormNudgebell& f = Fenster();
    Erinnerung("ARD", daten.Um(21, 0), "Nachrichten", daten.Um(20, 55));
    f.SteuerzeileEmpfangen(QStringLiteral("terminupdate "));
    EXPECT_EQ(colErinnerungen.Count(), 0);
    f.SteuerzeileEmpfangen(QStringLiteral("TerminUpdate"));
    ASSERT_EQ(colErinnerungen.Count(), 1);
    EXPECT_EQ(f.Listeneintraege().Count(), 1);
    EXPECT_EQ(f.Tag, QStringLiteral("heute 21:00 Nachrichten (Das Erste)"));

    int geoeffnet = 0;
    FormNudgebell::TerminEditorSetzen([&](const cTermin* t) {
        ++geoeffnet;
        EXPECT_EQ(t, nullptr);
        return Termin(daten.Um(9, 0, 1), QStringLiteral("neu"));
    });
    f.SteuerzeileEmpfangen(QStringLiteral("createtermin"));
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(colTermine.Count(), 1);
    EXPECT_EQ(ModulEinstellungsarray::GetEinstellung(Slot::AnzahlTermine).ToLong(), 1);
}

TEST_F(SteuerungTest, OutgoingLinesStartTheMainProgramWhenItsWindowIsNotFound)
{
    // With an empty application name nothing can be activated, so the line goes on guidora's command line.
    EXPECT_EQ(FormNudgebell::GuidoraAufruf(QStringLiteral("Aktivieren")),
              (QStringList{ProgrammPath + QStringLiteral("guidora"), QStringLiteral("/commandtext=\"Aktivieren\"")}));
    EXPECT_EQ(FormNudgebell::GuidoraAufruf(QStringLiteral("x\" /differentuser")).at(1),
              QStringLiteral("/commandtext=\"x /differentuser\""));
    QStringList gesucht;
    FormNudgebell::FensterAktivierenSetzen([&](const QString& titel, const QList<qint64>&) {
        gesucht << titel;
        return false;
    });
    FormNudgebell& f = *new FormNudgebell();
    form.reset(&f);
    f.SteuertextAnGuidoraUebergeben(QStringLiteral("ShowFavoritenliste"));
    ASSERT_EQ(gesucht.size(), 1);
    ASSERT_FALSE(daten.Prompter().gezeigt.empty());
    EXPECT_EQ(daten.Prompter().gezeigt.back().titel, QStringLiteral("Fehler"));
    EXPECT_EQ(daten.Prompter().gezeigt.back().text,
              QStringLiteral("Die folgende Datei kann nicht gestartet werden:\r\n") + ProgrammPath +
                  QStringLiteral("guidora.exe /commandtext=\"ShowFavoritenliste\""));
}

namespace {
// A program file that runs until the test ends: a copy of sleep under the given path.
struct Laeufer {
    explicit Laeufer(const QString& pfad)
    {
        QFile::remove(pfad);
        if (QFile::copy(QStringLiteral("/bin/sleep"), pfad)) {
            prozess.start(pfad, {QStringLiteral("600")});
            prozess.waitForStarted(10000);
        }
    }
    ~Laeufer()
    {
        prozess.kill();
        prozess.waitForFinished(10000);
    }
    qint64 Pid() const { return prozess.processId(); }
    QProcess prozess;
};
}

TEST_F(SteuerungTest, OutgoingLinesGoOnlyToThisFoldersMainProgramAndAreNeverDroppedUnsaid)
{
    QTemporaryDir anderer;
    ASSERT_TRUE(anderer.isValid());
    const QString eigenerGuidora = ProgrammPath + QStringLiteral("guidora");
    const QString gestartet = ProgrammPath + QStringLiteral("gestartet.txt");
    enum Wer { Anderer, EigenerOhneOpen, EigenerNimmt, EigenerScheitert, EigenerNimmtSpaeter };
    struct Fall {
        const char* name;
        Wer laeuft;
        bool gestartet;    // this folder's guidora was started with the line
        bool gemeldet;     // the user was told the line did not arrive
        bool angenommen;   // the running one got it
    };
    const Fall faelle[] = {
        {"only another folder's main program runs", Anderer, true, false, false},
        {"this folder's runs but takes no line", EigenerOhneOpen, false, true, false},
        {"this folder's takes the line", EigenerNimmt, false, false, true},
        {"this folder's takes it and its handler fails", EigenerScheitert, false, false, true},
        {"this folder's window is there before its control-line server", EigenerNimmtSpaeter, false, false, true},
    };
    AppName = QStringLiteral("Velmora Quintaro");
    FormNudgebell& f = Fenster();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QFile::remove(gestartet);
        QFile::remove(eigenerGuidora);
        std::unique_ptr<Laeufer> fremd, eigen;
        if (fall.laeuft == Anderer) {
            fremd = std::make_unique<Laeufer>(anderer.filePath(QStringLiteral("guidora")));
            ASSERT_EQ(fremd->prozess.state(), QProcess::Running);
            // This folder's program file, which writes down how it was started.
            QFile skript(eigenerGuidora);
            ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
            skript.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/gestartet.tmp\"\n"
                         "mv \"$(dirname \"$0\")/gestartet.tmp\" \"$(dirname \"$0\")/gestartet.txt\"\n");
            skript.close();
            skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
        } else {
            eigen = std::make_unique<Laeufer>(eigenerGuidora);
            ASSERT_EQ(eigen->prozess.state(), QProcess::Running);
        }
        QStringList angekommen;
        std::unique_ptr<Ipc::OpenServer> open;
        const auto serverStarten = [&] {
            open = std::make_unique<Ipc::OpenServer>(ModulSteuertext::GuidoraDienst(), [&](const QString& zeile) {
                angekommen << zeile;
                if (fall.laeuft == EigenerScheitert)
                    throw Laufzeitfehler(13);
            });
        };
        if (fall.laeuft == EigenerNimmt || fall.laeuft == EigenerScheitert)
            serverStarten();
        // The main program's server comes up while the line waits for it.
        int gewartet = 0;
        FormNudgebell::SchlaeferSetzen([&](int ms) {
            if (++gewartet == 1 && fall.laeuft == EigenerNimmtSpaeter)
                serverStarten();
            daten.UhrStellen(Plattform::Jetzt() + ms / 86400000.0);
        });
        // The title is looked for among the processes given, as the window search does.
        QList<qint64> gesucht;
        FormNudgebell::FensterAktivierenSetzen([&](const QString& titel, const QList<qint64>& prozesse) {
            gesucht = prozesse;
            return titel == AppName && !prozesse.isEmpty();
        });
        const size_t gezeigt = daten.Prompter().gezeigt.size();
        f.SteuertextAnGuidoraUebergeben(QStringLiteral("Aktivieren"));

        EXPECT_EQ(gesucht, eigen ? QList<qint64>{eigen->Pid()} : QList<qint64>{});
        EXPECT_EQ(angekommen, fall.angenommen ? QStringList{QStringLiteral("Aktivieren")} : QStringList{});
        EXPECT_EQ(gewartet > 0, fall.laeuft == EigenerOhneOpen || fall.laeuft == EigenerNimmtSpaeter);
        if (fall.gestartet) {
            QDeadlineTimer frist(20000);
            while (!QFile::exists(gestartet) && !frist.hasExpired())
                QThread::msleep(20);
            QFile protokoll(gestartet);
            EXPECT_EQ(protokoll.open(QIODevice::ReadOnly) ? protokoll.readAll() : QByteArray("nicht gestartet"),
                      QByteArray("/commandtext=\"Aktivieren\"\n"));
        }
        EXPECT_EQ(daten.Prompter().gezeigt.size(), gezeigt + (fall.gemeldet ? 1 : 0));
        if (fall.gemeldet && daten.Prompter().gezeigt.size() > gezeigt) {
            EXPECT_EQ(daten.Prompter().gezeigt.back().titel, QStringLiteral("Fehler"));
            EXPECT_EQ(daten.Prompter().gezeigt.back().text,
                      QStringLiteral("Die Steuerzeile „Aktivieren“ konnte nicht an „Velmora Quintaro“ übergeben werden: "
                                     "Das Programm läuft, nimmt sie aber nicht an."));
        }
    }
}

// A line that has to wait in the main program behind a running one is taken there; when it
// never runs (the program's server ends first), it is said, or, when the program has ended,
// the program is started with it: as a line it never got. Its own error stays the program's.
TEST_F(SteuerungTest, ALineThatWaitsInTheMainProgramAndNeverRunsIsTreatedAsOneNeverTaken)
{
    const QString eigenerGuidora = ProgrammPath + QStringLiteral("guidora");
    const QString gestartet = ProgrammPath + QStringLiteral("gestartet.txt");
    enum Ausgang { Laeuft, Scheitert, ServerEndet, ProgrammEndet };
    const struct {
        const char* name;
        Ausgang ausgang;
        bool angenommen, gemeldet, gestartet;
    } faelle[] = {
        {"it runs there", Laeuft, true, false, false},
        {"its handler raises there", Scheitert, true, false, false},
        {"the program's server ends before it ran", ServerEndet, false, true, false},
        {"the program ends before it ran", ProgrammEndet, false, false, true},
    };
    AppName = QStringLiteral("Velmora Quintaro");
    FormNudgebell& f = Fenster();
    FormNudgebell::FensterAktivierenSetzen(
        [&](const QString& titel, const QList<qint64>& prozesse) { return titel == AppName && !prozesse.isEmpty(); });
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QFile::remove(gestartet);
        QFile::remove(eigenerGuidora);
        auto eigen = std::make_unique<Laeufer>(eigenerGuidora);
        ASSERT_EQ(eigen->prozess.state(), QProcess::Running);
        QStringList angekommen;
        std::unique_ptr<Ipc::OpenServer> open;
        open = std::make_unique<Ipc::OpenServer>(ModulSteuertext::GuidoraDienst(), [&](const QString& zeile) {
            angekommen << zeile;
            if (zeile != QLatin1String("vorne")) {
                if (fall.ausgang == Scheitert)
                    throw Laufzeitfehler(13);
                return;
            }
            f.SteuertextAnGuidoraUebergeben(QStringLiteral("Aktivieren"));
            if (fall.ausgang == ProgrammEndet) {
                eigen.reset();
                // This folder's program file, which writes down how it was started.
                QFile skript(eigenerGuidora);
                QFile::remove(eigenerGuidora);
                if (skript.open(QIODevice::WriteOnly)) {
                    skript.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/gestartet.tmp\"\n"
                                 "mv \"$(dirname \"$0\")/gestartet.tmp\" \"$(dirname \"$0\")/gestartet.txt\"\n");
                    skript.close();
                    skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
                }
            }
            if (fall.ausgang == ServerEndet || fall.ausgang == ProgrammEndet)
                open.reset();
        });
        ASSERT_TRUE(open->Aktiv());
        const size_t gezeigt = daten.Prompter().gezeigt.size();
        Ipc::DoThisZustellen(ModulSteuertext::GuidoraDienst(), QStringLiteral("vorne"));

        EXPECT_EQ(angekommen, fall.angenommen ? (QStringList{QStringLiteral("vorne"), QStringLiteral("Aktivieren")})
                                              : QStringList{QStringLiteral("vorne")});
        EXPECT_EQ(daten.Prompter().gezeigt.size(), gezeigt + (fall.gemeldet ? 1 : 0));
        if (fall.gemeldet && daten.Prompter().gezeigt.size() > gezeigt) {
            EXPECT_EQ(daten.Prompter().gezeigt.back().text,
                      QStringLiteral("Die Steuerzeile „Aktivieren“ konnte nicht an „Velmora Quintaro“ übergeben werden: "
                                     "Das Programm läuft, nimmt sie aber nicht an."));
        }
        if (fall.gestartet) {
            QDeadlineTimer frist(20000);
            while (!QFile::exists(gestartet) && !frist.hasExpired())
                QThread::msleep(20);
            QFile protokoll(gestartet);
            EXPECT_EQ(protokoll.open(QIODevice::ReadOnly) ? protokoll.readAll() : QByteArray("nicht gestartet"),
                      QByteArray("/commandtext=\"Aktivieren\"\n"));
        } else {
            EXPECT_FALSE(QFile::exists(gestartet));
        }
    }
}

// While nudgebell waits for a starting main program's control-line server, its events run: a
// timer of its thread fires and a line sent to nudgebell is answered; then the line goes.
TEST_F(SteuerungTest, WhileItWaitsForTheMainProgramsServerItsTimersAndLinesRun)
{
    Laeufer eigen(ProgrammPath + QStringLiteral("guidora"));
    ASSERT_EQ(eigen.prozess.state(), QProcess::Running);
    FormNudgebell& f = FensterMitGuidora();
    QStringList eigeneZeilen;
    Ipc::OpenServer nudgebell(QStringLiteral("Nudgebell.Open"), [&](const QString& zeile) {
        eigeneZeilen << zeile;
        f.SteuerzeileEmpfangen(zeile);
    });
    ASSERT_TRUE(nudgebell.Aktiv());
    std::optional<QStringList> quittung, ergebnis;
    std::atomic<bool> beantwortet{false};
    std::thread sender([&] {
        Ipc::KanalKlient klient;
        if (klient.Verbinden(QStringLiteral("Nudgebell.Open")) &&
            klient.Senden({QStringLiteral("DoThis"), QStringLiteral("RefreshTVDaten")})) {
            quittung = klient.Empfangen(30000);
            ergebnis = klient.Empfangen(30000);
        }
        beantwortet = true;
    });
    // The main program's server comes up from a timer of this thread once that line was answered.
    QStringList angekommen;
    std::unique_ptr<Ipc::OpenServer> guidora;
    int ticks = 0;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        ++ticks;
        if (beantwortet && !guidora)
            guidora = std::make_unique<Ipc::OpenServer>(ModulSteuertext::GuidoraDienst(),
                                                        [&](const QString& zeile) { angekommen << zeile; });
    });
    uhr.start(10);
    const size_t gezeigt = daten.Prompter().gezeigt.size();
    f.SteuertextAnGuidoraUebergeben(QStringLiteral("Aktivieren"));
    uhr.stop();
    sender.join();

    EXPECT_GT(ticks, 0);
    EXPECT_EQ(quittung, QStringList{QStringLiteral("Empfangen")});
    EXPECT_EQ(ergebnis, QStringList{QStringLiteral("Ok")});
    EXPECT_EQ(eigeneZeilen, QStringList{QStringLiteral("RefreshTVDaten")});
    EXPECT_EQ(angekommen, QStringList{QStringLiteral("Aktivieren")});
    EXPECT_EQ(daten.Prompter().gezeigt.size(), gezeigt) << "no box for a line that arrived";
}

// A click in the tray menu hands a line to a main program whose server is not up yet; the
// menu windows are unloaded during that wait, the clicked one too: by a "refreshkonfig", or
// by the unload that "Beenden" does, picked again meanwhile. That window lives until its
// handler has returned, and goes then.
TEST_F(SteuerungTest, AMenuWindowUnloadedWhileItsClickWaitsGoesOnlyAfterTheClick)
{
    DatenUndSeitenordnerEinstellen();
    Laeufer eigen(ProgrammPath + QStringLiteral("guidora"));
    ASSERT_EQ(eigen.prozess.state(), QProcess::Running);
    FormNudgebell& f = FensterMitGuidora();
    const std::pair<const char*, std::function<void()>> wege[] = {
        {"refreshkonfig", [&] { f.SteuerzeileEmpfangen(QStringLiteral("refreshkonfig")); }},
        {"the unload of Beenden", [] { ModulMenue::MenuesEntladen(); }},
    };
    for (const auto& [name, entladen] : wege) {
        SCOPED_TRACE(name);
        ModulMenue::MenuesEntladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModulMenue::MenueAufbauen();
        const QPointer<FormOrnavelMenue> h = ModulMenue::HauptMenue();
        h->PaintMenue(0, 0);
        h->show();
        int y = -1;
        for (const auto& p : h->MenuePunkte)
            if (p->Name == QStringLiteral("MenueGuidoraStarten"))
                y = int(p->Y1.ToLong()) + 1;
        ASSERT_GE(y, 0);

        std::unique_ptr<Ipc::OpenServer> guidora;
        QStringList angekommen;
        int ticks = 0;
        bool unloaded = false, geloeschtImWarten = false;
        QTimer uhr;
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            ++ticks;
            if (ticks == 1) {
                entladen();
                unloaded = !ModulMenue::MenueFenster().contains(h.data());
            } else if (h.isNull()) {
                geloeschtImWarten = true;
            }
            // A few rounds of the wait after the unload, then the main program's server comes up.
            if (ticks == 6 && !guidora)
                guidora = std::make_unique<Ipc::OpenServer>(ModulSteuertext::GuidoraDienst(),
                                                            [&](const QString& zeile) { angekommen << zeile; });
        });
        uhr.start(10);
        // The click as the window gets it, a release on its drawing area, from a running event
        // loop as in the program.
        const QPointF stelle(5, y);
        QMouseEvent los(QEvent::MouseButtonRelease, stelle, h->PicPaint->mapToGlobal(stelle), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QEventLoop schleife;
        QTimer::singleShot(0, &schleife, [&] {
            QApplication::sendEvent(h->PicPaint, &los);
            uhr.stop();
            schleife.quit();
        });
        schleife.exec();

        EXPECT_GE(ticks, 6);
        EXPECT_TRUE(unloaded) << "the menu was not unloaded";
        EXPECT_FALSE(geloeschtImWarten) << "the clicked window was deleted inside its own handler";
        EXPECT_EQ(angekommen, QStringList{QStringLiteral("Aktivieren")});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(h.isNull()) << "the unloaded window stayed";
    }
}

// The program itself with several senders at once, each sending its lines in turn while the
// handlers let events run and "refreshkonfig" unloads and rebuilds the menu.
TEST_F(SteuerungTest, LinesOfSeveralSendersAtOnceAreAllAnsweredAndTheProgramLivesOn)
{
    DatenUndSeitenordnerEinstellen();
    const double jetzt = Plattform::AusQDateTime(QDateTime::currentDateTime());
    for (const char* sender : {"ARD", "ZDF"})
        Sendung(sender, jetzt - 0.01, jetzt + 0.04, "Läuft gerade");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), daten.Ordner());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(NUDGEBELL_LAUF), {QStringLiteral("warten"), QStringLiteral("/m")});
    ASSERT_TRUE(p.waitForStarted(10000));
    QByteArray ausgabe;
    while (!ausgabe.contains("bereit") && p.waitForReadyRead(30000))
        ausgabe += p.readAllStandardOutput();
    ASSERT_TRUE(ausgabe.contains("bereit")) << p.readAllStandardError().toStdString();

    const QStringList zeilen{QStringLiteral("RefreshTVDaten"), QStringLiteral("refreshkonfig"), QStringLiteral("TerminUpdate")};
    constexpr int kSender = 6;
    struct Antwort {
        QString zeile;
        std::optional<QStringList> quittung, ergebnis;
    };
    std::vector<std::vector<Antwort>> antworten(kSender);
    std::vector<std::thread> sender;
    for (int i = 0; i < kSender; ++i)
        sender.emplace_back([&, i] {
            // Each sender begins with another line, so that every kind meets every other.
            for (int k = 0; k < zeilen.size(); ++k) {
                Antwort a{zeilen[(i + k) % zeilen.size()], {}, {}};
                Ipc::KanalKlient klient;
                if (klient.Verbinden(QStringLiteral("Nudgebell.Open")) && klient.Senden({QStringLiteral("DoThis"), a.zeile})) {
                    a.quittung = klient.Empfangen(30000);
                    a.ergebnis = klient.Empfangen(120000);
                }
                antworten[size_t(i)].push_back(a);
            }
        });
    for (auto& s : sender)
        s.join();

    for (const auto& vomSender : antworten)
        for (const Antwort& a : vomSender) {
            SCOPED_TRACE(a.zeile.toStdString());
            EXPECT_EQ(a.quittung, QStringList{QStringLiteral("Empfangen")});
            EXPECT_EQ(a.ergebnis, QStringList{QStringLiteral("Ok")});
        }
    EXPECT_FALSE(p.waitForFinished(0)) << "ended: " << p.readAllStandardError().toStdString();
    ::kill(pid_t(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

TEST_F(SteuerungTest, ListOrderRowsAndSelection)
{
    FormNudgebell& f = Fenster();
    const double um = daten.Um(21, 0);
    colTermine.Add(Termin(um, QStringLiteral("eigen")));
    colTermine.Add(Termin(daten.Um(20, 45), QStringLiteral("früher")));
    colTermine.Add(Termin(daten.Um(20, 40), QStringLiteral("aus"), 0, false));
    colErinnerungen.Add(Termin(um, QStringLiteral("Erinnerung")));
    colErinnerungen(1)->Typ = 1;
    auto s = std::make_shared<cSendung>();
    s->Beginn = daten.Um(20, 15, 1);
    s->Ende = daten.Um(21, 45, 1);
    s->Titel = QStringLiteral("Film");
    s->AufnahmeBeginn = daten.Um(20, 10, 1);
    s->AufnahmeEnde = daten.Um(22, 0, 1);
    colAufzeichnungen.Add(s);
    f.Ausfüllen();
    QStringList texte;
    for (const auto& t : f.Listeneintraege())
        texte << t->WeckText;
    EXPECT_EQ(texte, (QStringList{QStringLiteral("früher"), QStringLiteral("Erinnerung"), QStringLiteral("eigen"),
                                  QStringLiteral("20:15 Film (Aufzeichnung 20:10 bis 22:00)")}));
    QTreeWidgetItem* letzte = f.ListViewTermineListe->topLevelItem(3);
    EXPECT_EQ(letzte->text(0), QStringLiteral("03.03.14 20:15"));
    EXPECT_EQ(letzte->text(1), QStringLiteral("Mo"));
    EXPECT_EQ(letzte->text(2), QStringLiteral("1 Tage"));
    EXPECT_EQ(letzte->data(0, Qt::UserRole).toInt(), 2);

    // The fourth row stays selected when it still exists, else the last one.
    f.ListViewTermineListe->setCurrentItem(letzte);
    f.Ausfüllen();
    EXPECT_EQ(f.MarkierterEintrag(), 4);
    colTermine.Clear();
    f.Ausfüllen();
    EXPECT_EQ(f.MarkierterEintrag(), 2);

    // The list taking the focus brings the menu's enabling up to date.
    f.mnuEditieren->setEnabled(false);
    f.mnuLöschen->setEnabled(false);
    QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(f.ListViewTermineListe, &fokus);
    EXPECT_TRUE(f.mnuEditieren->isEnabled());
    EXPECT_TRUE(f.mnuLöschen->isEnabled());

    // Delete on a reminder row only offers the favourites list.
    f.ListViewTermineListe->setCurrentItem(f.ListViewTermineListe->topLevelItem(0));
    daten.Prompter().antworten.push_back(Box::No);
    f.TerminLoeschen();
    EXPECT_EQ(daten.Prompter().gezeigt.back().titel, QStringLiteral("Termin"));
    EXPECT_EQ(colErinnerungen.Count(), 1);
}

TEST(Texte, TimeLeft)
{
    const double heute = Plattform::DateSerial(2014, 3, 2);
    auto um = [heute](int h, int m, int tage = 0) { return heute + tage + Plattform::TimeSerial(h, m, 0); };
    struct Fall {
        double jetzt, zeit;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {um(10, 0), um(9, 59), "läuft"},   {um(10, 0), um(10, 59), "59 min"}, {um(10, 50), um(12, 20), "2 h"},
        {um(10, 10), um(11, 40), "1 h"},   {um(10, 0), um(9, 0, 2), "2 Tage"}, {um(10, 0), um(10, 0), "0 min"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FormNudgebell::NochText(f.jetzt, f.zeit), QString::fromUtf8(f.erwartet)) << f.erwartet;
}

TEST(Texte, LiveUpdateLine)
{
    struct Fall {
        bool an;
        int intervall;
        const char* zeiten;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {false, 2, "011111006:30", "Das Live-Update ist momentan deaktiviert."},
        {true, 1, "011111006:30", "Das Live-Update ist aktiviert."},
        {true, 2, "011111006:30", "Das Live-Update startet Werktags um 06:30 Uhr."},
        {true, 2, "111111118:00", "Das Live-Update startet jeden Tag um 18:00 Uhr."},
        {true, 2, "100000007:00", "Das Live-Update startet jeden Sonntag um 07:00 Uhr."},
        {true, 2, "000000107:00", "Das Live-Update startet jeden Samstag um 07:00 Uhr."},
        {true, 2, "1010100 20:15", "Das Live-Update startet So,Di,Do um 20:15 Uhr."},
        {true, 2, "000000000:00", "Das Live-Update startet  um 00:00 Uhr."},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FormNudgebell::LiveUpdateText(f.an, f.intervall, QString::fromUtf8(f.zeiten)), QString::fromUtf8(f.erwartet))
            << f.zeiten;
}

TEST(Texte, TrayTooltip)
{
    const double jetzt = Plattform::DateSerial(2014, 3, 2) + Plattform::TimeSerial(20, 30, 0);
    cTermin t;
    EXPECT_EQ(FormNudgebell::TooltipText(nullptr, jetzt), QStringLiteral("Weckora"));
    t.WeckText = QStringLiteral("21:00 Film (ARD)");
    t.WeckZeit = jetzt + 1;
    EXPECT_EQ(FormNudgebell::TooltipText(&t, jetzt), QStringLiteral("morgen 21:00 Film (ARD)"));
    t.WeckZeit = jetzt + 3;
    EXPECT_EQ(FormNudgebell::TooltipText(&t, jetzt), QStringLiteral("Mi 21:00 Film (ARD)"));
    t.WeckZeit = jetzt + 8;
    EXPECT_EQ(FormNudgebell::TooltipText(&t, jetzt), QStringLiteral("10.03. 21:00 Film (ARD)"));
    t.WeckText = QStringLiteral("(Kurzzeiterinnerung)");
    t.WeckZeit = jetzt + Plattform::TimeSerial(0, 10, 0);
    EXPECT_EQ(FormNudgebell::TooltipText(&t, jetzt), QStringLiteral("heute 20:40 Kurzzeiterinnerung"));
}

TEST_F(SteuerungTest, ClosingAsksAboutTheAutostartUnlessItIsOff)
{
    const QString schluessel = QString::fromLatin1(RunSchluessel);
    auto runWert = [&] {
        Variant v{QString()};
        return ModulRegistrierung::RegWertLesen(HKEY_CURRENT_USER, schluessel, QStringLiteral("Nudgebell"), v) ? v.ToString()
                                                                                                               : QString();
    };
    AutostartEintragSetzen(true);
    EXPECT_EQ(runWert(), QStringLiteral("\"") + ProgrammPath + QStringLiteral("launchgate.exe\" nudgebell pcstart"));

    daten.Prompter().antworten.push_back(Box::Cancel);
    EXPECT_FALSE(BeendenNachfragen());
    EXPECT_EQ(daten.Prompter().gezeigt.back().titel, QStringLiteral("Weckora schließen"));
    EXPECT_FALSE(runWert().isEmpty());
    daten.Prompter().antworten.push_back(Box::No);
    EXPECT_TRUE(BeendenNachfragen());
    EXPECT_TRUE(runWert().isEmpty());

    const size_t gefragt = daten.Prompter().gezeigt.size();
    AutostartEintragSetzen(true);
    Kommandozeile = QStringLiteral("/m /DifferentUser");
    EXPECT_TRUE(BeendenNachfragen());
    EXPECT_TRUE(runWert().isEmpty());
    WeckoraStartmitSystemstart = false;
    Kommandozeile.clear();
    AutostartEintragSetzen(true);
    EXPECT_TRUE(BeendenNachfragen());
    EXPECT_TRUE(runWert().isEmpty());
    EXPECT_EQ(daten.Prompter().gezeigt.size(), gefragt);
}

}

namespace {

TEST_F(SteuerungTest, AMissingDatabaseAsksAndNoEndsTheProgram)
{
    ModulEinstellungsarray::SetEinstellung(Slot::DBDatei, Variant(QStringLiteral("/nirgends/fehlt.mdb")));
    ModulEinstellungsarray::SetEinstellung(Slot::ProgrammHyperlinksPath, Variant(daten.Ordner()));
    daten.Prompter().antworten.push_back(Box::No);
    EXPECT_FALSE(EinstellungenLaden());
    ASSERT_FALSE(daten.Prompter().gezeigt.empty());
    EXPECT_EQ(daten.Prompter().gezeigt.back().titel, QStringLiteral("Datenbankdatei"));
    EXPECT_EQ(daten.Prompter().gezeigt.back().text,
              QStringLiteral("Die Datenbankdatei \"/nirgends/fehlt.mdb\" kann nicht gefunden werden.\r\n"
                             "Möchten Sie stattdessen die lokale Datenbankdatei verwenden?"));
    daten.Prompter().antworten.push_back(Box::Yes);
    EXPECT_TRUE(EinstellungenLaden());
    EXPECT_EQ(Einstellungen.DBDatei, ProgrammPath + QStringLiteral("tvdaten.mdb"));

    // A missing settings file: the defaults stay and nothing is asked.
    QFile::remove(ModulEinstellungsarray::EinstellungsdateiPfad());
    const size_t gefragt = daten.Prompter().gezeigt.size();
    StandardwerteSetzen();
    EXPECT_TRUE(EinstellungenLaden());
    EXPECT_TRUE(WeckoraStartmitSystemstart);
    EXPECT_EQ(daten.Prompter().gezeigt.size(), gefragt);
}

}

namespace {

TEST_F(SteuerungTest, AppNameFromTheConfigurationFileWhichIsCreatedWhenMissing)
{
    const QString pfad = daten.Ordner() + QStringLiteral("/velmora.cfg");
    QFile::remove(pfad);
    AppName.clear();
    AppNameLesen(pfad);
    EXPECT_TRUE(QFile::exists(pfad));
    EXPECT_EQ(QFileInfo(pfad).size(), 0);
    EXPECT_TRUE(AppName.isEmpty());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\r\nanderes=x\r\nappname=Velmora Quintaro\r\nappname=zweiter\r\n");
    f.close();
    AppNameLesen(pfad);
    EXPECT_EQ(AppName, QStringLiteral("Velmora Quintaro"));
}

}
