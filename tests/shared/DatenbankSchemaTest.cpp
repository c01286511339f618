// The listings schema of a new database file.
#include "TestHilfen.h"
#include "shared/ModulDatenbankSchema.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Dao;

namespace {

class DatenbankSchemaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pfad = ordner.filePath(QStringLiteral("tvdaten.mdb"));
        ModulDatenbankSchema::LeereDatenbankErzeugen(pfad);
        db = DBEngine().OpenDatabase(pfad);
    }
    void TearDown() override { db.Close(); }
    QStringList Namen(const Fields& f)
    {
        QStringList n;
        for (int i = 0; i < f.Count(); ++i)
            n << f.Item(i).Name();
        return n;
    }
    QStringList Indexnamen(const QString& tabelle)
    {
        QStringList n;
        const Indexes ix = db.TableDefs()(tabelle).Indexes();
        for (int i = 0; i < ix.Count(); ++i)
            n << ix.Item(i).Name();
        return n;
    }
    QStringList Spalte(const QString& sql)
    {
        QStringList werte;
        Recordset rs = db.OpenRecordset(sql, dbOpenSnapshot, dbForwardOnly);
        while (!rs.Eof()) {
            werte << rs.Fields(0).Value().ToString();
            rs.MoveNext();
        }
        return werte;
    }

    QTemporaryDir ordner;
    QString pfad;
    Database db;
};

TEST_F(DatenbankSchemaTest, TablesColumnsIndexesAndQueries)
{
    struct Tabelle {
        const char* name;
        int spalten;
        QStringList indexe;
    };
    const Tabelle tabellen[] = {
        {"Informationen", 2, {}},
        {"Keywords", 2, {"PrimaryKey"}},
        {"Markierungen", ModulDatenbankSchema::SpaltenMarkierungen, {"PrimaryKey"}},
        {"Sender", ModulDatenbankSchema::SpaltenSender, {"PrimaryKey"}},
        {"Sendungen", ModulDatenbankSchema::SpaltenSendungen,
         {"PrimaryKey", "IdxInFav", "IdxImArchiv", "IdxSenderKennung", "IdxSendungID", "IdxBeginn", "IdxEnde", "IdxSendung",
          "IdxInhaltID", "IdxWiederholung"}},
        {"SendungenDetails", 4, {"PrimaryKey"}},
    };
    ASSERT_EQ(db.TableDefs().Count(), 6);
    for (const Tabelle& t : tabellen) {
        TableDef td = db.TableDefs()(QLatin1String(t.name));
        EXPECT_EQ(td.Fields().Count(), t.spalten) << t.name;
        EXPECT_EQ(Indexnamen(QLatin1String(t.name)), t.indexe) << t.name;
    }
    EXPECT_EQ(ModulDatenbankSchema::SpaltenSendungen, 43);
    EXPECT_EQ(ModulDatenbankSchema::SpaltenSender, 14);
    const QStringList sendungen = Namen(db.TableDefs()(QStringLiteral("Sendungen")).Fields());
    EXPECT_EQ(sendungen.mid(0, 5), QStringList({"Pos", "SenderKennung", "Beginn", "Ende", "Titel"}));
    EXPECT_EQ(sendungen.last(), QStringLiteral("KzHDTV"));
    EXPECT_EQ(Namen(db.TableDefs()(QStringLiteral("Sender")).Fields()).mid(9),
              QStringList({"Bezeichnung", "BezeichnungKurz", "Gruppe", "KzBezeichnungSchützen", "SortNrVelmora"}));

    EXPECT_EQ(db.QueryDefs().Count(), 3);
    EXPECT_EQ(db.QueryDefs()(QStringLiteral("FinderBasis")).SQL(), ModulDatenbankSchema::SQLFinderBasis());
    EXPECT_EQ(db.QueryDefs()(QStringLiteral("Favoritensender")).SQL(), ModulDatenbankSchema::SQLFavoritensender());
    Recordset alt = db.OpenRecordset(QStringLiteral("Select * from TVDaten"), dbOpenSnapshot);
    EXPECT_EQ(alt.Fields().Count(), 47);
    EXPECT_EQ(alt.Fields(46).Name(), QStringLiteral("Wiederholung"));

    EXPECT_EQ(Spalte(QStringLiteral("Select Name & '=' & Wert from Informationen")), QStringList({"VersionAnz=5.x", "Version=5"}));

    // A second run finds everything and changes nothing.
    ModulDatenbankSchema::SchemaAnlegen(db);
    EXPECT_EQ(db.TableDefs()(QStringLiteral("Sendungen")).Fields().Count(), 43);
    EXPECT_EQ(Spalte(QStringLiteral("Select count(*) from Informationen")), QStringList({"2"}));
}

TEST_F(DatenbankSchemaTest, ColumnRules)
{
    struct Regel {
        const char* tabelle;
        const char* spalte;
        int typ;
        int groesse;
        bool pflicht;
        bool leer;
    };
    const Regel regeln[] = {
        {"Sender", "DatenNr", dbText, 255, true, false},
        {"Sender", "Zeichen", dbText, 255, true, true},
        {"Sender", "GueltigAb", dbDate, 8, true, false},
        {"Sender", "SortNrVelmora", dbLong, 4, false, false},
        {"Markierungen", "User", dbText, 255, true, true},
        {"Markierungen", "Aufzeichnung", dbBoolean, 1, false, false},
        {"Markierungen", "InhaltID", dbText, 50, false, true},
        {"Sendungen", "Pos", dbLong, 4, false, false},
        {"Sendungen", "SenderKennung", dbText, 50, false, true},
        {"Sendungen", "KurzBeschreibung", dbMemo, 0, false, true},
        {"Sendungen", "KzHDTV", dbBoolean, 1, false, false},
        {"SendungenDetails", "HtmlSeite", dbText, 255, false, true},
    };
    for (const Regel& r : regeln) {
        Field f = db.TableDefs()(QLatin1String(r.tabelle)).Fields()(QString::fromUtf8(r.spalte));
        EXPECT_EQ(f.Type(), r.typ) << r.tabelle << '.' << r.spalte;
        EXPECT_EQ(f.Size(), r.groesse) << r.tabelle << '.' << r.spalte;
        EXPECT_EQ(f.Required(), r.pflicht) << r.tabelle << '.' << r.spalte;
        EXPECT_EQ(f.AllowZeroLength(), r.leer) << r.tabelle << '.' << r.spalte;
    }
    EXPECT_TRUE(db.TableDefs()(QStringLiteral("Sendungen")).Fields()(QStringLiteral("Pos")).Attributes() & dbAutoIncrField);
    EXPECT_FALSE(db.TableDefs()(QStringLiteral("SendungenDetails")).Fields()(QStringLiteral("Pos")).Attributes() & dbAutoIncrField);
    EXPECT_TRUE(db.TableDefs()(QStringLiteral("Sendungen")).Indexes()(QStringLiteral("PrimaryKey")).Required());

    const auto ausfuehren = [&](const char* sql) { return FehlernummerVon([&] { db.Execute(QString::fromUtf8(sql), dbFailOnError); }); };
    EXPECT_EQ(ausfuehren("Insert into Markierungen (Pos,Sendung,SenderKennung,Datum,Uhrzeit,Dauer,Favorit,Erinnerung,Optionen) "
                         "Values (0,'','',Date(),Time(),'',True,False,'')"),
              Fehler::FeldErforderlich);
    EXPECT_EQ(ausfuehren("Insert into Markierungen (User,Pos,Sendung,SenderKennung,Datum,Uhrzeit,Dauer,Favorit,Erinnerung,Optionen) "
                         "Values ('',0,'','',Date(),Time(),'',True,False,'')"),
              0);
    EXPECT_EQ(ausfuehren("Insert into Sender (SenderKennung,DatenNr,Zeichen,Webseite,GueltigAb,GueltigBis,SortNr,Favorit) "
                         "Values ('ZDF','','','',Date(),Date(),0,0)"),
              Fehler::LeereZeichenfolge);
    EXPECT_EQ(ausfuehren("Insert into SendungenDetails (Darsteller) Values ('niemand')"), Fehler::NullImIndex);
}

TEST_F(DatenbankSchemaTest, QueriesFollowTheChannels)
{
    db.Execute(QStringLiteral("Insert into Sender (SenderKennung,DatenNr,Zeichen,Webseite,GueltigAb,GueltigBis,SortNr,Favorit) "
                              "Values ('ZDF','002','','',#1/1/2000#,#12/31/2999#,1,True)"),
               dbFailOnError);
    db.Execute(QStringLiteral("Insert into Sender (SenderKennung,DatenNr,Zeichen,Webseite,GueltigAb,GueltigBis,SortNr,Favorit) "
                              "Values ('ARD','001','','',#1/1/2000#,#12/31/2999#,2,False)"),
               dbFailOnError);
    for (const char* kennung : {"ZDF", "ARD", "Unbekannt"})
        db.Execute(QStringLiteral("Insert into Sendungen (SenderKennung,Titel,Beginn,Ende) Values ('%1','Titel %1',"
                                  "#3/2/2014 20:15:00#,#3/2/2014 21:45:00#)").arg(QLatin1String(kennung)),
                   dbFailOnError);
    EXPECT_EQ(Spalte(QStringLiteral("Select Max(Pos) from Sendungen")), QStringList({"3"}));
    EXPECT_EQ(Spalte(QStringLiteral("Select SenderKennung from FinderBasis")), QStringList({"ZDF"}));
    EXPECT_EQ(Spalte(QStringLiteral("Select SenderKennung from Favoritensender")), QStringList({"ZDF"}));
    EXPECT_EQ(Spalte(QStringLiteral("Select Sendung from TVDaten order by Pos")),
              QStringList({"Titel ZDF", "Titel ARD", "Titel Unbekannt"}));
    Recordset rs = db.OpenRecordset(QStringLiteral("Select Datum, Uhrzeit from TVDaten where SenderKennung='zdf'"), dbOpenSnapshot);
    EXPECT_DOUBLE_EQ(rs.Fields(QStringLiteral("Datum")).Value().ToDatum(), 41700.0);
    EXPECT_DOUBLE_EQ(rs.Fields(QStringLiteral("Uhrzeit")).Value().ToDatum(), 20.25 / 24);
}

}
