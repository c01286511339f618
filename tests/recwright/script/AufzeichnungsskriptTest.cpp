// The recording-script loader, its command lists and the speaker mute.
#include "TestHilfen.h"

#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "recwright/script/FormAufzeichnungsskript.h"
#include "recwright/script/ModulAufzeichnungsskript.h"
#include "recwright/script/ModulStummschaltung.h"
#include "shared/ModulProzessliste.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace ModulAufzeichnungsskript;

namespace {

// One TV program name per test process, so parallel test processes never end each other's.
QString TvName()
{
    return QStringLiteral("faketv%1").arg(QCoreApplication::applicationPid());
}

class SkriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        Plattform::ProgrammordnerSetzen(ordner.path());
        prompter = std::make_shared<SkriptPrompter>();
        Plattform::PrompterSetzen(prompter);
        Werkzeuge w;
        w.FensterAktivieren = [this](const QString& t) { protokoll << QStringLiteral("aktiviere ") + t; };
        w.TastenSenden = [this](const QStringList& t) { protokoll << QStringLiteral("tasten ") + t.join(QLatin1Char(' ')); };
        w.Warten = [this](int s) { protokoll << QStringLiteral("warte %1").arg(s); };
        w.Beep = [this] { protokoll << QStringLiteral("beep"); };
        w.Bericht = [this](const QString& a) { berichte << a; };
        w.BerichtOk = [this] { berichte << QStringLiteral("ok"); };
        WerkzeugeSetzen(w);
        SkriptEntladen();
        TVAnwendungUmschalten = true;
        TVAnwendungDebugInfo = false;
        TVAnwendungPfadProgramm = ordner.path();
        AufnahmeKanal.clear();
        AufnahmeTitel.clear();
    }
    void TearDown() override
    {
        ProzessBeendenFallsNoetig();
        WerkzeugeSetzen({});
        SkriptEntladen();
        Plattform::PrompterSetzen(nullptr);
        Plattform::ProgrammordnerSetzen({});
    }
    void Datei(const QString& name, const QByteArray& inhalt)
    {
        QFile f(ordner.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    void ProzessBeendenFallsNoetig() { ModulProzessliste::ProzessBeenden(TvName()); }

    QTemporaryDir ordner;
    std::shared_ptr<SkriptPrompter> prompter;
    QStringList protokoll;
    QStringList berichte;
};

const QByteArray GutesSkript =
    "' Skript fuer die Test-Anwendung\r\n"
    "Beschreibung=Test-TV 1.0\r\n"
    "TVAnwendungDatei=faketv.exe\r\n"
    "AnwendungStarten=warten 2\r\n"
    "KanalWechseln=fensteraktivieren \"Test-TV\"\r\n"
    "KanalWechseln=tastensenden \"[Kanal]{ENTER}\"\r\n"
    "AufnahmeStarten=tastensenden \"^r\"   ' Aufnahme\r\n"
    "AufnahmeStarten=tastensenden \"[Titel]\"\r\n"
    "AufnahmeBeenden=tastensenden \"{ESC}\"\r\n"
    "AnwendungBeenden=beep\r\n";

TEST_F(SkriptTest, LoadsTheFiveListsInOrder)
{
    Datei(QStringLiteral("test.qrx"), GutesSkript);
    SkriptDateiname = QStringLiteral("C:\\Programme\\Quintaro\\test.qrx");   // only the file name counts
    ASSERT_TRUE(SkriptEinladen());
    const Skript& s = GeladenesSkript();
    EXPECT_EQ(s.Beschreibung, QStringLiteral("Test-TV 1.0"));
    EXPECT_EQ(s.TVAnwendungDatei, QStringLiteral("faketv.exe"));
    EXPECT_EQ(s.BefehlAnwendungStarten.size(), 1u);
    EXPECT_EQ(s.BefehlKanalWechseln.size(), 2u);
    EXPECT_EQ(s.BefehlAufnahmeStarten.size(), 2u);
    EXPECT_EQ(s.BefehlAufnahmeBeenden.size(), 1u);
    EXPECT_EQ(s.BefehlAnwendungBeenden.size(), 1u);
    EXPECT_EQ(SkriptWertLesen(QStringLiteral("test.qrx"), QStringLiteral(" TVAnwendungdatei ")), QStringLiteral("faketv.exe"));
    EXPECT_EQ(SkriptWertLesen(QStringLiteral("test.qrx"), QStringLiteral("fehlt")), QString());
    EXPECT_EQ(FehlernummerVon([] { SkriptWertLesen(QStringLiteral("nicht-da.qrx"), QStringLiteral("x")); }), 53);
}

TEST_F(SkriptTest, ListsRunWithPlaceholdersAndReports)
{
    Datei(QStringLiteral("test.qrx"), GutesSkript);
    SkriptDateiname = QStringLiteral("test.qrx");
    ASSERT_TRUE(SkriptEinladen());
    TVAnwendungDebugInfo = true;
    AufnahmeKanal = QStringLiteral("07");
    AufnahmeTitel = QStringLiteral("Tatort: {Mord}+Co");
    AnwendungStartenAusfuehren();
    KanalWechselnAusfuehren();
    AufnahmeStartenAusfuehren();
    AufnahmeBeendenAusfuehren();
    AnwendungBeendenAusfuehren();
    EXPECT_EQ(protokoll, (QStringList{QStringLiteral("warte 2"), QStringLiteral("aktiviere Test-TV"),
                                      QStringLiteral("tasten 0 7 Return"), QStringLiteral("tasten ctrl+r"),
                                      QStringLiteral("tasten T a t o r t space M o r d C o"),
                                      QStringLiteral("tasten Escape"), QStringLiteral("beep")}));
    ASSERT_GE(berichte.size(), 4);
    EXPECT_EQ(berichte[0], QStringLiteral("Warte 2 Sekunden"));
    EXPECT_EQ(berichte[1], QStringLiteral("ok"));
    EXPECT_EQ(berichte[2], QStringLiteral("Aktiviere \"Test-TV\""));
    EXPECT_EQ(berichte[4], QStringLiteral("Sende Tasten \"07{ENTER}\""));
    EXPECT_TRUE(berichte.contains(QStringLiteral("Sende Taste \"{ESC}\"")));

    // Switching off channel changes skips that list only.
    protokoll.clear();
    TVAnwendungUmschalten = false;
    KanalWechselnAusfuehren();
    EXPECT_TRUE(protokoll.isEmpty());
}

TEST_F(SkriptTest, AFailingCommandNamesItsList)
{
    Datei(QStringLiteral("test.qrx"), GutesSkript);
    SkriptDateiname = QStringLiteral("test.qrx");
    ASSERT_TRUE(SkriptEinladen());
    Werkzeuge w;
    w.FensterAktivieren = [](const QString&) { throw Laufzeitfehler(5, QStringLiteral("Das Fenster wurde nicht gefunden.")); };
    WerkzeugeSetzen(w);
    const Laufzeitfehler e = FehlerVon([] { KanalWechselnAusfuehren(); });
    EXPECT_EQ(e.Nummer, 5);
    EXPECT_EQ(e.Beschreibung, QStringLiteral("Fehler beim Wechseln des Kanals.\r\nDas Fenster wurde nicht gefunden."));

    SkriptEntladen();
    EXPECT_EQ(FehlerVon([] { AufnahmeStartenAusfuehren(); }).Beschreibung,
              QStringLiteral("Fehler beim Starten der Aufzeichnung.\r\nEs ist kein Aufzeichnungsskript geladen."));
}

TEST_F(SkriptTest, BadFilesAreRefusedWholeWithAGermanMessage)
{
    struct Fall {
        const char* inhalt;
        const char* erwartet;   // part of the message
    };
    const Fall faelle[] = {
        {"TVAnwendungDatei=tv.exe\r\nKanalwechsel=beep\r\n", "(Zeile 2): unbekannter Schlüssel \"kanalwechsel\"."},
        {"TVAnwendungDatei=tv.exe\r\nAnwendungStarten=format c:\r\n", "(Zeile 2): unbekannter Befehl \"format\"."},
        {"TVAnwendungDatei=tv.exe\r\nAnwendungStarten=warten lange\r\n", "\"warten\" braucht eine ganze Zahl von 0 bis 600 Sekunden."},
        {"TVAnwendungDatei=tv.exe\r\nAnwendungStarten=warten 601\r\n", "\"warten\" braucht eine ganze Zahl"},
        {"TVAnwendungDatei=tv.exe\r\nAnwendungStarten=warten -1\r\n", "\"warten\" braucht eine ganze Zahl"},
        {"TVAnwendungDatei=tv.exe\r\nKanalWechseln=tastensenden \"{FOO}\"\r\n", "(Zeile 2): unbekannte Taste \"{FOO}\"."},
        {"TVAnwendungDatei=tv.exe\r\nKanalWechseln=tastensenden \"12\r\n", "das schließende Anführungszeichen fehlt."},
        {"TVAnwendungDatei=tv.exe\r\nKanalWechseln=tastensenden \"1\" \"2\"\r\n", "hinter dem Argument von \"tastensenden\" steht noch Text."},
        {"TVAnwendungDatei=tv.exe\r\nAnwendungStarten=anwendungstarten\r\n", "dem Befehl \"anwendungstarten\" fehlt sein Argument."},
        {"TVAnwendungDatei=tv.exe\r\nAnwendungStarten=beep laut\r\n", "der Befehl \"beep\" nimmt kein Argument."},
        {"TVAnwendungDatei=tv.exe\r\nnur Text ohne Gleichheitszeichen\r\n", "die Zeile hat die Form Schlüssel=Wert nicht."},
        {"Beschreibung=ohne Anwendung\r\nAnwendungStarten=beep\r\n", "der Schlüssel \"TVAnwendungDatei\" fehlt."},
        {"TVAnwendungDatei=..\\..\\bin\\sh\r\n", "\"TVAnwendungDatei\" darf nur einen Dateinamen ohne Ordner enthalten."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        Datei(QStringLiteral("kaputt.qrx"), QByteArray(f.inhalt));
        const Laufzeitfehler e = FehlerVon([this] { SkriptDateiLesen(ordner.filePath(QStringLiteral("kaputt.qrx"))); });
        EXPECT_EQ(e.Nummer, 1);
        EXPECT_EQ(e.Quelle, QStringLiteral("SkriptEinladen"));
        EXPECT_TRUE(e.Beschreibung.startsWith(QStringLiteral("Die Aufzeichnungsskript-Datei \"kaputt.qrx\" hat ein falsches Format")))
            << e.Beschreibung.toStdString();
        EXPECT_TRUE(e.Beschreibung.contains(QString::fromUtf8(f.erwartet))) << e.Beschreibung.toStdString();
    }
}

TEST_F(SkriptTest, ARefusedFileIsReportedAndLeavesNothingToRun)
{
    Datei(QStringLiteral("gut.qrx"), GutesSkript);
    SkriptDateiname = QStringLiteral("gut.qrx");
    ASSERT_TRUE(SkriptEinladen());

    // A good first half and a bad line: none of it may run.
    Datei(QStringLiteral("kaputt.qrx"), "TVAnwendungDatei=tv.exe\r\nAnwendungStarten=beep\r\nAnwendungStarten=loeschen \"*\"\r\n");
    SkriptDateiname = QStringLiteral("kaputt.qrx");
    EXPECT_FALSE(SkriptEinladen());
    EXPECT_FALSE(SkriptGeladen());
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("Aufzeichnungsskript"));
    EXPECT_TRUE(prompter->gezeigt[0].text.contains(QStringLiteral("unbekannter Befehl \"loeschen\"")));
    EXPECT_NE(FehlernummerVon([] { AnwendungStartenAusfuehren(); }), 0);
    EXPECT_TRUE(protokoll.isEmpty());

    // Missing and oversized files.
    SkriptDateiname = QStringLiteral("fehlt.qrx");
    EXPECT_FALSE(SkriptEinladen());
    EXPECT_TRUE(prompter->gezeigt.back().text.contains(QStringLiteral("\"fehlt.qrx\" wurde nicht gefunden")));
    Datei(QStringLiteral("gross.qrx"), QByteArray(MaxDateigroesse + 1, ' '));
    SkriptDateiname = QStringLiteral("gross.qrx");
    EXPECT_FALSE(SkriptEinladen());
    EXPECT_TRUE(prompter->gezeigt.back().text.contains(QStringLiteral("größer als 64 KB")));
    Datei(QStringLiteral("lang.qrx"), "TVAnwendungDatei=tv.exe\r\nBeschreibung=" + QByteArray(1200, 'x') + "\r\n");
    EXPECT_TRUE(FehlerVon([this] { SkriptDateiLesen(ordner.filePath(QStringLiteral("lang.qrx"))); })
                    .Beschreibung.contains(QStringLiteral("(Zeile 2): die Zeile ist länger als 1000 Zeichen.")));
}

TEST_F(SkriptTest, KeysBecomeXdotoolNames)
{
    struct Fall {
        const char* tasten;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"12{ENTER}", {"1", "2", "Return"}},
        {"^r", {"ctrl+r"}},
        {"%{F4}", {"alt+F4"}},
        {"+a~", {"shift+a", "Return"}},
        {"{+}{}}", {"plus", "braceright"}},
        {"a b.", {"a", "space", "b", "period"}},
        {"ä", {"U00E4"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TastenZuXdotool(QString::fromUtf8(f.tasten)), f.erwartet) << f.tasten;
    EXPECT_EQ(FehlernummerVon([] { TastenZuXdotool(QStringLiteral("{ENTER")); }), 5);
    EXPECT_EQ(FehlernummerVon([] { TastenZuXdotool(QStringLiteral("a^")); }), 5);
}

TEST_F(SkriptTest, StartsAndEndsARealTvProgram)
{
    // The TV application is a copy of sleep under its own file name, so the process list sees it.
    const QString tv = ordner.filePath(TvName());
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), tv));
    QFile::setPermissions(tv, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Datei(QStringLiteral("tv.qrx"), "TVAnwendungDatei=" + TvName().toUtf8() + ".exe\r\n"
                                    "AnwendungStarten=anwendungstarten \"[TVSoftwarePfad]\\" + TvName().toUtf8() + "\" 30\r\n"
                                    "AnwendungBeenden=terminieren \"" + TvName().toUtf8() + ".exe\"\r\n");
    SkriptDateiname = QStringLiteral("tv.qrx");
    ASSERT_TRUE(SkriptEinladen());
    EXPECT_FALSE(TVAnwendungLaeuft());
    AnwendungStartenAusfuehren();
    QElapsedTimer uhr;
    uhr.start();
    while (!TVAnwendungLaeuft() && uhr.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_TRUE(TVAnwendungLaeuft());
    AnwendungBeendenAusfuehren();
    uhr.restart();
    while (TVAnwendungLaeuft() && uhr.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_FALSE(TVAnwendungLaeuft());
}

TEST(Stummschaltung, ResetsOnlyWhatItMuted)
{
    std::optional<bool> stumm = false;
    QStringList gesetzt;
    ModulStummschaltung::MixerSetzen({[&] { return stumm; },
                                      [&](bool s) {
                                          stumm = s;
                                          gesetzt << (s ? QStringLiteral("an") : QStringLiteral("aus"));
                                      }});
    // No prior mute: the reset leaves a hand-set mute alone.
    stumm = true;
    ModulStummschaltung::PCStummschaltungZuruecksetzen();
    EXPECT_TRUE(gesetzt.isEmpty());
    // Muted from unmuted: the reset unmutes, once.
    stumm = false;
    ModulStummschaltung::PCStummSchalten();
    EXPECT_EQ(stumm, true);
    ModulStummschaltung::PCStummschaltungZuruecksetzen();
    ModulStummschaltung::PCStummschaltungZuruecksetzen();
    EXPECT_EQ(gesetzt, (QStringList{QStringLiteral("an"), QStringLiteral("aus")}));
    // Already muted: stays muted after the reset.
    stumm = true;
    ModulStummschaltung::PCStummSchalten();
    ModulStummschaltung::PCStummschaltungZuruecksetzen();
    EXPECT_EQ(stumm, true);
    ModulStummschaltung::MixerSetzen({});

    EXPECT_EQ(ModulStummschaltung::PactlAntwortLesen(QStringLiteral("Mute: yes\n")), true);
    EXPECT_EQ(ModulStummschaltung::PactlAntwortLesen(QStringLiteral("Stumm: ja\n")), std::nullopt);
    EXPECT_EQ(ModulStummschaltung::AmixerAntwortLesen(QStringLiteral("  Front Left: Playback 65536 [100%] [on]\n")), false);
    EXPECT_EQ(ModulStummschaltung::AmixerAntwortLesen(QStringLiteral("  Mono: Playback [off]\n")), true);
}

}

namespace {

TEST(Statusfenster, NumbersTheLastTwentyActions)
{
    for (int i = 1; i <= 22; ++i)
        FormAufzeichnungsskript::Instanz().ShowDebugInfo(QStringLiteral("Warte %1 Sekunden").arg(i));
    FormAufzeichnungsskript& f = FormAufzeichnungsskript::Instanz();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(f.Verlauf().size(), 20);
    EXPECT_EQ(f.Verlauf().first(), QStringLiteral("03: Warte 3 Sekunden"));
    EXPECT_EQ(f.Verlauf().last(), QStringLiteral("22: Warte 22 Sekunden"));
    f.ShowDebugInfoAddOk();
    EXPECT_EQ(f.AktuelleAktion(), QStringLiteral("Warte 22 Sekunden ..Ok"));
    EXPECT_EQ(f.Verlauf().last(), QStringLiteral("22: Warte 22 Sekunden"));
    FormAufzeichnungsskript::Entladen();
    EXPECT_FALSE(FormAufzeichnungsskript::Geladen());
    FormAufzeichnungsskript::Instanz().ShowDebugInfo(QStringLiteral("Beep"));
    EXPECT_EQ(FormAufzeichnungsskript::Instanz().Verlauf(), QStringList{QStringLiteral("01: Beep")});
    FormAufzeichnungsskript::Entladen();
}

}
