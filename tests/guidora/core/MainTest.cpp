#include "KernTesthilfe.h"

#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/core/ModulSteuertextAuswerten.h"
#include "platform/core/Datum.h"
#include "platform/core/Programmordner.h"
#include "platform/ipc/LokalerKanal.h"
#include "platform/ipc/Open.h"
#include "shared/FormSysFehler.h"
#include "shared/ModulEinstellungsarray.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

using namespace ModulMain;

namespace {

FakeHauptfenster* g_letztes = nullptr;

const bool g_registriert = HauptfensterRegistrieren(QStringLiteral("quintaro5"), [] {
    auto f = std::make_unique<FakeHauptfenster>();
    g_letztes = f.get();
    return f;
});

// Answers the error window with OK whenever it waits, and keeps its texts.
class Fehlerfenster {
public:
    Fehlerfenster()
    {
        QObject::connect(&m_takt, &QTimer::timeout, [this] {
            FormSysFehler& w = FormSysFehler::Instanz();
            if (w.isVisible()) {
                texte << w.LabelText->text();
                w.cmdOK_Click();
            }
        });
        m_takt.start(5);
    }
    ~Fehlerfenster() { FormSysFehler::Entladen(); }
    QStringList texte;

private:
    QTimer m_takt;
};

class MainTest : public KernTest {
protected:
    void SetUp() override
    {
        KernTest::SetUp();
        ASSERT_TRUE(g_registriert);
        g_letztes = nullptr;
        QFile cfg(daten.Ordner() + QStringLiteral("/velmora.cfg"));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        cfg.write("appname=Velmora Quintaro\r\n");
        QDir().mkpath(daten.Ordner() + QStringLiteral("/Hyperlinks"));
    }
    void MitSendungen()
    {
        daten.SenderAnlegen(QStringLiteral("ARD"), false);
        daten.SenderAnlegen(QStringLiteral("ZDF"), true, 1);
        daten.SendungAnlegen(QStringLiteral("ZDF"), daten.Um(20, 15), daten.Um(21, 45), QStringLiteral("Krimi"));
    }
};

}

TEST_F(MainTest, StartMitFremderOberflaecheBisZurStartseite)
{
    MitSendungen();
    ASSERT_EQ(Main({QStringLiteral("/noinitwindow")}), Startergebnis::Laeuft);
    ASSERT_NE(g_letztes, nullptr);
    FakeHauptfenster& f = *g_letztes;
    EXPECT_EQ(FormOberfläche(), &f);
    EXPECT_TRUE(f.fenster.isVisible());
    EXPECT_EQ(f.fenster.windowTitle(), QStringLiteral("Velmora Quintaro"));
    EXPECT_EQ(f.aufrufe, (QStringList{
                             QStringLiteral("TagesLeisteAktualisieren"), QStringLiteral("FavoritenLeisteAktualisieren"),
                             QStringLiteral("PrimeTimeLeisteAktualisieren"), QStringLiteral("SpezialButtonsDarstellen"),
                             QStringLiteral("PanelStripAktualisieren"), QStringLiteral("RefreshForm"),
                             QStringLiteral("MenueBitmapsSetzen"), QStringLiteral("ShowUebersicht(true)"),
                             QStringLiteral("FavoritenLeisteZurücksetzen"), QStringLiteral("SubClassingEin"),
                             QStringLiteral("WebbrowserZeigen")}));
    EXPECT_FALSE(ProgrammStartLaeuft);
    EXPECT_FALSE(f.browser.Silent());
    EXPECT_EQ(AktiverBrowser, &f.browser);
    EXPECT_EQ(GewählteSenderNr, 1);  // ZDF, the favourite, comes first
    EXPECT_EQ(colFinder.Count(), 6);
    EXPECT_EQ(colSpezialButtons.Count(), 9);
    EXPECT_FALSE(Einstellungen.NochUnbenutzt);  // the database holds broadcasts
    EXPECT_TRUE(ModulEinstellungsarray::EinstellungsdateiVorhanden());
    EXPECT_EQ(DatenVerfügbarBisDatum, daten.Heute());
    EXPECT_TRUE(QFile::exists(ProgrammPath + QStringLiteral("Temp")));
    EXPECT_TRUE(daten.Prompter().gezeigt.empty());
}

TEST_F(MainTest, StartseitenWahlUndSteuerzeile)
{
    MitSendungen();
    Einstellungen.JetztAnsichtBeiStart = true;
    Einstellungen.TabSichtBeiStart = true;
    ModulKonfiguration::KonfigurationSpeichern();

    // opensendungdbpos= in the command text: no start page, the broadcast instead.
    const QString pos = daten.Wert(QStringLiteral("Select Pos from Sendungen")).ToString();
    ASSERT_EQ(Main({QStringLiteral("/noinitwindow"), QStringLiteral("/commandtext=\"OpenSendungDBPos=%1\"").arg(pos)}),
              Startergebnis::Laeuft);
    ASSERT_NE(g_letztes, nullptr);
    EXPECT_FALSE(g_letztes->aufrufe.contains(QStringLiteral("ShowPrimetime(1)")));
    EXPECT_TRUE(g_letztes->aufrufe.contains(QStringLiteral("ShowSendungsDetails(%1)").arg(pos)));

    FormOberflächeSetzen(nullptr);
    ASSERT_EQ(Main({QStringLiteral("/noinitwindow")}), Startergebnis::Laeuft);
    EXPECT_TRUE(g_letztes->aufrufe.contains(QStringLiteral("ShowPrimetime(1)")));  // the first true case wins
    EXPECT_FALSE(g_letztes->aufrufe.contains(QStringLiteral("ShowTabelle")));
}

TEST_F(MainTest, EineZweiteInstanzEndetStill)
{
    Ipc::KanalServer andere(ModulMain::InstanzKanal(), [](QLocalSocket*, const QStringList&) {});
    ASSERT_TRUE(andere.Aktiv());
    EXPECT_EQ(Main({QStringLiteral("/?")}), Startergebnis::Beenden);
    EXPECT_TRUE(daten.Prompter().gezeigt.empty());  // not even the help
    EXPECT_EQ(g_letztes, nullptr);
}

TEST_F(MainTest, EinVonEinemAnderenKontoBelegterNameIstKeineZweiteInstanz)
{
    Ipc::KanalServer andere(ModulMain::InstanzKanal(), [](QLocalSocket*, const QStringList&) {});
    ASSERT_TRUE(andere.Aktiv());
    // The holder answers as another account would.
    Ipc::PeerUidLeserSetzen([](qintptr) { return std::optional<unsigned>(unsigned(geteuid()) + 1); });
    const Startergebnis e = Main({QStringLiteral("/?")});
    Ipc::PeerUidLeserSetzen({});
    EXPECT_EQ(e, Startergebnis::Beenden);
    ASSERT_EQ(daten.Prompter().gezeigt.size(), 1u) << "said, not the help and not silence";
    EXPECT_TRUE(daten.Prompter().gezeigt[0].text.contains(QStringLiteral("Benutzerkonto")))
        << daten.Prompter().gezeigt[0].text.toStdString();
    EXPECT_EQ(g_letztes, nullptr);
}

TEST_F(MainTest, EineInstanzJeProgrammordner)
{
    // A guidora of another program folder serves the control lines: this one starts all the same.
    Ipc::OpenServer andere(QStringLiteral("Guidora.Open"), [](const QString&) {});
    ASSERT_TRUE(andere.Aktiv());
    EXPECT_EQ(Main({QStringLiteral("/?")}), Startergebnis::Beenden);
    EXPECT_EQ(daten.Prompter().gezeigt.size(), 1u);  // the help
    const QString hier = ModulMain::InstanzKanal();
    QTemporaryDir anderer;
    Plattform::ProgrammordnerSetzen(anderer.path());
    EXPECT_NE(ModulMain::InstanzKanal(), hier);
    Plattform::ProgrammordnerSetzen(daten.Ordner());
}

TEST_F(MainTest, HilfeNachDerInstanzpruefung)
{
    EXPECT_EQ(Main({QStringLiteral("/?")}), Startergebnis::Beenden);
    ASSERT_EQ(daten.Prompter().gezeigt.size(), 1u);
    EXPECT_TRUE(daten.Prompter().gezeigt[0].text.startsWith(QStringLiteral("/noinitwindow\tzeigt kein Statusfenster")));
    EXPECT_TRUE(daten.Prompter().gezeigt[0].text.endsWith(QStringLiteral("/?\t\tzeigt diese Hilfe")));
}

TEST_F(MainTest, DatenbankAuswahlBeiUnbrauchbarerDatenbank)
{
    daten.Ausfuehren(QStringLiteral("Drop Table Sender"));
    Fehlerfenster fehler;
    daten.Prompter().eingaben = {QStringLiteral(" 9 ")};
    EXPECT_EQ(Main({QStringLiteral("/noinitwindow")}), Startergebnis::Beenden);
    EXPECT_FALSE(fehler.texte.isEmpty());
    ASSERT_EQ(daten.Prompter().gezeigt.size(), 1u);
    EXPECT_EQ(daten.Prompter().gezeigt[0].titel, QStringLiteral("Datenbankzugriff"));
    EXPECT_TRUE(daten.Prompter().gezeigt[0].text.contains(QStringLiteral("9=Programmstart abbrechen\r\n")));
    EXPECT_FALSE(ModulEinstellungsarray::EinstellungsdateiVorhanden());  // nothing saved
}

TEST_F(MainTest, DatenbankAuswahlZuruecksetzenStartetWeiter)
{
    daten.Ausfuehren(QStringLiteral("Drop Table Sender"));
    Fehlerfenster fehler;
    // The reset goes on with the start; the table still missing fails there, with the same choices.
    daten.Prompter().eingaben = {QStringLiteral("3"), QStringLiteral("9")};
    EXPECT_EQ(Main({QStringLiteral("/noinitwindow")}), Startergebnis::Beenden);
    // Between the two the database procedures report the failure in their own boxes.
    const auto& boxen = daten.Prompter().gezeigt;
    ASSERT_GE(boxen.size(), 2u);
    EXPECT_EQ(boxen.front().titel, QStringLiteral("Datenbankzugriff"));
    EXPECT_EQ(boxen.back().titel, QStringLiteral("Fehler beim Programmstart"));
    EXPECT_EQ(Schrittname(), QStringLiteral("Quelldateien auslesen"));
    EXPECT_FALSE(Einstellungen.NochUnbenutzt);
}

TEST_F(MainTest, StartfehlerMeldetDenSchrittUndBietetDenResetAn)
{
    MitSendungen();
    Variant feld = ModulEinstellungsarray::NeuesEinstellungsarray();
    feld(1) = daten.Pfad();
    feld(6) = ProgrammPath;
    feld(114) = QStringLiteral("viele");  // no number
    ModulEinstellungsarray::SetEinstellungsarray(feld);
    Fehlerfenster fehler;
    daten.Prompter().eingaben = {QStringLiteral("3")};
    EXPECT_EQ(Main({QStringLiteral("/noinitwindow")}), Startergebnis::Zurueckgesetzt);
    EXPECT_EQ(Schrittname(), QStringLiteral("Konfigurationseinstellungen einladen"));
    ASSERT_EQ(daten.Prompter().gezeigt.size(), 1u);
    EXPECT_EQ(daten.Prompter().gezeigt[0].titel, QStringLiteral("Fehler beim Programmstart"));
    EXPECT_FALSE(Einstellungen.NochUnbenutzt);
    EXPECT_EQ(fehler.texte.size(), 1);
}

// What stands in the program folder's way ends the start with its own reason: a folder
// where the settings file belongs as a damaged file does, a file where the settings
// store's folder belongs by name, not as an account without rights.
TEST_F(MainTest, EinHindernisImProgrammordnerEndetDenStartMitSeinemGrund)
{
    MitSendungen();
    struct Fall {
        const char* name;
        QString pfad;
        bool ordner;
        const char* grund;
    };
    const Fall faelle[] = {
        {"settings file", daten.Ordner() + QStringLiteral("/guidora.cfg"), true, "ist beschädigt"},
        {"settings store", daten.Ordner() + QStringLiteral("/registry"), false, "ist kein Ordner"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QDir(f.pfad).removeRecursively();
        QFile::remove(f.pfad);
        if (f.ordner) {
            ASSERT_TRUE(QDir().mkpath(f.pfad + QStringLiteral("/innen")));
        } else {
            QFile datei(f.pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        }
        Fehlerfenster fehler;
        daten.Prompter().gezeigt.clear();
        daten.Prompter().eingaben = {QStringLiteral("9")};
        EXPECT_EQ(Main({QStringLiteral("/noinitwindow")}), Startergebnis::Beenden);
        const QString texte = fehler.texte.join(u'\n');
        EXPECT_TRUE(texte.contains(QString::fromUtf8(f.grund))) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("Als Administrator"))) << texte.toStdString();
        EXPECT_EQ(QFileInfo(f.pfad).isDir(), f.ordner);
        QDir(f.pfad).removeRecursively();
        QFile::remove(f.pfad);
        FormOberflächeSetzen(nullptr);
    }
}

namespace {

std::string Schluessel(const SenderListe& liste)
{
    QStringList keys;
    for (const auto& s : liste)
        keys << s->Key;
    return keys.join(QLatin1Char(',')).toStdString();
}

}

// A guide started on a folder without channels; channels and listings come while it runs,
// as demoordner and the listings update bring them. The update's line gives the guide the
// channels as a start would, before it builds a page, in both looks; no save unchooses them.
TEST_F(MainTest, EinGuideOhneSenderNimmtDieSenderDesUpdates)
{
    using GemeinsamesModul::colAlleSender;
    using GemeinsamesModul::colFavoritenSender;
    const auto gewaehlt = [this] {
        const QStringList keys = daten.Spalte(QStringLiteral("Select SenderKennung from Sender Where Favorit=True Order by SortNr"));
        return keys.join(QLatin1Char(',')).toStdString();
    };
    struct Fall {
        const char* zeile;
        bool klassisch;
        const char* seite;  // the page the line builds, none for null
    };
    const Fall faelle[] = {
        {"FreshKickNeueDaten", false, nullptr},
        {"FreshKickEnde", false, "ShowUebersicht(false)"},
        {"FreshKickEnde", true, "ShowAktuell(1)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.zeile) + (f.klassisch ? " klassisch" : ""));
        for (const char* tabelle : {"SendungenDetails", "Sendungen", "Sender"})
            daten.Ausfuehren(QStringLiteral("Delete From ") + QString::fromLatin1(tabelle));
        FormOberflächeSetzen(nullptr);
        ASSERT_EQ(Main({QStringLiteral("/noinitwindow")}), Startergebnis::Laeuft);
        ASSERT_NE(g_letztes, nullptr);
        FakeHauptfenster& fenster = *g_letztes;
        ASSERT_TRUE(colAlleSender.IstLeer());
        EXPECT_EQ(GewählteSenderNr, 0);

        daten.SenderAnlegen(QStringLiteral("ARD"), true, 1);
        daten.SenderAnlegen(QStringLiteral("ZDF"), true, 2);
        daten.SenderAnlegen(QStringLiteral("RTL"), false);
        const int32_t pos = daten.SendungAnlegen(QStringLiteral("ZDF"), daten.Um(20, 15), daten.Um(21, 45), QStringLiteral("Krimi"));
        // "TV-Daten Update" saves before it starts the update.
        ModulKonfiguration::KonfigurationSpeichern();
        EXPECT_EQ(gewaehlt(), "ARD,ZDF");

        if (f.klassisch)
            Einstellungen.GUIName = QStringLiteral("quintaro4");
        fenster.aufrufe.clear();
        ModulSteuertextAuswerten::SteuertextAuswerten(QString::fromLatin1(f.zeile));
        EXPECT_EQ(Schluessel(colAlleSender), "ARD,ZDF,RTL");
        EXPECT_EQ(Schluessel(colFavoritenSender), "ARD,ZDF");
        EXPECT_EQ(GewählteSenderNr, 1);
        const qsizetype leiste = fenster.aufrufe.indexOf(QStringLiteral("FavoritenLeisteAktualisieren"));
        const qsizetype panel = fenster.aufrufe.indexOf(QStringLiteral("PanelStripAktualisieren"));
        EXPECT_GE(leiste, 0) << fenster.aufrufe.join(u' ').toStdString();
        EXPECT_GE(panel, 0) << fenster.aufrufe.join(u' ').toStdString();
        if (f.seite) {
            EXPECT_GT(fenster.aufrufe.indexOf(QString::fromLatin1(f.seite)), std::max(leiste, panel))
                << fenster.aufrufe.join(u' ').toStdString();
        }

        fenster.aufrufe.clear();
        ModulSteuertextAuswerten::SteuertextAuswerten(QStringLiteral("OpenSendungDBPos=%1").arg(pos));
        EXPECT_TRUE(fenster.aufrufe.contains(QStringLiteral("ShowSendungsDetails(%1)").arg(pos)))
            << fenster.aufrufe.join(u' ').toStdString();
        EXPECT_EQ(GewählteSenderNr, 2);

        Einstellungen.GUIName = QStringLiteral("quintaro5");
        ModulKonfiguration::KonfigurationSpeichern();
        EXPECT_EQ(gewaehlt(), "ARD,ZDF");
    }
}

// Channels the running guide knows keep the choice and order it has for them (the panel's
// changes reach the table only with the next save); their names come from the table, and
// new channels join with the table's choice. A line without changes rebuilds nothing.
TEST_F(MainTest, BekannteSenderBehaltenIhreWahlNeueKommenHinzu)
{
    using GemeinsamesModul::colAlleSender;
    using GemeinsamesModul::colFavoritenSender;
    daten.SenderAnlegen(QStringLiteral("ARD"), true, 1);
    daten.SenderAnlegen(QStringLiteral("ZDF"), true, 2);
    ASSERT_EQ(Main({QStringLiteral("/noinitwindow")}), Startergebnis::Laeuft);
    ASSERT_NE(g_letztes, nullptr);
    FakeHauptfenster& fenster = *g_letztes;
    colAlleSender(QStringLiteral("ZDF"))->Favorit = false;
    ModulNachschlagen::FavoritenSenderNeuAufbauen();
    const auto ard = colAlleSender(QStringLiteral("ARD"));

    fenster.aufrufe.clear();
    ModulSteuertextAuswerten::SteuertextAuswerten(QStringLiteral("FreshKickEnde"));
    EXPECT_FALSE(fenster.aufrufe.contains(QStringLiteral("PanelStripAktualisieren")));
    EXPECT_EQ(colAlleSender(QStringLiteral("ARD")), ard);
    EXPECT_EQ(Schluessel(colFavoritenSender), "ARD");

    daten.Ausfuehren(QStringLiteral("Update Sender Set Bezeichnung='Das Erste' Where SenderKennung='ARD'"));
    daten.SenderAnlegen(QStringLiteral("RTL"), true, 3);
    ModulSteuertextAuswerten::SteuertextAuswerten(QStringLiteral("FreshKickEnde"));
    EXPECT_TRUE(fenster.aufrufe.contains(QStringLiteral("PanelStripAktualisieren")));
    EXPECT_EQ(Schluessel(colAlleSender), "ARD,RTL,ZDF");
    EXPECT_EQ(Schluessel(colFavoritenSender), "ARD,RTL");
    EXPECT_EQ(colAlleSender(QStringLiteral("ARD"))->Bezeichnung, QStringLiteral("Das Erste"));
    ModulKonfiguration::KonfigurationSpeichern();
    EXPECT_EQ(daten.Spalte(QStringLiteral("Select SenderKennung from Sender Where Favorit=True Order by SortNr")),
              (QStringList{QStringLiteral("ARD"), QStringLiteral("RTL")}));
}

TEST(Startzeile, SteuertextAusDerKommandozeile)
{
    struct Fall {
        const char* zeile;
        const char* text;
    };
    const Fall faelle[] = {
        {"/commandtext=\"FreshKickEnde\"", "FreshKickEnde"},
        {"/x /COMMANDTEXT=\"a b\" /commandtext=\"c\"", "a b"},
        {"/commandtext=\"offen", ""},
        {"/commandtext=", ""},
        {"ohne", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(StartSteuertext(QString::fromUtf8(f.zeile)), QString::fromUtf8(f.text)) << f.zeile;
}

TEST(Startzeile, NeustartParameter)
{
    EXPECT_EQ(NeustartParameter(QStringLiteral("/service")), QStringLiteral("/instanz"));
    EXPECT_EQ(NeustartParameter(QStringLiteral("/DifferentUser")), QStringLiteral("/instanz /differentuser"));

    // The main window's state goes with the restart; a hidden or minimised one leaves the
    // stored state in charge.
    struct Fall {
        const char* name;
        std::function<void(QWidget&)> zeigen;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"verborgen", [](QWidget&) {}, "/instanz"},
        {"normal", [](QWidget& w) { w.showNormal(); }, "/instanz /fensternormal"},
        {"maximiert", [](QWidget& w) { w.showMaximized(); }, "/instanz /fenstermaximiert"},
        {"minimiert", [](QWidget& w) { w.showMinimized(); }, "/instanz"},
    };
    for (const Fall& f : faelle) {
        QWidget w;
        f.zeigen(w);
        EXPECT_EQ(NeustartParameter(QString(), &w), QString::fromUtf8(f.erwartet)) << f.name;
    }
}

TEST_F(MainTest, EinNeustartBringtDasFensterImAltenZustand)
{
    MitSendungen();
    Einstellungen.StartWindowState = 0;
    Einstellungen.FormOberflächeLeft = 100 * 15;
    Einstellungen.FormOberflächeTop = 80 * 15;
    Einstellungen.FormOberflächeWidth = 500 * 15;
    Einstellungen.FormOberflächeHeight = 400 * 15;
    ModulKonfiguration::KonfigurationSpeichern();
    ASSERT_EQ(Main({QStringLiteral("/noinitwindow"), QStringLiteral("/fenstermaximiert")}), Startergebnis::Laeuft);
    ASSERT_NE(g_letztes, nullptr);
    EXPECT_TRUE(g_letztes->fenster.isMaximized()) << "maximised before the switch, maximised after it";

    FormOberflächeSetzen(nullptr);
    Einstellungen.StartWindowState = 2;
    ModulKonfiguration::KonfigurationSpeichern();
    ASSERT_EQ(Main({QStringLiteral("/noinitwindow"), QStringLiteral("/fensternormal")}), Startergebnis::Laeuft);
    EXPECT_FALSE(g_letztes->fenster.isMaximized());
    EXPECT_EQ(g_letztes->fenster.geometry(), QRect(100, 80, 500, 400)) << "the size and place it had";

    // A place saved on a larger screen comes back onto this one.
    FormOberflächeSetzen(nullptr);
    Einstellungen.StartWindowState = 0;
    Einstellungen.FormOberflächeLeft = 5000 * 15;
    ModulKonfiguration::KonfigurationSpeichern();
    ASSERT_EQ(Main({QStringLiteral("/noinitwindow")}), Startergebnis::Laeuft);
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(bereich.contains(g_letztes->fenster.frameGeometry()));
    EXPECT_EQ(g_letztes->fenster.size(), QSize(500, 400));
}

TEST_F(KernTest, ErsteAnzeigetage)
{
    using Plattform::DateSerial;
    using Plattform::TimeSerial;
    struct Fall {
        double jetzt;
        double start, ende;
        bool klassisch, mitHeute;
        double anzeige, ersterTag;
    };
    const double mo = DateSerial(2014, 3, 3), so = DateSerial(2014, 3, 2);
    const double fuenf = TimeSerial(5, 0, 0), zwei = TimeSerial(2, 0, 0);
    const Fall faelle[] = {
        {so + TimeSerial(3, 0, 0), fuenf, fuenf, false, true, so - 1, so - 1},
        {so + TimeSerial(3, 0, 0), fuenf, zwei, false, true, so, so - 1},
        {so + TimeSerial(12, 0, 0), fuenf, fuenf, false, false, so, so - 6},
        {mo + TimeSerial(12, 0, 0), fuenf, fuenf, true, true, mo, mo - 7},
        {so + TimeSerial(12, 0, 0), fuenf, fuenf, true, true, so, so - 6},
    };
    for (const Fall& f : faelle) {
        Einstellungen.DarstellungsStartzeit = f.start;
        Einstellungen.DarstellungsEndzeit = f.ende;
        Einstellungen.TagesleisteMitHeuteBeginnen = f.mitHeute;
        const Anzeigetage t = ErsteAnzeigetage(f.jetzt, f.klassisch);
        EXPECT_EQ(t.AnzeigeDatum, f.anzeige) << f.jetzt;
        EXPECT_EQ(t.ErsterTagInTagesLeiste, f.ersterTag) << f.jetzt;
    }
}
