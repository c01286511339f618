#include "ZipTesthilfen.h"
#include "listfetch/DatenfeldDatei.h"
#include "listfetch/FormZipsVerarbeiten.h"
#include "listfetch/ModulDatenImport.h"
#include "listfetch/ModulTVImport.h"

#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/dao/Dao.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/ModulDatenbankSchema.h"
#include "shared/ModulStatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <functional>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Plattform;

namespace {

const QString kPasswort = QStringLiteral("Test-Kennwort 7");

// One broadcast of the fixture's files.
struct Zeile {
    int Pos;
    QString Kennung;
    double Beginn;
    QString SendungID;
    QString Titel = QStringLiteral("Titel");
    QString Kurz = QStringLiteral("Kurz");
    QString Keywords = QStringLiteral("Krimi");
    bool Bild = true;
    bool ImArchiv = false;
};

double Am(int tag, int stunde, int minute = 0)
{
    return DateSerial(2024, 3, tag) + TimeSerial(stunde, minute, 0);
}

class Datenimport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModulStatus::Abbrechen = false;
        db = Dao::DBEngine().CreateDatabase(P("tvdaten.mdb"));
        ModulDatenbankSchema::SchemaAnlegen(db);
        e.Passwort = kPasswort;
        e.Programmordner = tmp.path();
        e.FilmvorschauDownload = true;
    }
    void TearDown() override { db.Close(); }

    QString P(const QString& rel) const { return tmp.filePath(rel); }

    // An existing row of the listings; returns its Pos.
    int Alt(const QString& kennung, double beginn, const QString& id, bool fav = false, bool archiv = false)
    {
        Dao::Recordset rs = db.OpenRecordset(QStringLiteral("Sendungen"), Dao::dbOpenDynaset);
        rs.AddNew();
        rs.Fields(QStringLiteral("SenderKennung")).SetValue(kennung);
        rs.Fields(QStringLiteral("Beginn")).SetValue(Variant::Datum(beginn));
        rs.Fields(QStringLiteral("Ende")).SetValue(Variant::Datum(beginn + 1.0 / 24));
        rs.Fields(QStringLiteral("Titel")).SetValue(QStringLiteral("Alt ") + id);
        rs.Fields(QStringLiteral("SendungID")).SetValue(id);
        rs.Fields(QStringLiteral("KzInFavoritenliste")).SetValue(fav);
        rs.Fields(QStringLiteral("KzImArchiv")).SetValue(archiv);
        const int pos = rs.Fields(QStringLiteral("Pos")).Value().ToLong();
        rs.Update();
        rs.Close();
        db.Execute(QStringLiteral("Insert into SendungenDetails(Pos,Beschreibung) Values(%1,'alt')").arg(pos));
        return pos;
    }
    void Marke(int pos)
    {
        db.Execute(QStringLiteral("Insert into Markierungen(User,Pos,Sendung,SenderKennung,Datum,Uhrzeit,Dauer,Favorit,Erinnerung,"
                                   "Optionen) Values('U',%1,'x','ARD',#3/10/2024#,#20:00:00#,'60',true,false,'')").arg(pos));
    }

    // Writes <nr>.tv1/.tv2 and packs them into an archive; a non-empty tv1Roh replaces the .tv1.
    QString Archiv(const std::vector<Zeile>& zeilen, const QByteArray& tv1Roh = {}, const QString& nr = "007")
    {
        QStringList namen = ModulDatenImport::SpaltenSendungen();
        namen.removeLast();  // KzHDTV is not in the files
        namen.append(QStringLiteral("Extra"));
        DatenfeldDatei tv1(namen);
        DatenfeldDatei tv2(QStringList{"pos", "BESCHREIBUNG", "Darsteller", "HTMLSeite"});
        for (const Zeile& z : zeilen) {
            const int r = tv1.DatensatzAnfuegen();
            for (const QString& n : namen)
                if (n.startsWith(u"Kz"))
                    tv1.Setzen(r, n, Variant(false));
            tv1.Setzen(r, "Pos", Variant(int32_t(z.Pos)));
            tv1.Setzen(r, "SenderKennung", z.Kennung);
            tv1.Setzen(r, "Beginn", Variant::Datum(z.Beginn));
            tv1.Setzen(r, "Ende", Variant::Datum(z.Beginn + 1.0 / 24));
            tv1.Setzen(r, "Titel", z.Titel);
            tv1.Setzen(r, "SendungID", z.SendungID);
            tv1.Setzen(r, "InhaltID", QStringLiteral("I") + z.SendungID);
            tv1.Setzen(r, "Dauer", QStringLiteral("60"));
            tv1.Setzen(r, "Kurzbeschreibung", z.Kurz);
            tv1.Setzen(r, "Keywords", z.Keywords);
            tv1.Setzen(r, "KzBilddateiHeruntergeladen", Variant(z.Bild));
            tv1.Setzen(r, "KzImArchiv", Variant(z.ImArchiv));
            tv1.Setzen(r, "Bewertung", Variant(int16_t(2)));
            const int d = tv2.DatensatzAnfuegen();
            tv2.Setzen(d, "Pos", Variant(int32_t(z.Pos)));
            tv2.Setzen(d, "Beschreibung", QStringLiteral("neu ") + z.SendungID);
        }
        QDir().mkpath(P("q"));
        const QString f1 = P("q/" + nr + ".tv1"), f2 = P("q/" + nr + ".tv2");
        EXPECT_TRUE(tv1.Speichern(f1));
        EXPECT_TRUE(tv2.Speichern(f2));
        if (!tv1Roh.isEmpty()) {
            QFile f(f1);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(tv1Roh);
        }
        const QString zip = P(nr + ".zip");
        QFile::remove(zip);
        FormZipsVerarbeiten().Zippen(zip, {f1, f2}, kPasswort);
        return zip;
    }

    bool Import(const QString& zip, double ab, const QString& kennung = "ARD", const QString& nr = "007")
    {
        return VelmoraQRTVDatenseiteInDatenbank(db, zip, ab, ImportSender{kennung, nr, QStringLiteral("Das Erste")},
                                                keywords, e);
    }

    QString Wert(const QString& sql)
    {
        Dao::Recordset rs = db.OpenRecordset(sql, Dao::dbOpenSnapshot);
        QStringList teile;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList z;
            for (int i = 0; i < rs.Fields().Count(); ++i) {
                const Variant v = rs.Fields(i).Value();
                z << (v.IstNull() ? QStringLiteral("-")
                                  : v.Typ() == VarTyp::Boolean ? QString::number(v.ToBool() ? -1 : 0)
                                                               : v.ToString());
            }
            teile << z.join(u',');
        }
        return teile.join(u';');
    }
    QString Inhalt()
    {
        return Wert("Select SenderKennung,SendungID,KzImArchiv,KzInFavoritenliste from Sendungen order by SenderKennung,Beginn") +
               " | " + Wert("Select Sendungen.SendungID,Beschreibung from SendungenDetails inner join Sendungen on "
                            "Sendungen.Pos=SendungenDetails.Pos order by Sendungen.SendungID") +
               " | " + Wert("Select Pos from Markierungen order by Pos");
    }
    bool TabelleDa(const QString& name)
    {
        for (int i = 0; i < db.TableDefs().Count(); ++i)
            if (db.TableDefs().Item(i).Name().compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    QTemporaryDir tmp;
    Dao::Database db;
    ImportEinstellungen e;
    Collection<QString> keywords;
};

TEST(DatenimportRegeln, ZeitZoneShiftsAcrossMidnightAndMonthEnd)
{
    struct Fall {
        double zeit;
        int zone;
        double erwartet;
    } faelle[] = {
        {DateSerial(2024, 3, 1) + TimeSerial(0, 30, 0), -1, DateSerial(2024, 2, 29) + TimeSerial(23, 30, 0)},
        {DateSerial(2023, 12, 31) + TimeSerial(23, 15, 0), 2, DateSerial(2024, 1, 1) + TimeSerial(1, 15, 0)},
        {DateSerial(2024, 5, 7) + TimeSerial(20, 15, 0), 0, DateSerial(2024, 5, 7) + TimeSerial(20, 15, 0)},
        // fractions of a second are dropped
        {DateSerial(2024, 5, 7) + TimeSerial(20, 15, 0) + 0.4 / 86400, 0, DateSerial(2024, 5, 7) + TimeSerial(20, 15, 0)},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(ModulDatenImport::ZeitVerschieben(f.zeit, f.zone), f.erwartet, 1e-9) << f.zone;
}

TEST(DatenimportRegeln, HDTVFromTheShortDescription)
{
    EXPECT_TRUE(ModulDatenImport::IstHDTV(QStringLiteral("HDTV: Film")));
    EXPECT_TRUE(ModulDatenImport::IstHDTV(QStringLiteral("hdTv")));
    EXPECT_FALSE(ModulDatenImport::IstHDTV(QStringLiteral("HD Ready")));
    EXPECT_FALSE(ModulDatenImport::IstHDTV(QStringLiteral("hdt")));
    EXPECT_FALSE(ModulDatenImport::IstHDTV(QStringLiteral(" HDTV")));
    EXPECT_FALSE(ModulDatenImport::IstHDTV(Variant::Null()));
}

TEST(DatenimportRegeln, KeywordsOncePerKeyWithoutAA)
{
    Collection<QString> alle;
    alle.Add(QStringLiteral("Doku"), QStringLiteral("Kdoku"));
    Collection<QString> neu;
    ModulDatenImport::KeywordsSammeln(QStringLiteral("Krimi, Thriller,aa,DOKU"), neu, &alle);
    ModulDatenImport::KeywordsSammeln(QStringLiteral("krimi,\"Spiel, Spaß\",AA"), neu, &alle);
    ASSERT_EQ(neu.Count(), 3);
    EXPECT_EQ(neu.Item(QStringLiteral("Kkrimi")), QStringLiteral("Krimi"));
    EXPECT_EQ(neu.Item(QStringLiteral("Kthriller")), QStringLiteral("Thriller"));
    EXPECT_EQ(neu.Item(QStringLiteral("Kspiel, spaß")), QStringLiteral("Spiel, Spaß"));
    Collection<QString> leer;
    ModulDatenImport::KeywordsSammeln(QString(), leer);
    ASSERT_EQ(leer.Count(), 1);
    EXPECT_EQ(leer.Schluessel(1), QStringLiteral("K"));
}

TEST_F(Datenimport, MergeReplacesFromTheStartDayAndCarriesFlagsAndMarks)
{
    const int vorher = Alt("ARD", Am(9, 20), "A0");                   // before the start day: stays
    const int fav = Alt("ARD", Am(10, 20), "A1", true);               // favourite, comes again
    const int favWeg = Alt("ARD", Am(11, 20), "A2", true);            // favourite, gone from the file
    Alt("ARD", Am(12, 20), "A3", false, true);                        // archived, comes again
    Alt("ARD", Am(12, 22), "", false, true);                          // archived without SendungID
    const int zdf = Alt("ZDF", Am(10, 20), "Z1");                     // other channel
    Marke(fav);
    Marke(favWeg);
    Marke(zdf);

    const QString zip = Archiv({{5, "ARD", Am(9, 23), "N0"},          // before the start day: dropped
                                {6, "ARD", Am(10, 20), "A1"},
                                {7, "ARD", Am(12, 20), "A3"},
                                {8, "ARD", Am(12, 22), ""}});
    ASSERT_TRUE(Import(zip, Am(10, 15)));

    EXPECT_EQ(Wert("Select SendungID,KzImArchiv,KzInFavoritenliste from Sendungen where SenderKennung='ARD' order by Beginn"),
              "A0,0,0;A1,0,-1;A3,-1,0;,0,0");
    EXPECT_EQ(Wert("Select Count(*) from Sendungen where SenderKennung='ZDF'"), "1");
    EXPECT_EQ(Wert("Select Beschreibung from SendungenDetails order by Pos"), "alt;alt;neu A1;neu A3;neu ");
    // The mark of A1 follows its new row; the mark of A2 keeps its old number, which no
    // new row takes.
    const int neuA1 = Wert("Select Pos from Sendungen where SendungID='A1'").toInt();
    EXPECT_GT(neuA1, zdf);
    EXPECT_EQ(Wert("Select Pos from Markierungen order by Pos"),
              QStringLiteral("%1;%2;%3").arg(favWeg).arg(zdf).arg(neuA1));
    EXPECT_EQ(Wert(QStringLiteral("Select Count(*) from Sendungen where Pos=%1").arg(favWeg)), "0");
    EXPECT_EQ(Wert(QStringLiteral("Select SendungID from Sendungen where Pos=%1").arg(vorher)), "A0");
    for (const char* t : {"SendungenNeu", "SendungenDetailsNeu", "SendungenFavorit", "SendungenPosMedPosNeu",
                          "SendungenPosAltPosNeu"})
        EXPECT_FALSE(TabelleDa(t)) << t;
    EXPECT_FALSE(QFile::exists(P("Temp/Download/007.tv1")));
    EXPECT_TRUE(keywords.Enthaelt("Kkrimi"));

    // The same archive again: same rows, new numbers, the mark follows again.
    ASSERT_TRUE(Import(zip, Am(10, 15)));
    const int neuA1b = Wert("Select Pos from Sendungen where SendungID='A1'").toInt();
    EXPECT_GT(neuA1b, neuA1);
    EXPECT_EQ(Wert("Select Pos from Markierungen order by Pos"),
              QStringLiteral("%1;%2;%3").arg(favWeg).arg(zdf).arg(neuA1b));
    EXPECT_EQ(Wert("Select Count(*) from Sendungen"), "5");
}

// Only the channel's own old rows from the start day are remembered: a flagged and marked row
// with the same SendungID before the start day, or on another channel, keeps its mark and
// gives the new row no flag.
TEST_F(Datenimport, FlaggedOrMarkedRowsOutsideTheReplacedDaysStayAsTheyWere)
{
    const int frueher = Alt("ARD", Am(9, 20), "X1", true);
    const int andererSender = Alt("ZDF", Am(10, 20), "X1", true);
    const int nurMarke = Alt("ZDF", Am(11, 20), "X2");
    const int eigen = Alt("ARD", Am(11, 20), "X3", true);
    for (const int pos : {frueher, andererSender, nurMarke})
        Marke(pos);

    ASSERT_TRUE(Import(Archiv({{1, "ARD", Am(10, 21), "X1"}, {2, "ARD", Am(11, 21), "X2"}, {3, "ARD", Am(11, 22), "X3"}}),
                       Am(10, 15)));

    EXPECT_EQ(Wert("Select Pos from Markierungen order by Pos"),
              QStringLiteral("%1;%2;%3").arg(frueher).arg(andererSender).arg(nurMarke));
    EXPECT_EQ(Wert(QStringLiteral("Select SendungID,KzInFavoritenliste from Sendungen where SenderKennung='ARD' and Pos>%1 "
                                  "order by SendungID").arg(eigen)),
              "X1,0;X2,0;X3,-1")
        << "only the own old row from the start day passes its flag on";
}

// Marks set the ordinary way carry no favourites flag on their rows; after every import
// each of them names the row its broadcast came back in.
TEST_F(Datenimport, EveryMarkFollowsItsBroadcastWhateverTheFlagSays)
{
    Einstellungen.DBDatei = P("tvdaten.mdb");
    const auto nachImport = [&](const std::vector<Zeile>& zeilen) {
        ASSERT_TRUE(Import(Archiv(zeilen), Am(10, 0)));
        ModulTVImport::MarkierungenNachImportVerknuepfen(db);
    };
    const std::vector<Zeile> erste = {{1, "ARD", Am(10, 20), "A1"}, {2, "ARD", Am(11, 20), "A2"},
                                      {3, "ARD", Am(12, 20), "A3"}, {4, "ARD", Am(13, 20), "A4"}};
    nachImport(erste);
    const int zdf = Alt("ZDF", Am(10, 20), "Z1");
    for (const char* id : {"A1", "A2", "A3"}) {
        int16_t erinnerung = 0, aufzeichnung = 0;
        GemeinsamesModul::MarkierungSetzen("=" + Wert(QStringLiteral("Select Pos from Sendungen where SendungID='%1'").arg(id)),
                                           false, false, false, erinnerung, aufzeichnung);
    }
    int16_t erinnerung = 0, aufzeichnung = 0;
    GemeinsamesModul::MarkierungSetzen(QStringLiteral("=%1").arg(zdf), false, false, false, erinnerung, aufzeichnung);
    // A4 was missing at an earlier upkeep: its mark lost its number.
    GemeinsamesModul::MarkierungSetzen("=" + Wert("Select Pos from Sendungen where SendungID='A4'"), false, false, false,
                                       erinnerung, aufzeichnung);
    db.Execute(QStringLiteral("Update Markierungen Set Pos=0 Where SendungID='A4'"));
    ASSERT_EQ(Wert("Select Count(*) from Sendungen where KzInFavoritenliste=true"), "0");
    ASSERT_EQ(Wert("Select Count(*) from Markierungen"), "5");

    const QString verwaist = QStringLiteral("Select M.SendungID from Markierungen M left join Sendungen S on M.Pos=S.Pos "
                                            "where S.SendungID is null or S.SendungID<>M.SendungID");
    const QString vorher = Wert("Select Pos from Sendungen where SenderKennung='ARD' order by SendungID");
    nachImport(erste);
    ASSERT_NE(Wert("Select Pos from Sendungen where SenderKennung='ARD' order by SendungID"), vorher);
    EXPECT_EQ(Wert(verwaist), "") << "unchanged listings";

    // Changed listings: A1 later, A2 under another title, A3 gone.
    std::vector<Zeile> zweite = {{1, "ARD", Am(10, 21), "A1"}, {2, "ARD", Am(11, 20), "A2"}, {4, "ARD", Am(13, 20), "A4"}};
    zweite[1].Titel = QStringLiteral("Neuer Titel");
    nachImport(zweite);
    EXPECT_EQ(Wert(verwaist), "A3") << "changed listings: only the vanished broadcast has no row";
    EXPECT_EQ(Wert("Select Format(Datum+Uhrzeit,'hh:nn'),Aktualisierung from Markierungen where SendungID='A1'"), "21:00,2");
    EXPECT_EQ(Wert(QStringLiteral("Select Pos from Markierungen where SendungID='Z1'")), QString::number(zdf));
    EXPECT_EQ(Wert("Select Count(*) from Markierungen"), "5");
}

// The upkeep passes over marks whose own row still is their broadcast; on every kind of
// mark it gives what the search among all rows for every mark gives.
TEST_F(Datenimport, MarksUpkeepEqualsTheUpkeepOfEveryMark)
{
    const auto zeile = [&](int pos, const char* kennung, const char* beginn, const char* titel, const char* id,
                           const char* dauer) {
        db.Execute(QStringLiteral("Insert into Sendungen(Pos,SenderKennung,Beginn,Ende,Titel,SendungID,InhaltID,Dauer) "
                                  "Values(%1,'%2',#%3#,#%3#+1/24,'%4','%5','I%5','%6')")
                       .arg(pos).arg(kennung, beginn, titel, id, dauer));
    };
    zeile(1, "ARD", "3/10/2024 20:00:00", "Krimi", "S1", "60");
    zeile(2, "ARD", "3/10/2024 21:00:00", "Film", "S2", "90");
    zeile(3, "ARD", "3/11/2024 20:15:00", "Serie", "S3", "45");
    zeile(4, "ZDF", "3/12/2024 20:00:00", "Doku neu", "S4", "60");
    zeile(5, "ZDF", "3/12/2024 21:00:00", "Talk", "S5", "50");
    const auto marke = [&](const char* user, int pos, const char* titel, const char* id, const char* datum,
                           const char* uhrzeit, const char* dauer, int aktualisierung) {
        db.Execute(QStringLiteral("Insert into Markierungen(User,Pos,Sendung,SenderKennung,Datum,Uhrzeit,Dauer,Favorit,"
                                  "Erinnerung,Optionen,InhaltID,SendungID,Aktualisierung) Values('%1',%2,'%3','ARD',#%4#,"
                                  "#%5#,'%6',true,false,'','I%7','%7',%8)")
                       .arg(user).arg(pos).arg(titel, datum, uhrzeit, dauer, id)
                       .arg(aktualisierung));
    };
    marke("U", 1, "Krimi", "S1", "3/10/2024", "20:00:00", "60", 1);     // its own row: unchanged
    marke("X", 99, "Film", "S2", "3/10/2024", "21:00:00", "90", 1);     // number gone: finds row 2
    marke("U", 98, "Krimi", "S1", "3/10/2024", "20:00:00", "60", 1);    // number gone, row 1 has U's mark
    marke("V", 97, "Krimi", "S1", "3/10/2024", "20:00:00", "60", 1);    // number gone: finds row 1
    marke("U", 3, "Serie", "S3", "3/11/2024", "20:00:00", "45", 1);     // its row moved to 20:15
    marke("U", 96, "Weg", "S9", "3/10/2024", "22:00:00", "60", 1);      // no row at all
    marke("U", 95, "Ohne", "", "3/10/2024", "23:00:00", "60", 1);       // no SendungID
    marke("U", 2, "Film", "S2", "3/10/2024", "21:00:00", "90", -1);     // left by an ended upkeep
    marke("W", 1, "Film", "S2", "3/10/2024", "21:00:00", "90", 1);      // on another row, its broadcast at 2
    marke("U", 4, "Doku", "S4", "3/12/2024", "20:00:00", "60", 1);      // its row has another title
    marke("U", 5, "Talk", "S5", "3/12/2024", "21:00:00", "60", 1);      // its row is shorter now
    marke("U", 94, "Film alt", "S2", "3/10/2024", "21:00:00", "90", 1); // title changed, number gone
    const QString alle = QStringLiteral("Select * from Markierungen order by ID");
    const QString vorher = Wert(alle);

    // Every mark searched among all rows, as before the upkeep passed marks over.
    db.BeginTrans();
    const QString wieEr = QStringLiteral("Sendungen.SendungID=Markierungen.SendungID and Sendungen.InhaltID=Markierungen.InhaltID"
                                         " and Sendungen.Titel=Markierungen.Sendung and Sendungen.Dauer=Markierungen.Dauer and "
                                         "Sendungen.Beginn=Markierungen.Datum+Markierungen.Uhrzeit");
    db.Execute("Update Markierungen inner join Sendungen on " + wieEr + " Set Markierungen.Pos=Sendungen.Pos Where Markierungen.SendungID<>'' and Markierungen.Pos not in (Select "
               "Pos from Sendungen) and not exists (Select ID from Markierungen as Zwilling Where "
               "Zwilling.User=Markierungen.User and Zwilling.Pos=Sendungen.Pos)");
    db.Execute("Update Markierungen Set Aktualisierung=-1 Where SendungID<>'' and not exists (Select Pos from Sendungen "
               "Where " + wieEr + ")");
    db.Execute("Update Markierungen inner join Sendungen on Markierungen.SendungID=Sendungen.SendungID and "
               "Markierungen.InhaltID=Sendungen.InhaltID and Markierungen.Sendung=Sendungen.Titel Set "
               "Markierungen.Datum=DateValue(Sendungen.Beginn), Markierungen.Uhrzeit=TimeValue(Sendungen.Beginn), "
               "Markierungen.Dauer=Sendungen.Dauer, Markierungen.Sendung=Sendungen.Titel, Markierungen.Pos=Sendungen.Pos, "
               "Markierungen.Aktualisierung=2 Where Markierungen.Aktualisierung=-1");
    db.Execute("Update Markierungen Set Aktualisierung=0 Where Aktualisierung=-1");
    const QString jeder = Wert(alle);
    db.Rollback();
    ASSERT_EQ(Wert(alle), vorher);

    ModulTVImport::MarkierungenNachImportVerknuepfen(db);
    EXPECT_EQ(Wert(alle).toStdString(), jeder.toStdString());
    // Each kind of mark met what it stands for.
    EXPECT_EQ(Wert("Select Pos,Aktualisierung from Markierungen order by ID").toStdString(),
              "1,1;2,1;98,1;1,1;3,2;96,0;95,1;2,2;1,1;4,0;5,2;94,0");
    EXPECT_EQ(Wert("Select Format(Datum+Uhrzeit,'hh:nn') from Markierungen where SendungID='S3'"), "20:15");
}

TEST_F(Datenimport, ColumnRulesOnTheStoredRows)
{
    e.ZeitZone = -1;
    e.FilmvorschauDownload = false;
    Zeile a{1, "ARD", DateSerial(2024, 4, 1) + TimeSerial(0, 30, 0), "H1"};
    a.Kurz = "hdtv-Ausstrahlung";
    Zeile b{2, "ARD", Am(20, 10), "H2"};
    b.Kurz = "HD-Film";
    ASSERT_TRUE(Import(Archiv({a, b}), Am(1, 0)));
    EXPECT_EQ(Wert("Select SendungID,KzHDTV,KzBilddateiHeruntergeladen,Format(Beginn,'dd.mm.yyyy hh:nn') from Sendungen order by SendungID"),
              "H1,-1,0,31.03.2024 23:30;H2,0,0,20.03.2024 09:00");
    e.FilmvorschauDownload = true;
    ASSERT_TRUE(Import(Archiv({a}), Am(1, 0)));
    EXPECT_EQ(Wert("Select KzBilddateiHeruntergeladen from Sendungen"), "-1");
}

TEST_F(Datenimport, DamagedOrMissingFilesLeaveTheDatabaseUnchanged)
{
    const int fav = Alt("ARD", Am(10, 20), "A1", true);
    Marke(fav);
    const QString vorher = Inhalt();
    const QString korrupt = QStringLiteral("Eine Quelldatei für Das Erste ist korrupt und kann nicht ausgewertet werden.");
    struct Fall {
        const char* name;
        QByteArray roh;
        QString passwort;
        QString meldung;   // the start of the description
        QString zip;       // an archive of its own instead of the fixture's
        QString ordner = {};  // a folder made where this file is unpacked
    } faelle[] = {
        {"header not numeric", "abcdefghij0000000043", kPasswort, korrupt, {}},
        {"array cut short", QByteArray("         1        43\x0C\x20", 22), kPasswort, korrupt, {}},
        // Refused archives say which refusal it was.
        {"wrong password", {}, QStringLiteral("falsch"),
         QStringLiteral("Das Archiv wurde abgewiesen: Das Kennwort des Archivs ist falsch."), {}},
        {"unsafe entry", {}, kPasswort,
         QStringLiteral("Das Archiv wurde abgewiesen: Das Archiv enthält einen unzulässigen Eintrag"), P("boese.zip")},
        {"damaged file", {}, kPasswort,
         QStringLiteral("Das Archiv wurde abgewiesen: Die Archivdatei ist beschädigt oder kein Zip-Archiv."),
         P("kaputt.zip")},
        // A file that cannot be written is no refusal of the archive, and says why.
        {"file not writable", {}, kPasswort,
         "Die entpackten Dateien können nicht geschrieben werden. (" + P("Temp/Download/007.tv2") +
             ": kann nicht geschrieben werden: An dieser Stelle liegt ein Ordner.)",
         {}, P("Temp/Download/007.tv2/belegt")},
    };
    ASSERT_TRUE(ZipTest::Archiv(P("boese.zip"), {{"007.tv1", "x"}, {"../007.tv2", "x"}}, kPasswort.toLatin1()));
    ZipTest::Schreiben(P("kaputt.zip"), "PK\x03\x04 kein Archiv");
    for (const Fall& f : faelle) {
        e.Passwort = f.passwort;
        const QString zip = f.zip.isEmpty() ? Archiv({{1, "ARD", Am(10, 20), "A1"}}, f.roh) : f.zip;
        if (!f.ordner.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(f.ordner));
        }
        try {
            Import(zip, Am(10, 0));
            ADD_FAILURE() << f.name << ": no error";
        } catch (const Laufzeitfehler& x) {
            EXPECT_EQ(x.Nummer, 1) << f.name;
            EXPECT_TRUE(x.Beschreibung.startsWith(f.meldung)) << f.name << ": " << x.Beschreibung.toStdString();
        }
        EXPECT_EQ(Inhalt(), vorher) << f.name;
        EXPECT_FALSE(TabelleDa("SendungenNeu")) << f.name;
        if (!f.ordner.isEmpty())
            QDir(QFileInfo(f.ordner).path()).removeRecursively();
    }
    // A value its column cannot take fails inside the transaction.
    e.Passwort = kPasswort;
    Zeile z{1, "ARD", Am(10, 20), "A1"};
    z.Titel = QString(300, u'x');
    EXPECT_THROW(Import(Archiv({z}), Am(10, 0)), Laufzeitfehler);
    EXPECT_EQ(Inhalt(), vorher);
    EXPECT_FALSE(TabelleDa("SendungenNeu"));
    EXPECT_EQ(keywords.Count(), 0) << "no keywords from a channel that was not stored";
}

TEST_F(Datenimport, CancelLeavesTheChannelAsItWas)
{
    Alt("ARD", Am(10, 20), "A1", true);
    const QString vorher = Inhalt();
    const QString zip = Archiv({{1, "ARD", Am(10, 20), "B1"}});
    ModulStatus::Abbrechen = true;
    EXPECT_FALSE(Import(zip, Am(10, 0)));
    ModulStatus::Abbrechen = false;
    EXPECT_EQ(Inhalt(), vorher);
}

TEST_F(Datenimport, UnsafeDataNumberIsRefused)
{
    const QString zip = Archiv({{1, "ARD", Am(10, 20), "B1"}});
    EXPECT_THROW(Import(zip, Am(10, 0), "ARD", "../x"), Laufzeitfehler);
}

} // namespace

namespace {

class Stapelimport : public Datenimport {
protected:
    std::vector<QString> gemeldet;
    void Melder(Importstapel& s)
    {
        s.Fehlschlag = [this](const ImportSender& x, const QString& f) { gemeldet.push_back(x.Key + ": " + f); };
    }
};

TEST_F(Stapelimport, AFailedChannelInAGroupLeavesOnlyItselfAsItWas)
{
    Alt("ZDF", Am(10, 20), "Z0");
    const QString ard = Archiv({{1, "ARD", Am(10, 20), "A1"}}, {}, "001");
    const QString zdf = Archiv({{1, "ZDF", Am(10, 21), "Z1"}}, "abcdefghij0000000043", "002");
    const QString arte = Archiv({{1, "ARTE", Am(10, 22), "R1"}}, {}, "003");
    {
        Importstapel s(db, keywords, e, 8);
        Melder(s);
        s.Hinzufuegen(ard, Am(10, 0), {"ARD", "001", "Das Erste"});
        s.Hinzufuegen(zdf, Am(10, 0), {"ZDF", "002", "ZDF"});
        s.Hinzufuegen(arte, Am(10, 0), {"ARTE", "003", "arte"});
        EXPECT_FALSE(QFile::exists(ard)) << "taken over";
        EXPECT_EQ(Wert("Select count(*) from Sendungen"), "1") << "nothing before the group is full or run";
        s.Ausfuehren();
        EXPECT_EQ(s.Importiert(), 2);
        EXPECT_EQ(s.Fehlgeschlagen(), 1);
    }
    EXPECT_EQ(Wert("Select SenderKennung,SendungID from Sendungen order by SenderKennung"), "ARD,A1;ARTE,R1;ZDF,Z0");
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_TRUE(gemeldet[0].startsWith("ZDF: Eine Quelldatei für ZDF ist korrupt")) << gemeldet[0].toStdString();
    EXPECT_TRUE(QDir(P("Temp/Importstapel")).entryList(QDir::Files).isEmpty());
}

TEST_F(Stapelimport, AFullGroupRunsByItselfAndACancelKeepsWhatWasDone)
{
    const QString a = Archiv({{1, "ARD", Am(10, 20), "A1"}}, {}, "001");
    const QString b = Archiv({{1, "ZDF", Am(10, 21), "Z1"}}, {}, "002");
    Importstapel s(db, keywords, e, 2);
    s.Hinzufuegen(a, Am(10, 0), {"ARD", "001", "Das Erste"}, false);
    s.Hinzufuegen(b, Am(10, 0), {"ZDF", "002", "ZDF"}, false);
    EXPECT_EQ(Wert("Select count(*) from Sendungen"), "2");
    EXPECT_TRUE(QFile::exists(a)) << "an archive not taken over stays";

    s.Hinzufuegen(Archiv({{1, "ARTE", Am(10, 22), "R1"}}, {}, "003"), Am(10, 0), {"ARTE", "003", "arte"});
    ModulStatus::Abbrechen = true;
    s.Ausfuehren();
    ModulStatus::Abbrechen = false;
    EXPECT_EQ(Wert("Select SenderKennung from Sendungen order by SenderKennung"), "ARD;ZDF");
    EXPECT_EQ(s.Importiert(), 2);
    EXPECT_EQ(s.Fehlgeschlagen(), 0) << "a cancel is no failure";
}

// A channel whose rows a column refuses fails in the database, inside the group: only that
// channel stays as it was, the others are merged together.
TEST_F(Stapelimport, AChannelRefusedByTheDatabaseFailsAloneInItsGroup)
{
    Alt("ZDF", Am(10, 20), "Z0");
    Zeile lang{1, "ZDF", Am(10, 21), "Z1"};
    lang.Titel = QString(300, u'x');
    ImportZeiten z;
    e.Zeiten = &z;
    {
        Importstapel s(db, keywords, e, 8);
        Melder(s);
        s.Hinzufuegen(Archiv({{1, "ARD", Am(10, 20), "A1"}}, {}, "001"), Am(10, 0), {"ARD", "001", "Das Erste"});
        s.Hinzufuegen(Archiv({lang}, {}, "002"), Am(10, 0), {"ZDF", "002", "ZDF"});
        s.Hinzufuegen(Archiv({{1, "ARTE", Am(10, 22), "R1"}}, {}, "003"), Am(10, 0), {"ARTE", "003", "arte"});
        s.Ausfuehren();
        EXPECT_EQ(s.Importiert(), 2);
        EXPECT_EQ(s.Fehlgeschlagen(), 1);
    }
    e.Zeiten = nullptr;
    EXPECT_EQ(z.Einzeln, 0);
    EXPECT_EQ(z.Verfehlt, 1) << "the group's old rows went first and came back with the refused channel";
    EXPECT_EQ(Wert("Select SenderKennung,SendungID from Sendungen order by SenderKennung"), "ARD,A1;ARTE,R1;ZDF,Z0");
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_TRUE(gemeldet[0].startsWith("ZDF: ")) << gemeldet[0].toStdString();
    EXPECT_FALSE(TabelleDa("SendungenNeu"));
}

// A cancel while a group whose old rows went first is loaded: the channels loaded before it
// are stored, the others keep their old rows.
TEST_F(Stapelimport, ACancelInAGroupWhoseOldRowsWentFirstKeepsWhatWasDone)
{
    Alt("ARD", Am(10, 20), "A0");
    Alt("ZDF", Am(10, 21), "Z0");
    Alt("ARTE", Am(10, 22), "R0");
    // The cancel button, pressed at the first events served once ARD's new row is in the file.
    struct Knopf : QObject {
        std::function<bool()> jetzt;
        bool event(QEvent* ev) override
        {
            if (ev->type() != QEvent::User)
                return QObject::event(ev);
            if (jetzt())
                ModulStatus::Abbrechen = true;
            else
                QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            return true;
        }
    } knopf;
    knopf.jetzt = [this] { return Wert("Select count(*) from Sendungen Where SendungID='A1'") == "1"; };
    QCoreApplication::postEvent(&knopf, new QEvent(QEvent::User));
    ImportZeiten z;
    e.Zeiten = &z;
    {
        Importstapel s(db, keywords, e, 8);
        s.Hinzufuegen(Archiv({{1, "ARD", Am(10, 20), "A1"}}, {}, "001"), Am(10, 0), {"ARD", "001", "Das Erste"});
        s.Hinzufuegen(Archiv({{1, "ZDF", Am(10, 21), "Z1"}}, {}, "002"), Am(10, 0), {"ZDF", "002", "ZDF"});
        s.Hinzufuegen(Archiv({{1, "ARTE", Am(10, 22), "R1"}}, {}, "003"), Am(10, 0), {"ARTE", "003", "arte"});
        s.Ausfuehren();
        EXPECT_TRUE(ModulStatus::Abbrechen);
        ModulStatus::Abbrechen = false;
        EXPECT_EQ(s.Importiert(), 1);
        EXPECT_EQ(s.Fehlgeschlagen(), 0);
    }
    e.Zeiten = nullptr;
    EXPECT_EQ(z.Verfehlt, 1);
    EXPECT_EQ(Wert("Select SenderKennung,SendungID from Sendungen order by SenderKennung"), "ARD,A1;ARTE,R0;ZDF,Z0");
    EXPECT_EQ(Wert("Select count(*) from SendungenDetails Where Pos Not In (Select Pos from Sendungen)"), "0");
}

// Merged as a group or channel by channel, the channels leave the same listings: rows and
// their numbers, flags, details, marks and the counter the next import starts from.
TEST_F(Stapelimport, AGroupStoresWhatChannelByChannelStores)
{
    struct Kanal {
        QString kennung, nr;
        std::vector<Zeile> zeilen;
        double ab = Am(10, 0);
    };
    const auto basis = [] {
        return std::vector<Kanal>{
            {"ARD", "001", {{1, "ARD", Am(9, 20), "A9"}, {2, "ARD", Am(10, 20), "A1"}, {3, "ARD", Am(11, 20), "A2"},
                            {4, "ARD", Am(12, 20), "A3"}}},
            {"ZDF", "002", {{7, "ZDF", Am(10, 21), "Z1"}, {8, "ZDF", Am(11, 21), "Z2"}}},
            {"ARTE", "003", {{1, "ARTE", Am(10, 22), "R1"}}}};
    };
    struct Fall {
        const char* name;
        std::function<void(std::vector<Kanal>&)> aendern;
        bool einzeln;   // the group cannot merge at once
        std::function<void()> vorher = [] {};   // more stored rows
        bool verfehlt = false;   // a group whose old rows went first is done again
    } faelle[] = {
        {"plain", [](std::vector<Kanal>&) {}, false},
        {"a favourite's SendungID in another channel", [](std::vector<Kanal>& k) { k[1].zeilen.push_back({9, "ZDF", Am(12, 21), "A1"}); }, true},
        {"a favourite's SendungID in a stored row of another channel", [](std::vector<Kanal>&) {}, true,
         [this] { Alt("ZDF", Am(11, 21), "A1"); }},
        {"a favourite's SendungID in a stored row of another channel before the start day", [](std::vector<Kanal>&) {}, false,
         [this] { Alt("ZDF", Am(9, 21), "A1"); }},
        {"rows of another key", [](std::vector<Kanal>& k) { k[2].zeilen.push_back({2, "ZDF", Am(11, 22), "R2"}); }, false, [] {},
         true},
        {"an archived SendungID in another case", [](std::vector<Kanal>& k) { k[0].zeilen[2].SendungID = "a2"; }, false},
        {"an archived SendungID in another channel", [](std::vector<Kanal>& k) { k[1].zeilen.push_back({9, "ZDF", Am(12, 21), "A2"}); },
         false},
        {"a channel refused by the database", [](std::vector<Kanal>& k) { k[1].zeilen[0].Titel = QString(300, u'x'); }, false, [] {},
         true},
        {"another start day", [](std::vector<Kanal>& k) { k[1].ab = Am(11, 0); }, false},
        {"last channel without rows from the start day", [](std::vector<Kanal>& k) { k[2].zeilen = {{1, "ARTE", Am(9, 22), "R0"}}; }, false},
        {"the own key in another case before the start day", [](std::vector<Kanal>& k) { k[0].zeilen.push_back({5, "ard", Am(9, 21), "A8"}); },
         false, [] {}, true},
        {"neither marks nor favourites", [](std::vector<Kanal>&) {}, false,
         [this] {
             db.Execute("Delete from Markierungen");
             db.Execute("Update Sendungen Set KzInFavoritenliste=false");
         }},
        {"nothing stored before", [](std::vector<Kanal>&) {}, false,
         [this] {
             db.Execute("Delete from Markierungen");
             db.Execute("Delete from SendungenDetails");
             db.Execute("Delete from Sendungen");
         }},
    };
    for (const Fall& f : faelle) {
        std::vector<Kanal> kanaele = basis();
        f.aendern(kanaele);
        std::vector<QString> zips;
        for (const Kanal& k : kanaele)
            zips.push_back(Archiv(k.zeilen, {}, k.nr));
        QString stand[2];
        for (int gruppe = 0; gruppe < 2; ++gruppe) {
            db.Close();
            db = Dao::DBEngine().CreateDatabase(P(QStringLiteral("%1-%2.mdb").arg(&f - faelle).arg(gruppe)));
            ModulDatenbankSchema::SchemaAnlegen(db);
            Marke(Alt("ARD", Am(10, 20), "A1", true));
            Alt("ARD", Am(11, 20), "A2", false, true);
            Marke(Alt("ARD", Am(12, 20), "A3"));
            Alt("ZDF", Am(10, 21), "Z1", true);
            f.vorher();
            ImportZeiten z;
            e.Zeiten = &z;
            keywords = {};
            if (gruppe) {
                Importstapel s(db, keywords, e, 8);
                for (size_t i = 0; i < kanaele.size(); ++i)
                    s.Hinzufuegen(zips[i], kanaele[i].ab, {kanaele[i].kennung, kanaele[i].nr, kanaele[i].kennung}, false);
                s.Ausfuehren();
                EXPECT_EQ(s.Importiert() + s.Fehlgeschlagen(), 3) << f.name;
                EXPECT_EQ(z.Einzeln > 0, f.einzeln) << f.name;
                EXPECT_EQ(z.Verfehlt > 0, f.verfehlt) << f.name;
            } else {
                for (size_t i = 0; i < kanaele.size(); ++i)
                    try {
                        Import(zips[i], kanaele[i].ab, kanaele[i].kennung, kanaele[i].nr);
                    } catch (const Laufzeitfehler&) {
                    }
            }
            e.Zeiten = nullptr;
            Dao::Recordset rs = db.OpenRecordset(QStringLiteral("Sendungen"), Dao::dbOpenDynaset, Dao::dbAppendOnly);
            rs.AddNew();
            const QString zaehler = rs.Fields(QStringLiteral("Pos")).Value().ToString();
            rs.CancelUpdate();
            rs.Close();
            stand[gruppe] =
                Wert("Select Pos,SenderKennung,SendungID,KzImArchiv,KzInFavoritenliste from Sendungen order by Pos") + " | " +
                Wert("Select Pos,Beschreibung from SendungenDetails order by Pos") + " | " +
                Wert("Select Pos from Markierungen order by Pos") + " | " + zaehler + " | " +
                QString::number(keywords.Count());
        }
        EXPECT_EQ(stand[1].toStdString(), stand[0].toStdString()) << f.name;
    }
}

// Each group keeps the text index up to date; a first fill into the empty index waits for the
// last group (its groups commit with the index's notes, so the search does without it until
// then) and goes in at once. Either way the index is the one built from the rows at once, finds
// a changed text by its new words only and keeps the index rows of unchanged texts.
TEST_F(Stapelimport, TheTextIndexIsKeptByEachGroupAndFilledAtOnceWhenEmpty)
{
    ModulDatenbankSchema::TextindexAnlegen(db);
    const auto stand = [&] {
        return Wert("Select p.Pos,f.Titel,f.KurzBeschreibung,f.Beschreibung From SendungenSuchePos p Inner Join SendungenSuche f"
                    " On f.rowid=p.Eintrag Order by p.Pos");
    };
    // What the index holds equals the index built anew from the rows.
    const auto wieNeuGebaut = [&] {
        const QString vorher = stand();
        EXPECT_TRUE(ModulDatenbankSchema::TextindexVollstaendig(db));
        db.SqliteAusfuehren("DROP TABLE SendungenSucheOffen");
        ModulDatenbankSchema::TextindexAnlegen(db);
        EXPECT_EQ(stand().toStdString(), vorher.toStdString());
    };
    const auto treffer = [&](const QString& wort) {
        return Wert("Select s.SendungID From (SendungenSuche f Inner Join SendungenSuchePos p On p.Eintrag=f.rowid) Inner Join"
                    " Sendungen s On s.Pos=p.Pos Where SendungenSuche='" + wort + "' Order by s.SendungID");
    };
    const auto offen = [&] { return Wert("Select count(*) from SendungenSucheOffen") != "0"; };
    const auto importieren = [&](const QString& titel, const std::function<void(Importstapel&)>& vorDemEnde) {
        Zeile a1{1, "ARD", Am(10, 20), "A1"}, z1{1, "ZDF", Am(10, 21), "Z1"};
        a1.Titel = titel;
        z1.Titel = "Tatort";
        Importstapel s(db, keywords, e, 1);
        s.Hinzufuegen(Archiv({a1, {2, "ARD", Am(10, 22), "A2"}}, {}, "001"), Am(10, 0), {"ARD", "001", "Das Erste"});
        s.Hinzufuegen(Archiv({z1}, {}, "002"), Am(10, 0), {"ZDF", "002", "ZDF"});
        EXPECT_EQ(Wert("Select count(*) from Sendungen Where SenderKennung<>'ARTE'"), "3");
        vorDemEnde(s);
    };

    // A first fill that ended after a group's commit, before its upkeep, leaves its notes.
    db.BeginTrans();
    EXPECT_TRUE(ModulDatenbankSchema::TextindexSammeln(db));
    Zeile r1{1, "ARTE", Am(10, 19), "R1"};
    r1.Titel = "Abendoper";
    ASSERT_TRUE(Import(Archiv({r1}, {}, "003"), Am(10, 0), "ARTE", "003"));
    db.CommitTrans();
    EXPECT_TRUE(offen());
    EXPECT_FALSE(ModulDatenbankSchema::TextindexVollstaendig(db));

    // The next import takes them over; the stack goes without Ausfuehren.
    importieren("Krimizeit", [&](Importstapel&) { EXPECT_TRUE(offen()) << "both groups are in, the index not yet"; });
    EXPECT_FALSE(offen());
    EXPECT_EQ(treffer("abendoper"), "R1");
    EXPECT_EQ(treffer("krimizeit"), "A1");
    wieNeuGebaut();

    const QString tatort = Wert("Select Eintrag From SendungenSuchePos Where Pos=(Select Pos From Sendungen Where SendungID='Z1')");
    importieren("Spätfilm", [&](Importstapel& s) {
        EXPECT_FALSE(offen()) << "each group has kept the index";
        s.Ausfuehren();
    });
    EXPECT_EQ(treffer("spätfilm"), "A1");
    EXPECT_EQ(treffer("krimizeit"), "");
    EXPECT_EQ(treffer("tatort"), "Z1");
    EXPECT_EQ(treffer("abendoper"), "R1");
    EXPECT_EQ(Wert("Select Eintrag From SendungenSuchePos Where Pos=(Select Pos From Sendungen Where SendungID='Z1')"), tatort)
        << "an unchanged text keeps its index row";
    wieNeuGebaut();
}

// A first fill into an empty table notes nothing between its groups (the fill takes every row
// anyway); what another writer changes meanwhile is still in the index. Over stored rows the
// notes are taken as before.
TEST_F(Stapelimport, AFirstFillIntoAnEmptyTableTakesNoNotesAndStillIndexesEveryRow)
{
    ModulDatenbankSchema::TextindexAnlegen(db);
    const auto notiztrigger = [&] {
        return Wert("Select count(*) from sqlite_master Where type='trigger' and name like 'SendungenSuche*Notieren'");
    };
    const auto treffer = [&](const QString& wort) {
        return Wert("Select s.SendungID From (SendungenSuche f Inner Join SendungenSuchePos p On p.Eintrag=f.rowid) Inner Join"
                    " Sendungen s On s.Pos=p.Pos Where SendungenSuche='" + wort + "' Order by s.SendungID");
    };
    {
        Importstapel s(db, keywords, e, 1);
        s.Hinzufuegen(Archiv({{1, "ARD", Am(10, 20), "A1"}, {2, "ARD", Am(10, 22), "A2"}}, {}, "001"), Am(10, 0),
                      {"ARD", "001", "Das Erste"});
        EXPECT_EQ(notiztrigger(), "0");
        // Another writer between the groups.
        db.Execute("Update Sendungen Set Titel='Zwischenkrimi' Where SendungID='A1'");
        db.Execute("Delete from Sendungen Where SendungID='A2'");
        s.Hinzufuegen(Archiv({{1, "ZDF", Am(10, 21), "Z1"}}, {}, "002"), Am(10, 0), {"ZDF", "002", "ZDF"});
        EXPECT_EQ(notiztrigger(), "0");
        s.Ausfuehren();
    }
    EXPECT_EQ(treffer("zwischenkrimi"), "A1");
    EXPECT_TRUE(ModulDatenbankSchema::TextindexVollstaendig(db));
    EXPECT_EQ(Wert("Select count(*) from SendungenSuchePos"), "2");

    // Stored rows under an index that lost its texts: the notes are taken.
    db.SqliteAusfuehren("DELETE FROM SendungenSuche; DELETE FROM SendungenSuchePos;");
    db.BeginTrans();
    EXPECT_TRUE(ModulDatenbankSchema::TextindexSammeln(db));
    EXPECT_EQ(notiztrigger(), "6");
    db.Rollback();
}

TEST_F(Stapelimport, ArchivesLeftByAnEndedRunAreNotImported)
{
    QDir().mkpath(P("Temp/Importstapel"));
    QFile::copy(Archiv({{1, "ARD", Am(10, 20), "A1"}}), P("Temp/Importstapel/1.zip"));
    Importstapel s(db, keywords, e);
    s.Ausfuehren();
    EXPECT_FALSE(QFile::exists(P("Temp/Importstapel/1.zip")));
    EXPECT_EQ(Wert("Select count(*) from Sendungen"), "0");
}

} // namespace
