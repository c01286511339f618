#include "KernTesthilfe.h"

#include "guidora/core/ModulSpezialButtons.h"
#include "platform/registry/Registrierungsspeicher.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulRegistrierung.h"
#include "shared/GemeinsamesModulMarkierungen.h"

#include "platform/core/AtomareDatei.h"
#include "platform/core/OhneBenutzer.h"

#include <QDir>
#include <QFile>

using namespace ModulMain;
using ModulKonfiguration::KonfigurationLaden;
using ModulKonfiguration::KonfigurationSpeichern;
using ModulKonfiguration::Voreinstellungen;

namespace {
Variant Reg(const QString& unter, const QString& name)
{
    Variant v;
    ModulRegistrierung::RegWertLesen(HKEY_LOCAL_MACHINE, ModulKonfiguration::RegistrierSchluessel(unter), name, v);
    return v;
}

// The settings record as an array, to compare two records as a whole.
Variant AlsFeld(const Einstellungssatz& s)
{
    Variant feld = ModulEinstellungsarray::NeuesEinstellungsarray();
    s.InFeldSchreiben(feld);
    return feld;
}

cSuchbegriff Begriff(const QString& text, const QString& felder, bool favoritenliste)
{
    cSuchbegriff b;
    b.Suchtext = text;
    b.Suchfelder = felder;
    b.Favoritenliste = favoritenliste;
    return b;
}
}

TEST_F(KernTest, VoreinstellungenSetzenDieVorgabenUndBehaltenWasEinResetNichtAnruehrt)
{
    Einstellungen.GUIName = QStringLiteral("quintaro4");
    Einstellungen.StandardTerminVorlauf = 99;
    Einstellungen.SendungsOptionenInKurzForm = true;
    Einstellungen.FormOberflächeWidth = 12000;
    colFinder.Add(cFinder{QStringLiteral("F"), {}, {}}, QStringLiteral("F"));
    AnzeigeDatum = 1;
    Voreinstellungen();

    const QString ordner = ProgrammPath;
    EXPECT_EQ(Einstellungen.GUIName, QStringLiteral("quintaro5"));
    EXPECT_EQ(Einstellungen.StandardTerminVorlauf, 5);
    EXPECT_EQ(Einstellungen.DBDatei, ordner + QStringLiteral("tvdaten.mdb"));
    EXPECT_EQ(Einstellungen.ProgrammHyperlinksPath, ordner + QStringLiteral("Hyperlinks/"));
    EXPECT_EQ(Einstellungen.EigeneWaveDatei, ordner + QStringLiteral("moviesound.wav"));
    EXPECT_EQ(TempPath, ordner + QStringLiteral("Temp/"));
    EXPECT_TRUE(Einstellungen.NochUnbenutzt);
    EXPECT_EQ(Einstellungen.PanelstripElementSenderHöhe, 238);
    EXPECT_TRUE(Einstellungen.OutlookTerminInhalt.endsWith(QStringLiteral("Mehr zu dieser Sendung unter: [Hyperlink]\r\n")));
    EXPECT_EQ(AnzeigeDatum, daten.Heute());
    EXPECT_EQ(GewählteSenderNr, 1);
    EXPECT_EQ(DatenVerfügbarBisDatum, Plattform::DateSerial(1976, 8, 3));
    // kept by a reset
    EXPECT_TRUE(Einstellungen.SendungsOptionenInKurzForm);
    EXPECT_EQ(Einstellungen.FormOberflächeWidth, 12000);
    EXPECT_EQ(colFinder.Count(), 1);
}

TEST_F(KernTest, SpeichernUndLadenGebenDieEinstellungenUndListenZurueck)
{
    daten.SenderAnlegen(QStringLiteral("ARD"), false);
    daten.SenderAnlegen(QStringLiteral("O'TV"), false);
    daten.SenderAnlegen(QStringLiteral("ZDF"), true, 1);
    GemeinsamesModul::FillAlleSenderUndFavoritenSender();
    // New favourite order: O'TV, ARD; ZDF no longer one.
    auto& alle = GemeinsamesModul::colAlleSender;
    GemeinsamesModul::colFavoritenSender.Clear();
    for (const QString& key : {QStringLiteral("O'TV"), QStringLiteral("ARD")})
        GemeinsamesModul::colFavoritenSender.Add(alle(alle.IndexVon(key)), key);

    Einstellungen.GUIName = QStringLiteral("quintaro5");
    Einstellungen.DarstellungsStartzeit = Plattform::TimeSerial(6, 30, 0);
    Einstellungen.DruckRandLinks = 12.5f;
    Einstellungen.ZeitZone = -3;
    Einstellungen.SuchfelderAuswahl = QStringLiteral(";titel;regie;");
    Einstellungen.LiveUpdateIntervall = 2;
    for (int i = 1; i <= 31; ++i)
        colSuchtexte.Add(QStringLiteral("Suche %1").arg(i));
    colSuchbegriffe.Add(Begriff(QStringLiteral("Krimi"),
                                QStringLiteral("Titel,Originaltitel,Kategorietext,Kurzbeschreibung,Beschreibung,Regie,Darsteller,Bezeichnung"),
                                true));
    colSuchbegriffe.Add(Begriff(QStringLiteral("Bond"), QStringLiteral("Titel"), false));
    ModulSpezialButtons::SpezialButtonGrafikenSetzen5();  // nine built-in buttons
    cSpezialButton eigener{QStringLiteral("start"), QStringLiteral("/usr/bin/tv"), QStringLiteral("TV"), QStringLiteral("tv"), false};
    colSpezialButtons.Add(eigener, eigener.Schluessel());
    colFinder.Add(cFinder{QStringLiteral("Krimis"), QStringLiteral("alle"), QStringLiteral("Genre='Krimi'")},
                  QStringLiteral("Krimis"));

    KonfigurationSpeichern();
    const Einstellungssatz gespeichert = Einstellungen;
    EXPECT_FALSE(gespeichert.NochUnbenutzt);

    // The file as the other programs read it.
    const Variant feld = ModulEinstellungsarray::GetEinstellungsarray();
    EXPECT_EQ(feld(4).ToString(), QStringLiteral("530"));
    EXPECT_EQ(feld(5).ToString(), QStringLiteral("5.3"));
    EXPECT_EQ(feld(2).ToString(), ProgrammPath);
    EXPECT_EQ(feld(69).ToString(), GemeinsamesModul::GetBenutzername());
    EXPECT_EQ(feld(19).ToString(), QString());
    EXPECT_EQ(feld(108).ToInteger(), 29);
    EXPECT_EQ(feld(109).UBound(1), 29);
    EXPECT_EQ(feld(111)(2, 1).ToString(), QStringLiteral("(alle)"));
    EXPECT_EQ(feld(111)(4, 1).ToString(), QStringLiteral("True"));
    EXPECT_EQ(feld(112).ToLong(), 1);  // built-in buttons are not saved
    EXPECT_EQ(feld(113)(2, 1).ToString(), QStringLiteral("/usr/bin/tv"));
    EXPECT_TRUE(feld(120).IstEmpty());  // other programs' indices untouched
    // Favourites in their order, the old one cleared, the quote in a key survives.
    EXPECT_EQ(daten.Wert(QStringLiteral("Select SortNr from Sender where SenderKennung='O''TV'")).ToLong(), 1);
    EXPECT_EQ(daten.Wert(QStringLiteral("Select SortNr from Sender where SenderKennung='ARD'")).ToLong(), 2);
    EXPECT_FALSE(daten.Wert(QStringLiteral("Select Favorit from Sender where SenderKennung='ZDF'")).ToBool());
    // Registry mirror.
    EXPECT_EQ(Reg(QStringLiteral("Gemeinsames"), QStringLiteral("VersionAnz")).ToString(), QStringLiteral("5.3"));
    EXPECT_EQ(Reg(QStringLiteral("Gemeinsames"), QStringLiteral("DBDatei")).ToString(), Einstellungen.DBDatei);
    EXPECT_EQ(Reg(QStringLiteral("Guidora"), QStringLiteral("NochUnbenutzt")).Typ(), VarTyp::Boolean);
    EXPECT_FALSE(Reg(QStringLiteral("Guidora"), QStringLiteral("NochUnbenutzt")).ToBool());
    EXPECT_EQ(Reg(QStringLiteral("Nudgebell"), QStringLiteral("LiveUpdateIntervall")).ToLong(), 2);

    // Back from the file into a record reset to the defaults.
    Voreinstellungen();
    colSuchtexte.Clear();
    colSuchbegriffe.Clear();
    colSpezialButtons.Clear();
    colFinder.Clear();
    QDir().mkpath(ProgrammPath + QStringLiteral("Hyperlinks"));
    KonfigurationLaden();
    const Variant jetzt = AlsFeld(Einstellungen), vorher = AlsFeld(gespeichert);
    EXPECT_EQ(Einstellungen.ComputerNameBisher, GemeinsamesModul::GetBenutzername());  // the name at the save
    for (int i = ModulEinstellungsarray::ErsterIndex; i <= ModulEinstellungsarray::LetzterIndex; ++i) {
        if (i != 69) {
            EXPECT_TRUE(jetzt(i) == vorher(i)) << i << " " << jetzt(i).ToString().toStdString() << " / "
                                               << vorher(i).ToString().toStdString();
        }
    }
    EXPECT_EQ(Einstellungen.DruckRandLinks, 12.5f);
    EXPECT_EQ(colSuchtexte.Count(), 29);
    EXPECT_EQ(colSuchtexte(29), QStringLiteral("Suche 29"));
    ASSERT_EQ(colSuchbegriffe.Count(), 2);
    EXPECT_EQ(colSuchbegriffe(1).Suchfelder,
              QStringLiteral("Sendung,Originaltitel,Kategorietext,Kurzbeschreibung,Beschreibung,Regie,Darsteller,Bezeichnung"));
    EXPECT_TRUE(colSuchbegriffe(1).Favoritenliste);
    EXPECT_EQ(colSuchbegriffe(2).Suchfelder, QStringLiteral("Titel"));
    ASSERT_EQ(colSpezialButtons.Count(), 10);
    EXPECT_TRUE(colSpezialButtons(1).SystemButton);
    EXPECT_EQ(colSpezialButtons(10).Programmfunktion, QStringLiteral("start"));
    EXPECT_FALSE(colSpezialButtons(10).SystemButton);
    ASSERT_EQ(colFinder.Count(), 1);
    EXPECT_EQ(colFinder(1).SQLCode, QStringLiteral("Genre='Krimi'"));
}

TEST_F(KernTest, OhneEinstellungsdateiBleibenDieVorgabenUndDerErsteSpeicherLegtSieAn)
{
    ASSERT_FALSE(ModulEinstellungsarray::EinstellungsdateiVorhanden());
    KonfigurationLaden();
    EXPECT_TRUE(Einstellungen.TagesleisteMitHeuteBeginnen);
    EXPECT_EQ(Einstellungen.DBDatei, ProgrammPath + QStringLiteral("tvdaten.mdb"));
    EXPECT_FALSE(Einstellungen.NetzwerkDatenablage);
    KonfigurationSpeichern();
    const Variant feld = ModulEinstellungsarray::GetEinstellungsarray();
    EXPECT_EQ(feld(8).ToString(), QStringLiteral("quintaro5"));
    EXPECT_EQ(feld(110).ToLong(), 0);
    EXPECT_TRUE(feld(111).IstEmpty());
    EXPECT_TRUE(feld(115).IstEmpty());
}

TEST_F(KernTest, LadenPrueftUndRichtetEin)
{
    QDir().mkpath(ProgrammPath + QStringLiteral("Hyperlinks"));
    // An older file: no 130 to 140, two-row search terms, duplicate buttons and finders.
    Variant feld = ModulEinstellungsarray::NeuesEinstellungsarray();
    Einstellungen.InFeldSchreiben(feld);
    for (int i = 130; i <= 140; ++i)
        feld(i) = Variant();
    feld(21) = Variant(int16_t(1));
    feld(110) = Variant(int32_t(1));
    Variant begriffe = Variant::Array2(1, 2, 1, 1);
    begriffe(1, 1) = QStringLiteral("Tatort");
    begriffe(2, 1) = QString();
    feld(111) = begriffe;
    feld(112) = Variant(int32_t(3));
    Variant buttons = Variant::Array2(1, 4, 1, 3);
    const char* b[3][4] = {{"finder", "A", "t", " Tips "}, {"finder", "A", "t2", "x"}, {"download", "", "t3", "y"}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            buttons(k + 1, i + 1) = QString::fromUtf8(b[i][k]);
    feld(113) = buttons;
    feld(114) = Variant(int32_t(3));
    Variant finder = Variant::Array2(1, 3, 1, 3);
    for (int i = 1; i <= 3; ++i)
        finder(1, i) = QStringLiteral("N");
    feld(115) = finder;
    ModulEinstellungsarray::SetEinstellungsarray(feld);

    daten.Prompter().antworten = {Box::OK, Box::OK};
    KonfigurationLaden();
    EXPECT_EQ(Einstellungen.ZeitZone, 0);
    EXPECT_FALSE(Einstellungen.TagesleisteMitHeuteBeginnen);
    EXPECT_TRUE(Einstellungen.DoppelPunktimTitelRegelAnwenden);  // the default stays
    EXPECT_EQ(Einstellungen.StartWindowState, 0);
    ASSERT_EQ(colSuchbegriffe.Count(), 1);
    EXPECT_TRUE(colSuchbegriffe(1).Anzeigen);
    EXPECT_FALSE(colSuchbegriffe(1).Erinnerung);
    EXPECT_TRUE(colSuchbegriffe(1).Suchfelder.startsWith(QStringLiteral("Sendung,")));
    // The second "finderA" and the one equal to the built-in "download" are dropped.
    ASSERT_EQ(colSpezialButtons.Count(), 10);
    EXPECT_EQ(colSpezialButtons(10).Grafik, QStringLiteral("tipps"));
    EXPECT_EQ(daten.Prompter().gezeigt.size(), 2u);
    ASSERT_EQ(colFinder.Count(), 3);
    EXPECT_EQ(colFinder(2).Name, QStringLiteral("N2"));
    EXPECT_EQ(colFinder(3).Name, QStringLiteral("N3"));
}

TEST_F(KernTest, FehlendeDatenbankFragtNachDerLokalen)
{
    Variant feld = ModulEinstellungsarray::NeuesEinstellungsarray();
    Einstellungen.InFeldSchreiben(feld);
    feld(1) = QStringLiteral("/nirgends/tv.mdb");
    feld(6) = ProgrammPath;
    ModulEinstellungsarray::SetEinstellungsarray(feld);

    daten.Prompter().antworten = {Box::No};
    EXPECT_THROW(KonfigurationLaden(), ModulKonfiguration::SofortBeenden);
    ASSERT_EQ(daten.Prompter().gezeigt.size(), 1u);
    EXPECT_EQ(daten.Prompter().gezeigt[0].titel, QStringLiteral("Datenbankdatei"));
    EXPECT_TRUE(daten.Prompter().gezeigt[0].text.startsWith(QStringLiteral("Die Datenbankdatei \"/nirgends/tv.mdb\" kann nicht")));

    daten.Prompter().antworten = {Box::Yes};
    KonfigurationLaden();
    EXPECT_EQ(Einstellungen.DBDatei, ProgrammPath + QStringLiteral("tvdaten.mdb"));
}

TEST_F(KernTest, NetzwerkablageUndBildschirmbreite)
{
    struct Fall {
        const char* datei;  // "*": the database of the program folder
        bool netzwerk;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"*", false, "*tvdaten.mdb"},
        {"tvdaten.mdb", false, "*tvdaten.mdb"},
        {"daten.mdb", true, "*daten.mdb"},
    };
    for (const Fall& f : faelle) {
        Voreinstellungen();
        const QString datei = QString::fromUtf8(f.datei);
        Einstellungen.DBDatei = datei == QStringLiteral("*") ? ProgrammPath + QStringLiteral("tvdaten.mdb") : datei;
        KonfigurationLaden();
        EXPECT_EQ(Einstellungen.NetzwerkDatenablage, f.netzwerk) << f.datei;
        EXPECT_EQ(Einstellungen.DBDatei, QString::fromUtf8(f.ergebnis).replace(QStringLiteral("*"), ProgrammPath)) << f.datei;
    }
    // A database in another folder turns network storage on with its path.
    Voreinstellungen();
    Einstellungen.DBDatei = QStringLiteral("/srv/tv/tvdaten.mdb");
    KonfigurationLaden();
    EXPECT_TRUE(Einstellungen.NetzwerkDatenablage);
    EXPECT_EQ(Einstellungen.NetzwerkDatenbankPath, QStringLiteral("/srv/tv/tvdaten.mdb"));

    for (int breite : {800, 1024}) {
        Voreinstellungen();
        daten.Prompter().gezeigt.clear();
        ModulKonfiguration::BildschirmbreiteSetzen([breite] { return breite; });
        KonfigurationLaden();
        EXPECT_EQ(Einstellungen.GUIName, breite < 1024 ? QStringLiteral("quintaro4") : QStringLiteral("quintaro5"));
        EXPECT_EQ(daten.Prompter().gezeigt.size(), breite < 1024 ? 1u : 0u);
    }
}

TEST_F(KernTest, EinSpeichernDasScheitertWirdGemeldetUndLaesstDieDateiStehen)
{
    KonfigurationSpeichern();
    const QString datei = ProgrammPath + QStringLiteral("guidora.cfg");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray vorher = f.readAll();
    f.close();

    Einstellungen.StandardTerminVorlauf = 77;
    Plattform::SchreibschutzSimulieren(Plattform::Programmordner());
    // Without a user the error window writes to the log and standard error; the log is in
    // the folder that now refuses writes, so the message is read from standard error.
    Plattform::VersteckterLaufSetzen(true);
    testing::internal::CaptureStderr();
    const bool gespeichert = ModulKonfiguration::KonfigurationSpeichernGemeldet(QStringLiteral("Test"));
    const std::string gemeldet = testing::internal::GetCapturedStderr();
    Plattform::VersteckterLaufSetzen(false);
    Plattform::SchreibschutzSimulieren({});

    EXPECT_FALSE(gespeichert);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
    EXPECT_NE(gemeldet.find("Die Einstellungen konnten nicht gespeichert werden: "), std::string::npos) << gemeldet;
}
