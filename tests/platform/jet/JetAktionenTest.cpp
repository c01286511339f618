// Statements that change data: join updates and deletes, Select Into, Insert … Select.
#include "JetFixture.h"

using namespace JetTest;

namespace {

TEST_F(Datenbank, MarkierungenPflege)
{
    // Marks of vanished broadcasts lose their Pos (update through a right join).
    const QString rechts = QStringLiteral("Update Sendungen right join Markierungen on Sendungen.Pos = Markierungen.Pos "
                                          "Set Markierungen.Pos = 0 Where Sendungen.Pos Is Null");
    EXPECT_TRUE(Jet::Uebersetzen(rechts).contains(QLatin1String("rowid IN"))) << Jet::Uebersetzen(rechts).toStdString();
    EXPECT_EQ(Jet(rechts), QString());
    EXPECT_EQ(Zeilen(QStringLiteral("Select ID, Pos from Markierungen order by ID")), QStringList({"1|2", "2|0", "3|0"}));

    // The twin without broadcast goes; literals, booleans and the sum of day and time.
    EXPECT_EQ(Jet(QStringLiteral(" Delete from Markierungen Where User='PC1'  and  Sendung='Tatort: Die Spur'  and  "
                                 "Senderkennung='ard'  and  Datum+Uhrzeit=#3/2/2014 20:15:00#  and  Dauer='90'  and  "
                                 "Favorit=true  and  Erinnerung=false  and  Pos=0")),
              QString());
    // Expired non-recurring marks: their end lies before now.
    EXPECT_EQ(Jet(QStringLiteral(" Delete from Markierungen Where User='PC1'  and  "
                                 "Dateadd('n',val(Dauer),Datum+Uhrzeit)<#3/2/2014 20:31:00#  and  Optionen not Like "
                                 "'*Wiederkehrend=1*'")),
              QString());
    EXPECT_EQ(Zeilen(QStringLiteral("Select ID from Markierungen")), QStringList({"1"}));

    EXPECT_EQ(Jet(QStringLiteral("Insert Into Markierungen (User,Pos,Sendung,Senderkennung,Datum,Uhrzeit,Dauer,Favorit,"
                                 "Erinnerung,Optionen,Aufzeichnung) Values ('PC1',4,'arger Zufall','ZDF',#3/2/2014#,"
                                 "#12/30/1899 22:00:00#,'100',true,false,'Erinnerungszeit=201403022155 Wiederkehrend=0',"
                                 "false)")),
              QString());
    // A new ID, never a reused one; the sum compares equal to the literal.
    EXPECT_EQ(Zeilen(QStringLiteral("Select ID, Favorit, Erinnerung, Datum+Uhrzeit=#3/2/2014 22:00:00# from Markierungen "
                                    "where Pos=4")),
              QStringList({"4|-1|0|-1"}));

    EXPECT_EQ(Jet(QStringLiteral("Update Sendungen Set KzInFavoritenListe=-1 Where KzInFavoritenListe=0 and Pos in (3,4);")),
              QString());
    EXPECT_EQ(Jet(QStringLiteral("Update Sendungen Set KzInFavoritenListe=0 Where KzInFavoritenListe=-1 and not Pos in "
                                 "(3,4);")),
              QString());
    EXPECT_EQ(Zeilen(QStringLiteral("Select Pos from Sendungen Where KzInFavoritenliste=true")), QStringList({"3", "4"}));
}

TEST_F(Datenbank, LoeschenUndAendernUeberVerbund)
{
    // Delete T.* through a left join: the details of the stored data that is not in the archive.
    EXPECT_EQ(Jet(QStringLiteral(" Delete SendungenDetails.* from SendungenDetails left join Sendungen on "
                                 "SendungenDetails.Pos = Sendungen.Pos Where ((Sendungen.Beginn<date()+1 and "
                                 "Sendungen.KzImArchiv=false)) ")),
              QString());
    EXPECT_EQ(Zeilen(QStringLiteral("Select Pos from SendungenDetails")), QStringList({"3"}));
    // A delete from a join must name its table.
    EXPECT_THROW(Jet::Uebersetzen(QStringLiteral("Delete from Sendungen inner join Sender on "
                                                 "Sendungen.SenderKennung=Sender.SenderKennung")),
                 Laufzeitfehler);
    // Update with a value from the other table, through an inner join and through a left join.
    EXPECT_EQ(Jet(QStringLiteral("Update Sendungen inner join Sender on Sendungen.SenderKennung = Sender.SenderKennung "
                                 "Set Sendungen.Regie = Sender.Bezeichnung Where Sender.Favorit = true")),
              QString());
    EXPECT_EQ(Jet(QStringLiteral("Update Sendungen as s left join SendungenDetails as d on s.Pos = d.Pos "
                                 "Set s.KurzBeschreibung = IIf(d.Pos Is Null, 'ohne', d.Beschreibung & '!')")),
              QString());
    EXPECT_EQ(Zeilen(QStringLiteral("Select Pos, Regie, KurzBeschreibung from Sendungen order by Pos")),
              QStringList({"1|Das Erste|ohne", "2|Das Erste|ohne", "3|ZDF|Komödie!", "4|ZDF|ohne", "5||ohne",
                           "6|ZDF|ohne"}));
}

// The merge of one channel's new listings, statement by statement as the import runs it.
TEST_F(Datenbank, ListenabgleichEinesSenders)
{
    const QString Tag = QStringLiteral("#3/2/2014#"), K = QStringLiteral("'ARD'");
    ASSERT_EQ(Jet(QStringLiteral("Select * into SendungenNeu from Sendungen Where 1=2")), QString());
    ASSERT_EQ(Jet(QStringLiteral("Select * into SendungenDetailsNeu from SendungenDetails Where 1=2")), QString());
    EXPECT_EQ(Zeilen(QStringLiteral("Select count(*) from SendungenNeu")), QStringList({"0"}));
    // The file's rows: one before the start day, two known broadcasts, one new.
    Roh(QStringLiteral("INSERT INTO SendungenNeu (Pos, SenderKennung, Beginn, Ende, Titel, SendungID, Dauer, KzFilm,"
                       " KzInFavoritenliste, KzImArchiv) VALUES (1000, 'ARD', %1, %2, 'Alt', 'S0', '10', 0, 0, 0),"
                       " (1001, 'ARD', %3, %4, 'Tagesschau', 'S1', '15', 0, 0, 0),"
                       " (1002, 'ARD', %4, %5, 'Tatort: Die Spur', 'S2', '90', 0, 0, 0),"
                       " (1003, 'ARD', %5, %6, 'Neu', 'S9', '30', 0, 0, 0)")
            .arg(D(2014, 3, 1, 10), D(2014, 3, 1, 11), D(2014, 3, 2, 20), D(2014, 3, 2, 20, 15), D(2014, 3, 2, 21, 45),
                 D(2014, 3, 2, 22, 15)));
    Roh("INSERT INTO SendungenDetailsNeu VALUES (1000, '', 'alt', ''), (1001, 'Sprecherin', 'neu 1', ''),"
        " (1002, 'Kommissarin', 'neu 2', ''), (1003, '', 'neu 3', '')");
    const QString L = QStringLiteral("SenderKennung,Beginn,Ende,Titel,SendungID,Dauer,Bewertung,KzFilm,"
                                     "KzInFavoritenliste,KzImArchiv,Keywords,Regie,KurzBeschreibung");
    const QStringList schritte = {
        " Delete SendungenDetailsNeu.* from SendungenDetailsNeu left join SendungenNeu on "
        "SendungenDetailsNeu.Pos=SendungenNeu.Pos Where SendungenNeu.Beginn<" + Tag + "  and  SendungenNeu.Senderkennung=" + K,
        " Delete from SendungenNeu Where Beginn<" + Tag + "  and  SendungenNeu.Senderkennung=" + K,
        " Update SendungenNeu inner join Sendungen on Sendungen.SendungID=SendungenNeu.SendungID Set "
        "SendungenNeu.KzImArchiv=true Where Sendungen.Beginn>=" + Tag + "  and  Sendungen.KzImArchiv=true  and  "
        "Sendungen.SendungID<>''  and  Sendungen.Senderkennung=" + K,
        " Select Pos as PosAlt,SendungID Into SendungenFavorit from Sendungen Where Sendungen.Beginn>=" + Tag +
            "  and  Sendungen.KzInFavoritenliste=true  and  Sendungen.SendungID<>''  and  Sendungen.Senderkennung=" + K,
        " Delete SendungenDetails.* from SendungenDetails inner join Sendungen on SendungenDetails.Pos=Sendungen.Pos"
        " Where Sendungen.Beginn>=" + Tag + "  and  Sendungen.Senderkennung=" + K,
        " Delete from Sendungen Where Beginn>=" + Tag + "  and  Sendungen.Senderkennung=" + K,
        " Insert into Sendungen(" + L + ") Select " + L + " from SendungenNeu ",
        " Select SendungenNeu.Pos+0 as PosMed, Sendungen.Pos+0 as PosNeu, SendungenNeu.SendungID as SendungID into "
        "SendungenPosMedPosNeu from SendungenNeu Left Join Sendungen on SendungenNeu.SendungID=Sendungen.SendungID",
        " Update SendungenDetailsNeu inner join SendungenPosMedPosNeu on SendungenDetailsNeu.Pos=SendungenPosMedPosNeu.PosMed"
        " Set SendungenDetailsNeu.Pos=SendungenPosMedPosNeu.PosNeu",
        " Delete from SendungenDetails Where Pos in (Select Pos from SendungenDetailsNeu)",
        " Insert into SendungenDetails(Pos,Darsteller,Beschreibung,HtmlSeite) Select Pos,Darsteller,Beschreibung,HtmlSeite"
        " from SendungenDetailsNeu ",
        " Select SendungenFavorit.PosAlt+0 as PosAlt,SendungenFavorit.SendungID,Sendungen.Pos+0 as PosNeu Into "
        "SendungenPosAltPosNeu from SendungenFavorit inner join Sendungen on SendungenFavorit.SendungID=Sendungen.SendungID",
        " Update Markierungen inner join SendungenPosAltPosNeu on Markierungen.Pos=SendungenPosAltPosNeu.PosAlt Set "
        "Markierungen.Pos=SendungenPosAltPosNeu.PosNeu",
        " Update Sendungen inner join SendungenFavorit on Sendungen.SendungID=SendungenFavorit.SendungID Set "
        "Sendungen.KzInFavoritenliste=true",
    };
    for (const QString& s : schritte)
        ASSERT_EQ(Jet(s), QString()) << s.toStdString();
    // ARD's rows are new (numbers never given before), the favourite flag and the mark moved along.
    EXPECT_EQ(Zeilen(QStringLiteral("Select Pos, SendungID, KzInFavoritenliste from Sendungen where SenderKennung='ARD' "
                                    "order by Beginn")),
              QStringList({"7|S1|0", "8|S2|-1", "9|S9|0"}));
    EXPECT_EQ(Zeilen(QStringLiteral("Select Pos, Beschreibung from SendungenDetails order by Pos")),
              QStringList({"3|Komödie", "7|neu 1", "8|neu 2", "9|neu 3"}));
    EXPECT_EQ(Zeilen(QStringLiteral("Select ID, Pos from Markierungen order by ID")),
              QStringList({"1|8", "2|99", "3|0"}));
    EXPECT_EQ(Zeilen(QStringLiteral("Select count(*) from Sendungen where SenderKennung<>'ARD'")), QStringList({"4"}));
    for (const char* t : {"SendungenNeu", "SendungenDetailsNeu", "SendungenFavorit", "SendungenPosMedPosNeu",
                          "SendungenPosAltPosNeu"})
        EXPECT_EQ(Jet(QStringLiteral("Drop table ") + QLatin1String(t)), QString());
}

TEST_F(Datenbank, AltesLayoutUmbauen)
{
    Roh("CREATE TABLE TVDaten (Pos INTEGER PRIMARY KEY, SenderKennung VARCHAR(50) COLLATE JET, Datum DATETIME,"
        " Uhrzeit DATETIME, Sendung VARCHAR(255) COLLATE JET, Dauer VARCHAR(50) COLLATE JET, InFavoritenliste BIT)");
    Roh(QStringLiteral("INSERT INTO TVDaten VALUES (4711, 'RTL2', %1, %2, 'Film', '90', -1), (4712, 'ARD', %1, %3, 'Nix',"
                       " 'x', 0)")
            .arg(D(2014, 3, 2), Z(20, 15), Z(22, 0)));
    // The column words the upgrade uses; the DAO layer runs these itself, here they go through the translator.
    for (const char* s : {"ALTER TABLE tvdaten ADD COLUMN Beginn DateTime NULL", "ALTER TABLE tvdaten ADD COLUMN Ende DateTime NULL",
                          "ALTER TABLE Tvdaten ADD COLUMN InhaltID VARCHAR(50) NULL",
                          "ALTER TABLE TVDaten ADD COLUMN Wiederholung YesNo NULL", "alter table TVDaten add column Gruppe text(255) NULL;",
                          "alter table TVDaten add column KzAusblenden int NULL;", "Update tvdaten Set Beginn=Datum+Uhrzeit where Beginn is null",
                          "Update tvdaten Set Ende=DateAdd('n',Val(Dauer),Datum+Uhrzeit) where Ende is null",
                          "Update TVDaten Set Wiederholung=0 Where Wiederholung is null",
                          "Update TVDaten Set Senderkennung='RTL II' Where Senderkennung='rtl2'"})
        ASSERT_EQ(Jet(QString::fromUtf8(s)), QString()) << s;
    EXPECT_EQ(Zeilen(QStringLiteral("Select Pos, SenderKennung, Format(Beginn,'dd.mm.yyyy hh:nn'), Format(Ende,'hh:nn'),"
                                    " Wiederholung from TVDaten order by Pos")),
              QStringList({"4711|RTL II|02.03.2014 20:15|21:45|0", "4712|ARD|02.03.2014 22:00|22:00|0"}));
    QStringList typen;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT type FROM pragma_table_info('TVDaten') WHERE cid >= 7", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        typen << Wert(st, 0);
    sqlite3_finalize(st);
    EXPECT_EQ(typen, QStringList({"DATETIME", "DATETIME", "VARCHAR(50)", "BIT", "VARCHAR(255)", "INTEGER"}));
    EXPECT_EQ(Jet(QStringLiteral("Drop Table TVDaten")), QString());
}

TEST_F(Datenbank, TabellenAnlegenMitZaehlerUndIndex)
{
    ASSERT_EQ(Jet(QStringLiteral("CREATE TABLE Notizen (ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Text1 TEXT(5) NOT NULL,"
                                 " Lang MEMO, Wann DATETIME, Ja YESNO, Zahl LONG, Klein SHORT, Betrag CURRENCY)")),
              QString());
    ASSERT_EQ(Jet(QStringLiteral("CREATE UNIQUE INDEX IdxText ON Notizen (Text1 DESC) WITH IGNORE NULL")), QString());
    ASSERT_EQ(Jet(QStringLiteral("CREATE INDEX PrimaryKey ON Keywords (ID)")), QString());
    EXPECT_EQ(Jet(QStringLiteral("Insert Into Notizen (Text1) Values ('ÄRGER')")), QString());
    EXPECT_NE(Jet(QStringLiteral("Insert Into Notizen (Text1) Values ('ärger')")), QString());   // unique, case ignored
    EXPECT_EQ(Jet(QStringLiteral("Insert Into Notizen (Text1) Values ('zwei')")), QString());
    EXPECT_EQ(Jet(QStringLiteral("Delete * from Notizen Where ID=2")), QString());
    EXPECT_EQ(Jet(QStringLiteral("Insert Into Notizen (Text1) Values ('drei')")), QString());
    EXPECT_EQ(Zeilen(QStringLiteral("Select ID, Text1 from Notizen order by ID")), QStringList({"1|ÄRGER", "3|drei"}));
    EXPECT_EQ(Jet(QStringLiteral("DROP INDEX IdxText ON Notizen")), QString());
    EXPECT_EQ(Jet::IndexName(QStringLiteral("Notizen"), QStringLiteral("IdxText")), QStringLiteral("Notizen.IdxText"));
    EXPECT_EQ(Jet::JetIndexName(QStringLiteral("keywords"), QStringLiteral("Keywords.PrimaryKey")), QStringLiteral("PrimaryKey"));

    struct T {
        const char* wort;
        int groesse;
        int daoTyp;
    };
    for (const T& t : {T{"Text", 50, 10}, T{"varchar", -1, 10}, T{"Memo", -1, 12}, T{"Long", -1, 4}, T{"int", -1, 4},
                       T{"Short", -1, 3}, T{"Byte", -1, 2}, T{"Single", -1, 6}, T{"Double", -1, 7}, T{"Currency", -1, 5},
                       T{"DateTime", -1, 8}, T{"YesNo", -1, 1}, T{"bit", -1, 1}, T{"Counter", -1, 4}})
        EXPECT_EQ(Jet::FeldTypAusDeklaration(Jet::SpaltenTyp(QString::fromUtf8(t.wort), t.groesse)).daoTyp, t.daoTyp) << t.wort;
    EXPECT_EQ(Jet::FeldTypAusDeklaration(Jet::SpaltenTyp(QStringLiteral("Text"), 50)).groesse, 50);
    EXPECT_EQ(Jet::FeldTypAusDeklaration(QStringLiteral("REAL")).daoTyp, 7);   // what CREATE TABLE … AS gives
}

}  // namespace
