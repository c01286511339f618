// Queries the programs run, on the small fixture.
#include "JetFixture.h"

using namespace JetTest;

namespace {

struct Fall {
    const char* name;
    QString jet;
    int spalten;
    QStringList erwartet;
};

const QString Laufend = QStringLiteral(
    " Select * from Sendungen Where Senderkennung in('ARD','zdf')  and  Beginn<=#3/2/2014 20:30:00#"
    "  and  Ende>#3/2/2014 20:30:00# Order by Senderkennung,Beginn");

QString Naechste(const char* vergleich)
{
    return QStringLiteral(
               " Select * from Sendungen inner join [            Select Sendungen.SenderKennung as MinSender,"
               " Min(Beginn) AS MinDatumUhrzeit            from Sendungen inner join Sender on Sendungen.SenderKennung ="
               " Sender.SenderKennung            Where Beginn%1#3/2/2014 20:15:00#             and  Beginn<=#3/4/2014#"
               "            and Sender.Favorit=true            group by Sendungen.SenderKennung            ]. as t1"
               " on  Sendungen.SenderKennung = t1.MinSender and Sendungen.Beginn = t1.MinDatumUhrzeit"
               " Where Sendungen.Beginn>=#2/28/2014# and Sendungen.Beginn<=#3/4/2014# Order by SenderKennung,Sendungen.Beginn;")
        .arg(QLatin1String(vergleich));
}

TEST_F(Datenbank, AbfragenDerProgrammeLiefernDieErwartetenZeilen)
{
    const Fall faelle[] = {
        {"laufende Sendungen je Sender", Laufend, 1, {"2", "3"}},
        {"naechste ab dem Zeitpunkt (abgeleitete Tabelle in Klammern)", Naechste(">="), 1, {"2", "3"}},
        {"naechste nach dem Zeitpunkt", Naechste(">"), 1, {"6"}},
        {"Abendtipp: Filme zuerst, Dauer als Text",
         " Select Sendungen.*  from Sendungen inner join Sender on Sendungen.SenderKennung = Sender.SenderKennung"
         " Where Beginn>=#3/2/2014 21:00:00# and   Beginn<=#3/2/2014 23:59:59# and   Ende<#3/3/2014 02:00:00#"
         " and Sender.Favorit=true Order by Sendungen.SenderKennung,Sendungen.KzFilm asc,Sendungen.Dauer;",
         1,
         {"4", "6"}},
        {"Serien-Maximum der Markierungen",
         " Select Sendung,Max(Datum+Uhrzeit) as MaxDatumUhrzeit From Markierungen Where User='pc1'"
         "  and  Optionen Like '*Wiederkehrend=1*' Group by Sendung",
         -1,
         {"Tatort: Die Spur|41700.84375"}},
        {"Markierung zum Zeitpunkt: Datum+Uhrzeit gleich Literal",
         " Select ID From Markierungen Where User='PC1' and Sendung='tatort: die spur'"
         " and Datum+Uhrzeit=#3/2/2014 20:15:00# and Optionen Like '*Wiederkehrend=1*'",
         -1,
         {"1", "3"}},
        {"Zwillinge ohne Sendung",
         " Select User,Sendung,Senderkennung,Datum,Uhrzeit,Dauer,Favorit,Erinnerung from Markierungen"
         " group by User,Sendung,Senderkennung,Datum,Uhrzeit,Dauer,Favorit,Erinnerung having min(pos) = 0 and max(pos)<>0",
         2,
         {"PC1|Tatort: Die Spur"}},
        {"weiteste Sendung zuerst (Uhr 20:30)",
         "Select * from Sendungen Where Pos in (1,3,4) Order by abs(Datediff('n',Beginn,date()+time())) desc;", 1,
         {"4", "1", "3"}},
        {"Zeitfenster mit Format",
         " Select Sendungen.* from Sendungen Inner Join Sender on Sendungen.SenderKennung = Sender.SenderKennung "
         " Where Format(Beginn,'YYYYMMDD')='20140302'  and (Format(Beginn,'HHNNSS')='201500' or"
         " (Format(Beginn,'HHNNSS')>='201000' and Val(Dauer)>5)) and Format(Beginn,'HHNNSS')<='220000'  Order by Pos",
         1,
         {"2", "3", "4", "5", "6"}},
        {"Kategorie: Stichwort als ganzer Eintrag, ohne Gross/klein",
         "Select * from Sendungen Where Beginn>=date() and (','+Keywords+',' like '*,krimi,*') Order by Beginn;", 1,
         {"2", "5", "4"}},
        {"Like ohne Gross/klein; ein Umlaut ist nicht sein Grundbuchstabe",
         "Select Pos from Sendungen Where Titel like '*ÄRGER*' order by Pos", -1, {"3"}},
        {"Volltextsuche: ein Null-Feld trifft weder das Wort noch seine Verneinung",
         "Select Pos from Sendungen Where ((Titel+' '+Regie like '*zufall*' )) or ((Titel+' '+Regie not like '*zufall*' )"
         " and Pos=4)",
         -1,
         {}},
        {"Senderliste in Programmreihenfolge",
         "Select SenderKennung from Sender Order by Favorit*10000000+SortNr*10000+SortNrVelmora", -1,
         {"ARD", "ZDF", "RTL", "SPIEGEL TV XXP DIGITAL"}},
        {"Sender ohne Gross/klein gefunden", "Select * from Sender Where Senderkennung='Spiegel TV XXP Digital'", 2,
         {"4|SPIEGEL TV XXP DIGITAL"}},
        {"Top n mit Verbund und Details",
         " Select Top 2 Sendungen.*,SendungenDetails.Darsteller,SendungenDetails.Beschreibung,SendungenDetails.HTMLSeite"
         " from (Sendungen Inner Join Sender On Sendungen.SenderKennung = Sender.SenderKennung) Inner Join SendungenDetails"
         " On Sendungen.Pos = SendungenDetails.Pos Where Sendungen.Titel like '*e*' and Sender.Favorit=true "
         " Order by Sendungen.Beginn,Sender.SortNr;",
         1,
         {"1", "2"}},
        {"Distinct Titel sortiert (deutsche Reihenfolge)",
         " Select Distinct Sendungen.Titel from (Sendungen Inner Join Sender On Sendungen.SenderKennung ="
         " Sender.SenderKennung) Inner Join SendungenDetails On Sendungen.Pos = SendungenDetails.Pos"
         " Where Sender.Favorit=true  Order by Sendungen.Titel;",
         -1,
         {"Ärger im Revier", "Tagesschau", "Tatort: Die Spur"}},
        {"Gruppen", "Select Bezeichnung from Sender Group by Bezeichnung Order by Bezeichnung asc;", -1,
         {"Das Erste", "RTL", "Spiegel TV XXP Digital", "ZDF"}},
        {"Anzahl", "Select count(*) from Keywords", -1, {"0"}},
        {"Top n Prozent, aufgerundet", "Select Top 40 Percent Pos from Sendungen Where Pos>1 order by Pos desc", -1,
         {"6", "5"}},
        {"Volltextsuche: Wort als ganzes Wort",
         "Select Pos from Sendungen Where ((Titel+' '+Regie like '* die *' or Titel+' '+Regie like 'die *' or "
         "Titel+' '+Regie like '* die' or Titel+' '+Regie like 'die' )) and (Titel+' '+Regie not like '*'+chr(124)+'*' )",
         -1,
         {"2"}},
        {"Tagesumfang mit DistinctRow und Date()", "Select DistinctRow Pos from Sendungen Where Beginn<Date()+1 and Pos<3",
         -1, {"1", "2"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Zeilen(f.jet, f.spalten), f.erwartet) << f.name << "\n" << f.jet.toStdString();
}

TEST_F(Datenbank, GespeicherteAbfrageAlsSichtMitDatumsfunktionen)
{
    const QString finderBasis = QStringLiteral(
        " SELECT Sendungen.*, SendungenDetails.Darsteller, SendungenDetails.Beschreibung, SendungenDetails.HtmlSeite,"
        " Sender.SortNr, Sender.Favorit, Sender.SortNr as SenderSortNr, Sender.Favorit as SenderFavorit,"
        " Sender.Bezeichnung AS SenderBezeichnung, Sender.BezeichnungKurz AS SenderKurzBezeichnung,"
        " DateSerial(Year(Sendungen.Beginn),Month(Sendungen.Beginn),Day(Sendungen.Beginn)) as Datum,"
        "TimeSerial(Hour(Sendungen.Beginn),Minute(Sendungen.Beginn),0) as Uhrzeit,Sendungen.Titel AS Sendung,"
        " SendungenDetails.HtmlSeite AS HyperLinkZielseite,Sendungen.Bewertung AS Interessant,Sendungen.KzFilm AS Film"
        " FROM (Sendungen LEFT JOIN SendungenDetails ON Sendungen.Pos = SendungenDetails.Pos) LEFT JOIN Sender ON"
        " Sendungen.SenderKennung = Sender.SenderKennung WHERE Sender.Favorit=True;");
    Roh(QStringLiteral("CREATE VIEW FinderBasis AS ") + Jet::Uebersetzen(finderBasis));
    Roh(QStringLiteral("CREATE VIEW Favoritensender AS ") +
        Jet::Uebersetzen(QStringLiteral("SELECT Sender.SenderKennung, Sender.SortNr AS SenderSortierung FROM Sender "
                                        "WHERE Sender.Favorit=True;")));
    // A finder text of the users, with the shown day put in.
    EXPECT_EQ(Zeilen(QStringLiteral("Select * from FinderBasis\r\nWhere Beginn>=Date()\r\n"
                                    "and (Sendung like '*Science*fiction*' or Datum+Uhrzeit=#3/2/2014 20:15:00#)\r\n"
                                    "Order by Beginn, Pos"),
                     1),
              QStringList({"2", "3"}));
    EXPECT_EQ(Zeilen(QStringLiteral("Select Sendung, Film, HyperLinkZielseite from FinderBasis where Interessant=3")),
              QStringList({"Ärger im Revier|-1|c.html"}));
    EXPECT_EQ(Zeilen(QStringLiteral("select * from Favoritensender order by SenderSortierung")),
              QStringList({"ARD|1", "ZDF|2"}));
}

TEST_F(Datenbank, UebersichtsFinderMitAnzeigetagUndUhr)
{
    Jet::AnzeigeDatumSetzen(Plattform::DateSerial(2014, 3, 2));
    Plattform::UhrFestsetzen(Plattform::DateSerial(2014, 3, 5) + Plattform::TimeSerial(21, 10, 0));
    const QString finder = QStringLiteral("Select * from Sendungen\r\nWhere Bewertung in (3,4,5)\r\nand KzFilm=true\r\n"
                                          "and Beginn>=dateadd('h',-1,dateanz()+time())\r\n"
                                          "and Beginn<=dateadd('h',+1,dateanz()+1)\r\nOrder by Beginn;\r\n");
    EXPECT_EQ(Zeilen(finder, 1), QStringList({"3"}));
    // The same text again: taken from the cache, but the clock is read anew.
    Plattform::UhrFestsetzen(Plattform::DateSerial(2014, 3, 5) + Plattform::TimeSerial(22, 0, 0));
    EXPECT_EQ(Zeilen(finder, 1), QStringList());
    Jet::AnzeigeDatumSetzen(-1);
    EXPECT_EQ(Ausdruck(QStringLiteral("dateanz()=Date()")), QStringLiteral("-1"));
}

TEST_F(Datenbank, DeklarierteParameterWerdenGebunden)
{
    const QString jet = QStringLiteral("PARAMETERS [Ab Tag] DateTime, Kanal Text(50); Select Pos from Sendungen "
                                       "Where Beginn>=[Ab Tag] and SenderKennung=kanal and Titel like '*e*' order by Pos");
    EXPECT_EQ(Jet::Parameter(jet), QStringList({"Ab Tag", "Kanal"}));
    const QByteArray sql = Jet::Uebersetzen(jet).toUtf8();
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr), SQLITE_OK) << sql.constData();
    sqlite3_bind_double(st, 1, Plattform::DateSerial(2014, 3, 2) + Plattform::TimeSerial(20, 15, 0));
    sqlite3_bind_text(st, 2, "zdf", -1, SQLITE_STATIC);
    QStringList pos;
    while (sqlite3_step(st) == SQLITE_ROW)
        pos << Wert(st, 0);
    sqlite3_finalize(st);
    EXPECT_EQ(pos, QStringList({"3", "4"}));
    EXPECT_TRUE(Jet::Parameter(QStringLiteral("Select * from Sendungen")).isEmpty());
}

}  // namespace
