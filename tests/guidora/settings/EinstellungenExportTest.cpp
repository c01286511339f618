#include "TestHilfen.h"
#include "guidora/core/ModulDownloadsuche.h"
#include "guidora/core/ModulMain.h"
#include "guidora/settings/ModulEinstellungenExport.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace ModulEinstellungenExport;
using ModulMain::colFinder;
using ModulMain::colSpezialButtons;
using ModulMain::colSuchbegriffe;

const QString CRLF = QStringLiteral("\r\n");

// A program folder with a database file and a hyperlinks folder, three channels, the
// modern look's system buttons and a scripted prompter.
class Export : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        QDir(m_ordner.path()).mkpath(QStringLiteral("Hyperlinks"));
        QFile db(Pfad(QStringLiteral("tvdaten.mdb")));
        ASSERT_TRUE(db.open(QIODevice::WriteOnly));
        db.close();
        Plattform::ProgrammordnerSetzen(m_ordner.path());
        ModulMain::ProgrammPath = m_ordner.path() + QLatin1Char('/');
        ModulMain::Kommandozeile.clear();
        Einstellungen = Einstellungssatz();
        Einstellungen.PfadvorgabenSetzen(ModulMain::ProgrammPath);
        colSpezialButtons.Clear();
        colFinder.Clear();
        colSuchbegriffe.Clear();
        ModulMain::colSpezialButtonGrafiken.Clear();
        GemeinsamesModul::colAlleSender.Clear();
        GemeinsamesModul::colFavoritenSender.Clear();
        for (const char* k : {"ARD", "ZDF", "RTL"}) {
            auto s = std::make_shared<cSender>();
            s->Key = QString::fromUtf8(k);
            GemeinsamesModul::colAlleSender.Add(s, s->Key);
        }
        ModulKonfigurationSystemknoepfe();
        m_prompter = std::make_shared<SkriptPrompter>();
        Plattform::PrompterSetzen(m_prompter);
    }
    void TearDown() override
    {
        Plattform::PrompterSetzen(nullptr);
        DateiauswahlFuerTests(nullptr);
        Plattform::SchreibschutzSimulieren({});
        ModulMain::Kommandozeile.clear();
        Plattform::ProgrammordnerSetzen({});
    }

    static void ModulKonfigurationSystemknoepfe()
    {
        cSpezialButton b;
        b.Programmfunktion = QStringLiteral("suchen");
        b.Tooltiptext = QStringLiteral("Suche über alles");
        b.Grafik = QStringLiteral("suchen");
        b.SystemButton = true;
        colSpezialButtons.Add(b, b.Schluessel());
    }

    QString Pfad(const QString& name) const { return QDir(m_ordner.path()).filePath(name); }

    // The export file for the given lines (header and hyphen line first).
    static QByteArray Datei(const QStringList& zeilen)
    {
        return Plattform::ZuCp1252(QStringLiteral("Quintaro Exportdatei 1.0") + CRLF + QString(50, QLatin1Char('-')) + CRLF +
                                   zeilen.join(CRLF) + CRLF);
    }

    static QStringList Favoriten()
    {
        QStringList l;
        for (const auto& s : GemeinsamesModul::colFavoritenSender)
            l << s->Key;
        return l;
    }
    static QStringList Reihenfolge()
    {
        QStringList l;
        for (const auto& s : GemeinsamesModul::colAlleSender)
            l << s->Key + (s->Favorit ? QStringLiteral("*") : QString());
        return l;
    }

    // A record and lists far from the defaults.
    void Fuellen()
    {
        Einstellungen.GUIName = QStringLiteral("quintaro5");
        Einstellungen.StandardTerminVorlauf = -12;
        Einstellungen.StartWindowState = 0;
        Einstellungen.DarstellungsStartzeit = 6.5 / 24;
        Einstellungen.DarstellungsEndzeit = 23.0 / 24 + 59.0 / 1440;
        Einstellungen.DownloadSucheBeiStart = true;
        Einstellungen.StartseiteBeiStart = false;
        Einstellungen.MaximalesDatenAlter = 30;
        Einstellungen.EinwahlDFUEVerbindung = QStringLiteral("O'Neills Netz");
        Einstellungen.PanelstripElementSenderHöhe = 70000;
        Einstellungen.SkriptDateiname = QStringLiteral("tv'box.qrx");
        Einstellungen.OutlookTerminInhalt = QStringLiteral("[Titel]\r\n\tam [Datum]\r\n");
        Einstellungen.OutlookTerminStatus = 3;
        Einstellungen.ZeitZone = -2;
        Einstellungen.MaximalAnzahlDatensätze = 1234;
        Einstellungen.DownloadOKBestätigung = true;

        cSpezialButton b;
        b.Programmfunktion = QStringLiteral("start");
        b.ProgrammfunktionParameter = QStringLiteral("/usr/bin/vlc");
        b.Tooltiptext = QStringLiteral("Rock 'n' Roll");
        b.Grafik = QStringLiteral("video");
        colSpezialButtons.Add(b);
        b.Programmfunktion = QStringLiteral("finder");
        b.ProgrammfunktionParameter = QStringLiteral("Krimi");
        b.Tooltiptext = QStringLiteral("Krimis");
        b.Grafik = QStringLiteral("liste");
        colSpezialButtons.Add(b);

        cSuchbegriff t;
        t.Suchtext = QStringLiteral("\"Der Alte\" Derrick");
        t.Suchfelder = ModulDownloadsuche::AlleSuchfelder();
        t.Favoritenliste = true;
        colSuchbegriffe.Add(t);
        t.Suchtext = QStringLiteral("Tatort");
        t.Suchfelder = QStringLiteral("Sendung,Regie");
        t.Anzeigen = false;
        t.Aufzeichnung = true;
        colSuchbegriffe.Add(t);

        colFinder.Add(cFinder{QStringLiteral("Krimi"), QStringLiteral("Mord & Totschlag"),
                              QStringLiteral("Select * from FinderBasis\r\nWhere Titel like '*Mord*'\r\n\tOrder by Beginn")},
                      QStringLiteral("Krimi"));
        for (const char* k : {"RTL", "ARD"}) {
            auto s = GemeinsamesModul::colAlleSender(QString::fromUtf8(k));
            s->Favorit = true;
            GemeinsamesModul::colFavoritenSender.Add(s, s->Key);
        }
    }

    QTemporaryDir m_ordner;
    std::shared_ptr<SkriptPrompter> m_prompter;
};

TEST_F(Export, DateiaufbauUndRundreise)
{
    Fuellen();
    const QByteArray datei = ExportdateiInhalt();
    const QStringList zeilen = Plattform::AusCp1252(datei).split(CRLF);
    EXPECT_EQ(zeilen[0], QStringLiteral("Quintaro Exportdatei 1.0"));
    EXPECT_EQ(zeilen[1], QString(50, QLatin1Char('-')));
    EXPECT_EQ(zeilen[2], QStringLiteral("GUIName=quintaro5"));
    EXPECT_EQ(zeilen.last(), QString());  // the last line ends with CR LF too
    EXPECT_TRUE(datei.contains("DownloadOKBest\xe4tigung=1\r\n"));  // one byte per umlaut
    EXPECT_TRUE(zeilen.contains(QStringLiteral("DarstellungsStartzeit=18991230063000")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("StartseiteBeiStart=0")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("OutlookTerminInhalt=[Titel][CR][TAB]am [Datum][CR]")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Downloadsuche-Suchtext=[AZ]Der Alte[AZ] Derrick")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Downloadsuche-Suchfelder=(alle)")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Finder-SQLCode=Select * from FinderBasis[CR]Where Titel like '*Mord*'[CR][TAB]Order by Beginn")));
    // System buttons are not written; every written button says "0".
    EXPECT_FALSE(zeilen.contains(QStringLiteral("SpezialButton-Programmfunktion=suchen")));
    EXPECT_EQ(zeilen.count(QStringLiteral("SpezialButton-Systembutton=0")), 2);
    EXPECT_EQ(zeilen.filter(QStringLiteral("SpezialButton-Systembutton=")).size(), 2);
    const int ersteFavorit = static_cast<int>(zeilen.indexOf(QStringLiteral("FavoritenSender=RTL")));
    EXPECT_EQ(zeilen[ersteFavorit + 1], QStringLiteral("FavoritenSender=ARD"));
    EXPECT_EQ(zeilen[ersteFavorit + 2], QStringLiteral("ZeitZone=-2"));
    // 2 header lines, 90 entries, sections 5*2 + 6*2 + 3*1 + 2 lines (the 4 section rows
    // of the table are not lines themselves), the final empty piece.
    EXPECT_EQ(zeilen.size(), 2 + 86 + 10 + 12 + 3 + 2 + 1);

    // Read back into a fresh record: the same file comes out again.
    Einstellungen = Einstellungssatz();
    Einstellungen.PfadvorgabenSetzen(ModulMain::ProgrammPath);
    colSpezialButtons.Clear();
    colFinder.Clear();
    colSuchbegriffe.Clear();
    GemeinsamesModul::colFavoritenSender.Clear();
    const Leseergebnis r = ExportdateiLesen(datei);
    ASSERT_TRUE(r.Ok) << r.Beschreibung.toStdString();
    EXPECT_EQ(ExportdateiInhalt(), datei);
    EXPECT_TRUE(m_prompter->gezeigt.empty());

    EXPECT_EQ(Einstellungen.EinwahlDFUEVerbindung, QStringLiteral("O'Neills Netz"));
    EXPECT_EQ(Einstellungen.OutlookTerminInhalt, QStringLiteral("[Titel]\r\n\tam [Datum]\r\n"));
    EXPECT_DOUBLE_EQ(Einstellungen.DarstellungsEndzeit, 23.0 / 24 + 59.0 / 1440);
    // The look's system buttons come first, then the file's.
    ASSERT_GE(colSpezialButtons.Count(), 3);
    EXPECT_TRUE(colSpezialButtons(1).SystemButton);
    EXPECT_EQ(colSpezialButtons(colSpezialButtons.Count() - 1).Tooltiptext, QStringLiteral("Rock 'n' Roll"));
    EXPECT_EQ(colSuchbegriffe(1).Suchtext, QStringLiteral("\"Der Alte\" Derrick"));
    EXPECT_EQ(colSuchbegriffe(1).Suchfelder, QStringLiteral("(alle)"));
    EXPECT_EQ(colFinder(QStringLiteral("krimi")).SQLCode,
              QStringLiteral("Select * from FinderBasis\r\nWhere Titel like '*Mord*'\r\n\tOrder by Beginn"));
    EXPECT_EQ(Favoriten(), (QStringList{QStringLiteral("RTL"), QStringLiteral("ARD")}));
    EXPECT_EQ(Reihenfolge(), (QStringList{QStringLiteral("ARD*"), QStringLiteral("ZDF"), QStringLiteral("RTL*")}));
}

TEST_F(Export, FlagsNachGetTrueFalse)
{
    struct Fall {
        const char* wert;
        bool an;
    };
    const Fall faelle[] = {{"wahr", true}, {"TRUE", true}, {"Ja", true}, {"-1", true}, {"1", true}, {" \tWahr\t ", true},
                           {"0", false},   {"", false},    {"2", false}, {"yes", false}, {"falsch", false}, {"1.0", false}};
    for (const Fall& f : faelle) {
        Einstellungen.TVAnwendungNutzen = !f.an;
        ASSERT_TRUE(ExportdateiLesen(Datei({QStringLiteral("TVAnwendungNutzen=") + QString::fromUtf8(f.wert)})).Ok);
        EXPECT_EQ(Einstellungen.TVAnwendungNutzen, f.an) << f.wert;
    }
    // The function itself trims nothing.
    EXPECT_FALSE(GetTrueFalse(QStringLiteral(" 1")));
    EXPECT_TRUE(GetTrueFalse(QStringLiteral("jA")));
}

TEST_F(Export, KopfzeileUndSchluesselregeln)
{
    const QByteArray vorher = ExportdateiInhalt();
    // Anything but the header changes nothing.
    for (const char* kopf : {"Quintaro Exportdatei 2.0", "", "GUIName=quintaro4"}) {
        const QByteArray d = QByteArray(kopf) + "\r\nGUIName=quintaro4\r\n";
        const Leseergebnis r = ExportdateiLesen(d);
        EXPECT_FALSE(r.Ok);
        EXPECT_TRUE(r.UnbekanntesFormat) << kopf;
        EXPECT_EQ(ExportdateiInhalt(), vorher);
    }
    // Header in capitals with blanks; keys in any case, blanks and tabs before "=";
    // unknown keys, lines without "=" and a bare LF are skipped or accepted.
    const QByteArray d = "   QUINTARO EXPORTDATEI 1.0  \r\n"
                         " sUcHbEgRiFfEmArKiErEn \t= 0\r\n"
                         "Unbekannt=1\r\n"
                         "keine Zuweisung\n"
                         "OutlookTerminBetreff=  \"[Titel] am [Datum]\"  \r\n";
    ASSERT_TRUE(ExportdateiLesen(d).Ok);
    EXPECT_FALSE(Einstellungen.SuchbegriffeMarkieren);
    EXPECT_EQ(Einstellungen.OutlookTerminBetreff, QStringLiteral("[Titel] am [Datum]"));
    Einstellungen.SuchbegriffeMarkieren = true;
    Einstellungen.OutlookTerminBetreff = Einstellungssatz().OutlookTerminBetreff;
    // Nothing else changed.
    EXPECT_EQ(ExportdateiInhalt(), vorher);
}

TEST_F(Export, ZahlenUndZeiten)
{
    struct Fall {
        const char* zeile;
        bool ok;
        long fehler;
    };
    const Fall faelle[] = {
        {"EinwahlArt=2.5", true, 0},           {"EinwahlArt=3.5", true, 0},
        {"MaximalesDatenAlter=abc", true, 0},  {"MaximalesDatenAlter=12 Tage", true, 0},
        {"StartWindowState=abc", false, 13},   {"StartWindowState=70000", false, 6},
        {"ZeitZone=40000", false, 6},          {"StandardTerminVorlauf=-7", true, 0},
        {"DarstellungsStartzeit=morgen", false, 1},
    };
    for (const Fall& f : faelle) {
        Einstellungen = Einstellungssatz();
        Einstellungen.PfadvorgabenSetzen(ModulMain::ProgrammPath);
        const QByteArray vorher = ExportdateiInhalt();
        const Leseergebnis r = ExportdateiLesen(Datei({QString::fromUtf8(f.zeile)}));
        EXPECT_EQ(r.Ok, f.ok) << f.zeile;
        if (!f.ok) {
            EXPECT_EQ(r.Fehlernummer, f.fehler) << f.zeile;
            EXPECT_TRUE(r.Beschreibung.contains(QStringLiteral("Zeile 3: ") + QString::fromUtf8(f.zeile)));
            EXPECT_EQ(ExportdateiInhalt(), vorher) << f.zeile;
        }
    }
    ExportdateiLesen(Datei({QStringLiteral("EinwahlArt=2.5")}));
    EXPECT_EQ(Einstellungen.EinwahlArt, 2);
    ExportdateiLesen(Datei({QStringLiteral("EinwahlArt=3.5")}));
    EXPECT_EQ(Einstellungen.EinwahlArt, 4);
    ExportdateiLesen(Datei({QStringLiteral("MaximalesDatenAlter=abc"), QStringLiteral("EinwahlArt=1")}));
    EXPECT_EQ(Einstellungen.MaximalesDatenAlter, 0);
    EXPECT_EQ(Einstellungen.EinwahlArt, 1);  // the import went on
    ExportdateiLesen(Datei({QStringLiteral("MaximalesDatenAlter=12 Tage")}));
    EXPECT_EQ(Einstellungen.MaximalesDatenAlter, 12);
}

TEST_F(Export, FehlschlagStelltAllesWiederHer)
{
    Fuellen();
    const QByteArray vorher = ExportdateiInhalt();
    const QStringList reihenfolge = Reihenfolge();
    const int buttons = colSpezialButtons.Count();
    // The file changes the look, the order, the lists and a favourite, then names a
    // channel twice.
    const QByteArray d = Datei({QStringLiteral("GUIName=quintaro4"), QStringLiteral("SenderSortierReihenfolge=RTL;ZDF;ARD"),
                                QStringLiteral("SpezialButton-Programmfunktion=start"), QStringLiteral("SpezialButton-Grafik=tv"),
                                QStringLiteral("Finder-Name=Neu"), QStringLiteral("Finder-SQLCode=Select 1"),
                                QStringLiteral("FavoritenSender=zdf"), QStringLiteral("FavoritenSender= ZDF "),
                                QStringLiteral("ZeitZone=5")});
    {
        QFile f(Pfad(QStringLiteral("x.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d);
    }
    DateiauswahlFuerTests([this](bool speichern, const QString& ordner) {
        EXPECT_FALSE(speichern);
        EXPECT_EQ(ordner, ModulMain::ProgrammPath);
        return Pfad(QStringLiteral("x.ini"));
    });
    EXPECT_EQ(Importieren(), Importergebnis::NichtsGeaendert);
    ASSERT_EQ(m_prompter->gezeigt.size(), 1u);
    EXPECT_TRUE(m_prompter->gezeigt[0].text.startsWith(QStringLiteral("(457) ")));
    EXPECT_TRUE(m_prompter->gezeigt[0].text.contains(QStringLiteral("Zeile 10: FavoritenSender= ZDF ")));
    EXPECT_EQ(m_prompter->gezeigt[0].titel, QStringLiteral("Import"));
    EXPECT_EQ(m_prompter->gezeigt[0].stil, Box::Critical);

    EXPECT_EQ(ExportdateiInhalt(), vorher);
    EXPECT_EQ(Reihenfolge(), reihenfolge);
    EXPECT_EQ(Favoriten(), (QStringList{QStringLiteral("RTL"), QStringLiteral("ARD")}));
    EXPECT_EQ(colSpezialButtons.Count(), buttons);
    EXPECT_EQ(ModulMain::colSpezialButtonGrafiken.Count(), 0);  // the classic table was not kept
}

TEST_F(Export, ListenabschnitteUndFinderumwandlung)
{
    const QByteArray d = Datei({
        // A button without its closing line adds nothing; a field line with no current
        // button starts one with empty texts.
        QStringLiteral("SpezialButton-Programmfunktion=start"), QStringLiteral("SpezialButton-Tooltiptext=halb"),
        QStringLiteral("SpezialButton-Programmfunktion=finder"), QStringLiteral("SpezialButton-Programmfunktionparameter=Krimi"),
        QStringLiteral("SpezialButton-Grafik=  LISTE "),
        QStringLiteral("Downloadsuche-Aufzeichnung=ja"), QStringLiteral("Downloadsuche-Suchfelder=Sendung"),
        QStringLiteral("Downloadsuche-Suchtext=a[az]b"), QStringLiteral("Downloadsuche-Suchfelder=(alle)"),
        QStringLiteral("Finder-Name=Sci-Fi-Finder"), QStringLiteral("Finder-SQLCode=Select * from TVDaten Where Genre='x'"),
        QStringLiteral("Finder-Name=Übersicht1-Finder"), QStringLiteral("Finder-SQLCode=Select * from TVDaten"),
        QStringLiteral("Finder-Name=Alt"),
        QStringLiteral("Finder-SQLCode=select * from TVDaten[cr]Where Datum >= Date() and Kategorietext like '*Thrill=*'[CR]"
                       "Order by Datum,Uhrzeit,Sendersorter"),
        QStringLiteral("Finder-Name=alt"), QStringLiteral("Finder-Beschreibung=zweiter"), QStringLiteral("Finder-SQLCode=x[TaB]y"),
        QStringLiteral("FavoritenSender=Arte"),
    });
    ASSERT_TRUE(ExportdateiLesen(d).Ok);

    // The modern look's nine system buttons, then the one button that was closed.
    ASSERT_EQ(colSpezialButtons.Count(), 10);
    EXPECT_TRUE(colSpezialButtons(9).SystemButton);
    const cSpezialButton& b = colSpezialButtons(10);
    EXPECT_EQ(b.Programmfunktion, QStringLiteral("finder"));
    EXPECT_EQ(b.ProgrammfunktionParameter, QStringLiteral("Krimi"));
    EXPECT_EQ(b.Tooltiptext, QString());
    EXPECT_EQ(b.Grafik, QStringLiteral("liste"));
    EXPECT_FALSE(b.SystemButton);
    ASSERT_EQ(colSuchbegriffe.Count(), 2);
    EXPECT_EQ(colSuchbegriffe(1).Suchtext, QString());
    EXPECT_FALSE(colSuchbegriffe(1).Anzeigen);
    EXPECT_TRUE(colSuchbegriffe(1).Aufzeichnung);
    EXPECT_EQ(colSuchbegriffe(2).Suchtext, QStringLiteral("a\"b"));
    EXPECT_TRUE(colSuchbegriffe(2).Anzeigen);
    EXPECT_EQ(colSuchbegriffe(2).Suchfelder, QStringLiteral("(alle)"));

    ASSERT_EQ(colFinder.Count(), 4);
    EXPECT_EQ(colFinder(1).SQLCode, QStringLiteral("Select * from FinderBasis\r\nWhere Beginn>=Date()\r\n and Kategorietext like "
                                                   "'*Science*fiction*'\r\n Order by Beginn\r\n"));
    EXPECT_EQ(colFinder(2).SQLCode, QStringLiteral("Select * from Sendungen\r\nWhere Bewertung in (3,4,5)\r\nand KzFilm=true\r\n"
                                                   "and Beginn>=dateadd('h',5,dateanz())\r\nand Beginn<=dateadd('h',29,dateanz())\r\n"
                                                   "Order by Beginn;\r\n"));
    EXPECT_EQ(colFinder(3).SQLCode, QStringLiteral("Select * from FinderBasis\r\nWhere Beginn>=Date() and Kategorietext like "
                                                   "'*Spannung=*'\r\nOrder by Beginn"));
    EXPECT_EQ(colFinder(4).Name, QStringLiteral("alt2"));
    EXPECT_EQ(colFinder(4).Beschreibung, QStringLiteral("zweiter"));
    EXPECT_EQ(colFinder(4).SQLCode, QStringLiteral("x\ty"));
    EXPECT_TRUE(GemeinsamesModul::colFavoritenSender.IstLeer());
}

TEST_F(Export, PfadeMitErsatz)
{
    Einstellungen.DBDatei = QStringLiteral("/alt/tvdaten.mdb");
    const QByteArray d = Datei({QStringLiteral("Datenbankdatei=C:\\Programme\\Velmora\\tvdaten.mdb"),
                                QStringLiteral("ProgrammHyperlinksPath=") + Pfad(QStringLiteral("Hyperlinks")),
                                QStringLiteral("NetzwerkDatenbankPath=/nirgends/tvdaten.mdb"),
                                QStringLiteral("NetzwerkHyperlinksPath=/nirgends")});
    ASSERT_TRUE(ExportdateiLesen(d).Ok);
    ASSERT_EQ(m_prompter->gezeigt.size(), 1u);
    EXPECT_EQ(m_prompter->gezeigt[0].titel, QStringLiteral("Datenbankdatei"));
    EXPECT_EQ(m_prompter->gezeigt[0].text,
              QStringLiteral("Die Datenbankdatei \"C:\\Programme\\Velmora\\tvdaten.mdb\" kann nicht gefunden werden.\r\n"
                             "Diese Einstellung wird stattdessen auf das lokale Programmverzeichnis gesetzt."));
    EXPECT_EQ(Einstellungen.DBDatei, ModulMain::ProgrammPath + QStringLiteral("tvdaten.mdb"));
    EXPECT_EQ(Einstellungen.ProgrammHyperlinksPath, Pfad(QStringLiteral("Hyperlinks")));
    // The network paths fall back silently to the values read before them.
    EXPECT_EQ(Einstellungen.NetzwerkDatenbankPath, Einstellungen.DBDatei);
    EXPECT_EQ(Einstellungen.NetzwerkHyperlinksPath, Pfad(QStringLiteral("Hyperlinks")));
}

TEST_F(Export, DialogwegeExport)
{
    int ausgelesen = 0;
    const auto auslesen = [&] {
        ++ausgelesen;
        Einstellungen.GUIName = QStringLiteral("quintaro4");  // an unconfirmed page value
    };
    // Cancelled: nothing read back, nothing said.
    DateiauswahlFuerTests([](bool, const QString&) { return QString(); });
    EXPECT_FALSE(Exportieren(auslesen));
    EXPECT_EQ(ausgelesen, 0);
    EXPECT_TRUE(m_prompter->gezeigt.empty());

    const QString ziel = Pfad(QStringLiteral("standard.ini"));
    DateiauswahlFuerTests([&](bool speichern, const QString&) {
        EXPECT_TRUE(speichern);
        return ziel;
    });
    EXPECT_TRUE(Exportieren(auslesen));
    EXPECT_EQ(ausgelesen, 1);
    ASSERT_EQ(m_prompter->gezeigt.size(), 1u);
    EXPECT_EQ(m_prompter->gezeigt[0].text, QStringLiteral("Einstellungen exportiert."));
    EXPECT_EQ(m_prompter->gezeigt[0].stil, Box::Information);
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\r\nGUIName=quintaro4\r\n"));
    f.close();

    // A folder that cannot be written: an error, never the success message; the old file stays.
    m_prompter->gezeigt.clear();
    Plattform::SchreibschutzSimulieren(m_ordner.path());
    EXPECT_FALSE(Exportieren(auslesen));
    ASSERT_EQ(m_prompter->gezeigt.size(), 1u);
    EXPECT_EQ(m_prompter->gezeigt[0].titel, QStringLiteral("Export"));
    EXPECT_EQ(m_prompter->gezeigt[0].stil, Box::Critical);
    EXPECT_TRUE(m_prompter->gezeigt[0].text.startsWith(QStringLiteral("Die Einstellungen wurden nicht exportiert.")));
    EXPECT_TRUE(QFile::exists(ziel));

    // Under another account both commands refuse before any dialog.
    m_prompter->gezeigt.clear();
    ModulMain::Kommandozeile = QStringLiteral("/instanz /DifferentUser");
    DateiauswahlFuerTests([](bool, const QString&) -> QString {
        ADD_FAILURE() << "kein Dateidialog erwartet";
        return {};
    });
    EXPECT_FALSE(Exportieren(auslesen));
    EXPECT_EQ(Importieren(), Importergebnis::NichtsGeaendert);
    ASSERT_EQ(m_prompter->gezeigt.size(), 2u);
    EXPECT_EQ(m_prompter->gezeigt[1].titel, QStringLiteral("Eingeschränktes Benutzerkonto"));
    EXPECT_TRUE(m_prompter->gezeigt[1].text.contains(QStringLiteral("Melden Sie sich als \"Administrator\" oder \"Hauptbenutzer\" an")));
}

TEST_F(Export, DialogwegeImport)
{
    Fuellen();
    const QByteArray vorher = ExportdateiInhalt();
    const QString datei = Pfad(QStringLiteral("fremd.ini"));
    const auto schreiben = [&](const QByteArray& inhalt) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    };
    DateiauswahlFuerTests([&](bool, const QString&) { return datei; });

    schreiben("[Einstellungen]\r\nGUIName=quintaro4\r\n");
    EXPECT_EQ(Importieren(), Importergebnis::NichtsGeaendert);
    ASSERT_EQ(m_prompter->gezeigt.size(), 1u);
    EXPECT_EQ(m_prompter->gezeigt[0].text, QStringLiteral("Unbekanntes Dateiformat."));
    EXPECT_EQ(m_prompter->gezeigt[0].titel, QStringLiteral("Import"));

    schreiben("");
    EXPECT_EQ(Importieren(), Importergebnis::NichtsGeaendert);
    EXPECT_TRUE(m_prompter->gezeigt.back().text.startsWith(QStringLiteral("(62) ")));

    // Too large: refused before reading.
    schreiben(Datei({}) + QByteArray(MaximaleDateigroesse, 'x'));
    EXPECT_EQ(Importieren(), Importergebnis::NichtsGeaendert);
    EXPECT_TRUE(m_prompter->gezeigt.back().text.contains(QStringLiteral("zu groß")));
    EXPECT_EQ(ExportdateiInhalt(), vorher);

    // A good file: no message; the caller restarts.
    m_prompter->gezeigt.clear();
    schreiben(Datei({QStringLiteral("GUIName=quintaro4"), QStringLiteral("FavoritenSender=ZDF")}));
    EXPECT_EQ(Importieren(), Importergebnis::Eingelesen);
    EXPECT_TRUE(m_prompter->gezeigt.empty());
    EXPECT_EQ(Einstellungen.GUIName, QStringLiteral("quintaro4"));
    EXPECT_EQ(Favoriten(), QStringList{QStringLiteral("ZDF")});
    EXPECT_EQ(Reihenfolge(), (QStringList{QStringLiteral("ARD"), QStringLiteral("ZDF*"), QStringLiteral("RTL")}));
    EXPECT_TRUE(colFinder.IstLeer());
}

}
