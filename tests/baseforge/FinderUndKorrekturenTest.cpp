#include "shared/TestOrdner.h"
#include "baseforge/ModulFehlerbox.h"
#include "baseforge/ModulKorrekturen.h"
#include "baseforge/ModulRegistrierschluessel.h"
#include "listfetch/ModulTextZeile2Collection.h"
#include "platform/core/Prompter.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulFinder.h"
#include "shared/ModulRegistrierung.h"
#include <gtest/gtest.h>

using namespace ModulRegistrierung;
using namespace ModulKorrekturen;

namespace {

QString Zeilen(std::initializer_list<const char*> zeilen, bool crlfAmEnde = true)
{
    QStringList z;
    for (const char* s : zeilen)
        z << QString::fromUtf8(s);
    return z.join(QStringLiteral("\r\n")) + (crlfAmEnde ? QStringLiteral("\r\n") : QString());
}

TEST(Aufteilen, ListenupdateVariante)
{
    struct {
        const char* text;
        const char* trenner;
        QStringList stuecke;
    } const faelle[] = {
        {"", ";", {""}},
        {"   ", ";", {""}},
        {"ARD;ZDF;RTL", ";", {"ARD", "ZDF", "RTL"}},
        {" ARD ; ZDF ;", ";", {"ARD", "ZDF", ""}},
        {"a;;b", ";", {"a", "", "b"}},
        {"Krimi, krimi ,Western,TV", ",", {"Krimi", "krimi", "Western", "TV"}},
        {"\"Krimi, Thriller\",Western", ",", {"Krimi, Thriller", "Western"}},
        {"-\"x\",y", ",", {"-\"x\"", "y"}},
    };
    for (const auto& f : faelle) {
        QString text = QString::fromUtf8(f.text);
        const TextListe liste =
            ModulTextZeile2Collection::TextZeile2Collection(text, QString::fromLatin1(f.trenner), {}, true, true, false);
        QStringList ist;
        for (const QString& s : liste)
            ist << s;
        EXPECT_EQ(ist, f.stuecke) << f.text;
        EXPECT_EQ(text, QString::fromUtf8(f.text).trimmed()) << "trimmed in place";
    }
}

TEST(Finder, StandardfinderInReihenfolge)
{
    const FinderListe finder = ModulFinder::StandardFinderAnlegen();
    ASSERT_EQ(finder.Count(), 6);
    const char* namen[] = {"Action-Finder", "Comedy-Finder", "Erotik-Finder", "Sci-Fi-Finder", "Übersicht1-Finder",
                           "Übersicht2-Finder"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(finder(i).Name, QString::fromUtf8(namen[i - 1]));
        EXPECT_TRUE(finder(i).SQLCode.startsWith("Select * from FinderBasis\r\nWhere Beginn>=Date()\r\n"));
        EXPECT_TRUE(finder(i).SQLCode.endsWith("\r\nOrder by Beginn\r\n"));
        // A second run's rewrites leave the new texts as they are.
        EXPECT_EQ(ModulKorrekturen::FindertextKorrigieren(finder(i).Name, finder(i).SQLCode), finder(i).SQLCode);
    }
    EXPECT_EQ(finder(4).Beschreibung, QStringLiteral("sucht Sendungen der Kategorie \"Science-fiction\""));
    EXPECT_EQ(finder(5).Name, QStringLiteral("Übersicht1-Finder"));
    EXPECT_EQ(finder(5).Beschreibung, QStringLiteral("Spielfilme"));
    EXPECT_EQ(finder(5).SQLCode, Zeilen({"Select * from Sendungen", "Where Bewertung in (3,4,5)", "and KzFilm=true",
                                         "and Beginn>=dateadd('h',-1,dateanz()+time())",
                                         "and Beginn<=dateadd('h',+1,dateanz()+1)", "Order by Beginn;"}));
    EXPECT_EQ(finder(6).Beschreibung, QStringLiteral("Weitere TV-Highlights"));
    EXPECT_TRUE(finder(6).SQLCode.contains("\r\nWhere Bewertung=6\r\nand KzFilm=false\r\n"));
}

TEST(Finder, TexteDerAltenTabelle)
{
    struct {
        const char* name;
        QString alt;
        QString neu;
    } const faelle[] = {
        {"Mein Finder", Zeilen({"Select * from TVDaten", "Where Datum>=Date()", "Order by Datum,Uhrzeit"}),
         Zeilen({"Select * from FinderBasis", "Where Beginn>=Date()", "Order by Beginn"})},
        {"X", Zeilen({"Select Sendung from tvdaten", "Where Datum >= Date()"}), Zeilen({"Select Sendung from tvdaten", "Where Datum >= Date()"})},
        {"Übersicht1-Finder", Zeilen({"Select * from TVDaten", "Where Interessant=3"}), ModulFinder::UebersichtSQL(1, false)},
        {"Übersicht2-Finder", QStringLiteral("Select * from TVDaten"), ModulFinder::UebersichtSQL(2, false)},
        {"ÜBERSICHT1-FINDER", Zeilen({"Select * from TVDaten", "Where Datum>=Date()"}),
         Zeilen({"Select * from FinderBasis", "Where Beginn>=Date()"})},
        {"Y", Zeilen({"Select * from FinderBasis", "Where Beginn>=Date()"}), Zeilen({"Select * from FinderBasis", "Where Beginn>=Date()"})},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FindertextAnpassen(QString::fromUtf8(f.name), f.alt), f.neu) << f.name;
}

TEST(Finder, KorrigierteWorte)
{
    struct {
        const char* name;
        const char* alt;
        QString neu;
    } const faelle[] = {
        {"A", "Where Bewertungen like '*THRILL=3*'", "Where Bewertungen like '*Spannung=3*'"},
        {"A", "Where Bewertungen like '*humor=2*'", "Where Bewertungen like '*Spaß=2*'"},
        {"A", "Order by Datum,Sendersorter, Titel", "Order by Datum, Titel"},
        {"A", "Order by Sendersorter, Titel", "Order by  Titel"},
        {"A", "Order by Datum, Sendersorter", "Order by Datum"},
        {"sci-fi-finder", "Where Kategorietext='SF'", "Where Kategorietext='SF'"},
        {"Sci-Fi-Finder", "Where GENRE LIKE '*Sci*'", "Where GENRE LIKE '*Sci*'"},
        {"Sci-Fi-Finder", "Where Kategorietext='SF'", SciFiFindertext()},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FindertextKorrigieren(QString::fromUtf8(f.name), QString::fromUtf8(f.alt)), f.neu) << f.alt;
}

TEST(Versionen, VorFuenfhundert)
{
    for (const char* v : {"", "4", "5", "499", "1000"})
        EXPECT_TRUE(VorVersion500(QString::fromLatin1(v))) << v;
    for (const char* v : {"500", "504", "530", "6"})
        EXPECT_FALSE(VorVersion500(QString::fromLatin1(v))) << v;
}

class Korrekturen : public MitProgrammordner {
protected:
    void SetUp() override
    {
        MitProgrammordner::SetUp();
        prompter = std::make_shared<SkriptPrompter>();
        Plattform::PrompterSetzen(prompter);
        for (const QString& k : {Schluessel::Gemeinsames, Schluessel::Guidora, Schluessel::FreshKick})
            RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, k, QStringLiteral("Anwendungsdaten"));
    }
    void TearDown() override
    {
        Plattform::PrompterSetzen(nullptr);
        MitProgrammordner::TearDown();
    }
    static Variant Lesen(const QString& k, const QString& n)
    {
        Variant v;
        RegWertLesen(HKEY_LOCAL_MACHINE, k, n, v);
        return v;
    }
    std::shared_ptr<SkriptPrompter> prompter;
};

TEST_F(Korrekturen, RegistryWerte)
{
    RegWertSchreiben(HKEY_LOCAL_MACHINE, Schluessel::Gemeinsames, "DownloadVerfahren", QStringLiteral("MSINET"));
    RegWertSchreiben(HKEY_LOCAL_MACHINE, Schluessel::FreshKick, "EinwahlArt", Variant::Long(1));
    RegWertSchreiben(HKEY_LOCAL_MACHINE, Schluessel::Guidora, "OutlookTerminInhalt", QStringLiteral("Code sv:[Showview]"));
    RegWertSchreiben(HKEY_LOCAL_MACHINE, Schluessel::Gemeinsames, "SenderSortierreihenfolge", QStringLiteral("ARD;rtl2;ZDF"));
    RegistryKorrigieren(QStringLiteral("530"));
    SenderreihenfolgeKorrigieren();
    EXPECT_EQ(Lesen(Schluessel::Gemeinsames, "DownloadVerfahren").ToString(), QStringLiteral("MSINET"));
    EXPECT_EQ(Lesen(Schluessel::FreshKick, "EinwahlArt").ToLong(), 0);
    EXPECT_EQ(Lesen(Schluessel::Guidora, "OutlookTerminInhalt").ToString(), QStringLiteral("Code [Showview]"));
    EXPECT_EQ(Lesen(Schluessel::Gemeinsames, "SenderSortierreihenfolge").ToString(), QStringLiteral("ARD;RTL II;ZDF"));
    EXPECT_TRUE(Lesen(Schluessel::FreshKick, "DownloadAlleFilme").IstEmpty()) << "530 writes no legacy values";

    // A "1" stored as text by an older version is corrected too; other values stay.
    for (const auto& [alt, neu] : std::vector<std::pair<Variant, long>>{{QStringLiteral("1"), 0}, {QStringLiteral("2"), 2}}) {
        RegWertSchreiben(HKEY_LOCAL_MACHINE, Schluessel::FreshKick, "EinwahlArt", alt);
        RegistryKorrigieren(QStringLiteral("530"));
        EXPECT_EQ(Lesen(Schluessel::FreshKick, "EinwahlArt").ToLong(), neu) << alt.ToString().toStdString();
    }

    RegWertSchreiben(HKEY_LOCAL_MACHINE, Schluessel::Gemeinsames, "DownloadVerfahren", QStringLiteral("msinet"));
    RegistryKorrigieren(QString());
    EXPECT_EQ(Lesen(Schluessel::Gemeinsames, "DownloadVerfahren").ToString(), QStringLiteral("direkt"));
    EXPECT_TRUE(Lesen(Schluessel::FreshKick, "DownloadAlleFilme").ToBool());
    EXPECT_FALSE(Lesen(Schluessel::FreshKick, "DownloadTopSendungen").ToBool());
    EXPECT_TRUE(prompter->gezeigt.empty());
}

TEST_F(Korrekturen, StandardfinderUndVersion504)
{
    FinderAnlegen(QString());
    EXPECT_EQ(Lesen(Schluessel::Finder, "Finder").ToLong(), 6);
    EXPECT_EQ(Lesen(Schluessel::Finder, "Name5").ToString(), QStringLiteral("Übersicht1-Finder"));
    RegWertSchreiben(HKEY_LOCAL_MACHINE, Schluessel::Finder, "Name5", QStringLiteral("ÜBERSICHT1-FINDER"));
    RegWertSchreiben(HKEY_LOCAL_MACHINE, Schluessel::Finder, "SQLCode5", QStringLiteral("eigener Text"));
    FinderAnlegen(QStringLiteral("530"));
    EXPECT_EQ(Lesen(Schluessel::Finder, "SQLCode5").ToString(), QStringLiteral("eigener Text")) << "finders exist";
    FinderAnlegen(QStringLiteral("504"));
    EXPECT_EQ(Lesen(Schluessel::Finder, "SQLCode5").ToString(), ModulFinder::UebersichtSQL(1));
    EXPECT_EQ(Lesen(Schluessel::Finder, "Name5").ToString(), QStringLiteral("ÜBERSICHT1-FINDER"));
}

TEST_F(Korrekturen, UebersichtImEinstellungsarrayNurBeiGenauemAltenText)
{
    Variant feld = ModulEinstellungsarray::NeuesEinstellungsarray();
    Variant tabelle = Variant::Array2(1, 3, 1, 3);
    const QString alt1 = ModulFinder::UebersichtSQL(1, false);
    const QString alt2 = ModulFinder::UebersichtSQL(2, false);
    const QString werte[3][3] = {{"Übersicht1-Finder", "", alt1},
                                 {"Übersicht2-Finder", "", alt2.left(alt2.size() - 2)},
                                 {"Übersicht2-Finder", "", alt2}};
    for (int i = 1; i <= 3; ++i)
        for (int f = 1; f <= 3; ++f)
            tabelle(f, i) = werte[i - 1][f - 1];
    feld(114) = Variant::Long(3);
    feld(115) = tabelle;
    ModulEinstellungsarray::SetEinstellungsarray(feld);
    UebersichtFinderAktualisieren();
    const Variant neu = ModulEinstellungsarray::GetEinstellung(115);
    EXPECT_EQ(neu(3, 1).ToString(), ModulFinder::UebersichtSQL(1));
    EXPECT_EQ(neu(3, 2).ToString(), alt2.left(alt2.size() - 2)) << "without the final CR LF it stays";
    EXPECT_EQ(neu(3, 3).ToString(), ModulFinder::UebersichtSQL(2));
}

TEST_F(Korrekturen, FehlerboxWiederholenIgnorierenAbbrechen)
{
    int versuche = 0;
    auto scheitertEinmal = [&] {
        if (++versuche == 1)
            throw Laufzeitfehler(3078, QStringLiteral("Tabelle fehlt"));
    };
    prompter->antworten = {Box::Retry};
    EXPECT_TRUE(ModulFehlerbox::Anweisung(scheitertEinmal));
    EXPECT_EQ(versuche, 2) << "Retry runs the same statement again";
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_EQ(prompter->gezeigt[0].text, QStringLiteral("(3078) Tabelle fehlt"));
    EXPECT_EQ(prompter->gezeigt[0].titel, QStringLiteral("Fehler"));
    EXPECT_EQ(prompter->gezeigt[0].stil, Box::AbortRetryIgnore | Box::Critical | Box::DefaultButton2);

    int danach = 0;
    prompter->antworten = {Box::Ignore};
    EXPECT_FALSE(ModulFehlerbox::Anweisung([] { throw Laufzeitfehler(1, QStringLiteral("x")); }));
    ModulFehlerbox::Anweisung([&] { ++danach; });
    EXPECT_EQ(danach, 1) << "Ignore goes on with the next statement";

    prompter->antworten = {Box::Abort};
    EXPECT_THROW(ModulFehlerbox::Anweisung([] { throw Laufzeitfehler(1, QStringLiteral("x")); }), ModulFehlerbox::Abbruch);
}

}
