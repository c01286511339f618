#include "TestHilfen.h"
#include "fixtures/Fernsehdaten.h"
#include "guidora/search/ModulFinderLauf.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulFinder.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

using Testdaten::Fernsehdaten;

struct FinderDaten : ::testing::Test {
    Fernsehdaten d;
    int32_t action = 0, film = 0, highlight = 0, gestern = 0;
    void SetUp() override
    {
        d.SenderAnlegen(QStringLiteral("ARD"), true, 1);
        d.SenderAnlegen(QStringLiteral("ZDF"), false, 0);
        action = d.SendungAnlegen(QStringLiteral("ARD"), d.Um(21, 0), d.Um(22, 0), QStringLiteral("Stirb langsam"),
                                  {{"Kategorietext", Variant(QStringLiteral("Action"))}});
        film = d.SendungAnlegen(QStringLiteral("ZDF"), d.Um(22, 0), d.Um(23, 30), QStringLiteral("Der Film"),
                                {{"Bewertung", Variant(int32_t(4))}, {"KzFilm", Variant(true)}});
        highlight = d.SendungAnlegen(QStringLiteral("ZDF"), d.Um(20, 45), d.Um(21, 30), QStringLiteral("Show"),
                                     {{"Bewertung", Variant(int32_t(6))}, {"KzFilm", Variant(false)}});
        gestern = d.SendungAnlegen(QStringLiteral("ARD"), d.Um(21, 0, -1), d.Um(22, 0, -1), QStringLiteral("Alt"),
                                   {{"Kategorietext", Variant(QStringLiteral("Action"))}});
    }
    QStringList Titel(QString sql)
    {
        EXPECT_TRUE(ModulFinderLauf::FinderSQLVorbereiten(sql, d.Heute()));
        Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(d.Db(), sql, 4, 256);
        QStringList t;
        for (; !rs.Eof(); rs.MoveNext())
            t << rs.Fields(QStringLiteral("Titel")).Value().ToString();
        return t;
    }
};

QString Zeilen(std::initializer_list<const char*> zeilen)
{
    QString t;
    for (const char* z : zeilen)
        t += QString::fromUtf8(z) + QStringLiteral("\r\n");
    return t;
}

TEST(StandardFinder, TexteUndSchluessel)
{
    const FinderListe f = ModulFinder::StandardFinderAnlegen();
    struct Soll {
        const char* name;
        const char* beschreibung;
        QString sql;
    };
    const Soll soll[] = {
        {"Action-Finder", "sucht Sendungen mit actionreichem Inhalt",
         Zeilen({"Select * from FinderBasis", "Where Beginn>=Date()", "and   ( Kategorietext='Action'",
                 "        or Kategorietext='Actionserie'", "        or Bewertungen like '*Action=2*'",
                 "        or Bewertungen like '*Action=3*' )", "Order by Beginn"})},
        {"Comedy-Finder", "sucht Sendungen mit humorvollem Inhalt",
         Zeilen({"Select * from FinderBasis", "Where Beginn>=Date()", "and ( Bewertungen like '*Spaß=2*'",
                 "      or Bewertungen like '*Spaß=3*'", "      or Kategorietext='Unterhaltendes'",
                 "      or Kategorietext='Humor'", "      or Kategorietext='Komödie'", "      or Kategorietext='Comedy' )",
                 "Order by Beginn"})},
        {"Erotik-Finder", "sucht Sendungen mit erotischem Inhalt",
         Zeilen({"Select * from FinderBasis", "Where Beginn>=Date()", "and ( Kategorietext='Erotik'",
                 "      or Bewertungen like '*Erotik=2*'", "      or Bewertungen like '*Erotik=3*'",
                 "      or Genre like 'Erotik*'", "      )", "Order by Beginn"})},
        {"Sci-Fi-Finder", "sucht Sendungen der Kategorie \"Science-fiction\"",
         Zeilen({"Select * from FinderBasis", "Where Beginn>=Date()", "and (Kategorietext like '*Science*fiction*'",
                 "     or Kategorietext = 'SF'", "     or Genre like '*Science*fiction*')", "Order by Beginn"})},
        {"Übersicht1-Finder", "Spielfilme",
         Zeilen({"Select * from Sendungen", "Where Bewertung in (3,4,5)", "and KzFilm=true",
                 "and Beginn>=dateadd('h',-1,dateanz()+time())", "and Beginn<=dateadd('h',+1,dateanz()+1)",
                 "Order by Beginn;"})},
        {"Übersicht2-Finder", "Weitere TV-Highlights",
         Zeilen({"Select * from Sendungen", "Where Bewertung=6", "and KzFilm=false",
                 "and Beginn>=dateadd('h',-1,dateanz()+time())", "and Beginn<=dateadd('h',+1,dateanz()+1)",
                 "Order by Beginn;"})},
    };
    ASSERT_EQ(f.Count(), 6);
    for (int i = 1; i <= 6; ++i) {
        const Soll& s = soll[i - 1];
        EXPECT_EQ(f(i).Name, QString::fromUtf8(s.name));
        EXPECT_EQ(f(i).Beschreibung, QString::fromUtf8(s.beschreibung));
        EXPECT_EQ(f(i).SQLCode, s.sql) << s.name;
        // Keyed by name, so a later unique-name check sees them.
        EXPECT_EQ(f.Schluessel(i), QString::fromUtf8(s.name));
    }
    FinderListe uebersicht;
    ModulFinder::Uebersicht1FinderAnlegen(uebersicht);
    EXPECT_EQ(FehlernummerVon([&] { ModulFinder::Uebersicht1FinderAnlegen(uebersicht); }), 457);  // no look before adding
}

TEST_F(FinderDaten, StandardFinderLaufen)
{
    const auto sendung = [&](const char* titel, const char* spalte, const char* wert, const char* sender = "ARD") {
        d.SendungAnlegen(QString::fromUtf8(sender), d.Um(18, 0, 1), d.Um(19, 0, 1), QString::fromUtf8(titel),
                         {{spalte, Variant(QString::fromUtf8(wert))}});
    };
    sendung("Serie", "Kategorietext", "Actionserie");
    sendung("Wertung", "Bewertungen", "Spannung=1;Action=3;Spaß=2");
    sendung("Schwach", "Bewertungen", "Action=1");
    sendung("NurGenre", "Genre", "Action");  // the genre alone is no action finder hit
    sendung("Lustig", "Kategorietext", "Komödie");
    sendung("Unterhaltung", "Kategorietext", "Unterhaltendes");
    sendung("Erotisch", "Genre", "Erotikfilm");
    sendung("Soft", "Genre", "Softerotik");  // the pattern has no leading wildcard
    sendung("Raumschiff", "Kategorietext", "SF");
    sendung("Zukunft", "Genre", "Science-Fiction");
    sendung("Anderswo", "Kategorietext", "SF", "ZDF");  // not a favourite channel
    const FinderListe f = ModulFinder::StandardFinderAnlegen();
    const QStringList soll[] = {
        {QStringLiteral("Stirb langsam"), QStringLiteral("Serie"), QStringLiteral("Wertung")},
        {QStringLiteral("Wertung"), QStringLiteral("Lustig"), QStringLiteral("Unterhaltung")},
        {QStringLiteral("Erotisch")},
        {QStringLiteral("Raumschiff"), QStringLiteral("Zukunft")},
    };
    for (int i = 1; i <= 4; ++i) {
        QStringList ist = Titel(f(i).SQLCode);
        QStringList erwartet = soll[i - 1];
        ist.sort();
        erwartet.sort();
        EXPECT_EQ(ist, erwartet) << f(i).Name.toStdString();
    }
    // The overview finders read every channel around the shown day's evening.
    EXPECT_EQ(Titel(f(5).SQLCode), QStringList{QStringLiteral("Der Film")});
    EXPECT_EQ(Titel(f(6).SQLCode), QStringList{QStringLiteral("Show")});
}

TEST_F(FinderDaten, ZaehlenUndFeindlichesSQL)
{
    EXPECT_EQ(ModulFinderLauf::SQLZaehlen(QStringLiteral("Select * from Sendungen;")).Anzahl, 4);
    EXPECT_EQ(ModulFinderLauf::SQLZaehlen(QStringLiteral("Select * from Sendungen where Titel='x'")).Anzahl, 0);
    for (const char* boese : {"Delete from Sendungen", "Select * from Sendungen; Delete from Sendungen",
                              "Drop table Sendungen", "Update Sendungen set Titel='x'", "Select * from Nirgends"}) {
        const auto z = ModulFinderLauf::SQLZaehlen(QString::fromUtf8(boese));
        EXPECT_EQ(z.Anzahl, -1) << boese;
        EXPECT_TRUE(z.Grund.startsWith(QLatin1Char('('))) << boese;
    }
    EXPECT_EQ(d.Anzahl(QStringLiteral("Sendungen")), 4);
    EXPECT_EQ(d.Wert(QStringLiteral("Select count(*) from Sendungen where Titel='x'")).ToLong(), 0);
}

TEST_F(FinderDaten, TestenMeldungen)
{
    struct Fall {
        const char* sql;
        long anzahl;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"Select * from FinderBasis where {HIER eigene Bedingung}", -2, "noch nicht vollständig"},
        {"\r\nSelect * from Sendungen", -2, "nicht um eine \"Select\"-Anweisung"},
        {"   SELECT * from Sendungen where Pos=-1", 0, "keine passenden Datensätze"},
        {"Select * from Sendungen where Titel='Show'", 1, "Es wurde 1 Sendung gefunden."},
        {"Select * from Sendungen where Beginn>=DateAnz()", 3, "Es wurden 3 Sendungen gefunden."},
        {"Select * from Sendungen where Titel=='", -1, "abgewiesen:\r\n\r\n("},
    };
    for (const Fall& f : faelle) {
        d.Prompter().gezeigt.clear();
        EXPECT_EQ(ModulFinderLauf::SQLTesten(QString::fromUtf8(f.sql), d.Heute()), f.anzahl) << f.sql;
        ASSERT_EQ(d.Prompter().gezeigt.size(), 1u) << f.sql;
        EXPECT_TRUE(d.Prompter().gezeigt[0].text.contains(QString::fromUtf8(f.meldung))) << d.Prompter().gezeigt[0].text.toStdString();
    }
}

TEST_F(FinderDaten, Platzhalter)
{
    // The answer goes in as a quoted literal; an empty answer stops the run.
    d.Prompter().eingaben = {QStringLiteral("Stirb langsam")};
    EXPECT_EQ(Titel(QStringLiteral("Select * from Sendungen where Titel=[Welcher Titel?]")),
              QStringList{QStringLiteral("Stirb langsam")});
    d.Prompter().eingaben = {QString()};
    QString sql = QStringLiteral("Select * from Sendungen where Titel=[Titel] and Beginn>=DateAnz()");
    EXPECT_FALSE(ModulFinderLauf::FinderSQLVorbereiten(sql, d.Heute()));
    EXPECT_TRUE(sql.contains(QStringLiteral("DateAnz()")));
    EXPECT_EQ(ModulFinderLauf::DateAnzErsetzen(QStringLiteral("a dateanz() b DATEANZ()"), d.Heute()),
              QStringLiteral("a #3/2/2014# b #3/2/2014#"));
}

TEST(FinderTexte, VorlageUndReparaturen)
{
    EXPECT_EQ(ModulFinderLauf::FinderVorlage(),
              QStringLiteral("Select * from FinderBasis \r\nWhere Beginn>=Date()\r\nand (\r\n     {hier eigene Bedingung}\r\n    )\r\nOrder by Beginn;\r\n"));
    EXPECT_EQ(ModulFinderLauf::QuelleReparieren(QStringLiteral("select * FROM tvdaten where x")),
              QStringLiteral("Select * from FinderBasis where x"));
    EXPECT_EQ(ModulFinderLauf::SortierungReparieren(QStringLiteral("x Order by Datum,Uhrzeit,Sendersorter")),
              QStringLiteral("x Order by Datum,Uhrzeit"));
}

}
