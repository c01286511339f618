// The broadcast record: reading rows, the null rules, saving a row pair, details on
// demand, copies and the bound fields.
#include "Datensatzhilfen.h"

#include "platform/core/Datum.h"
#include "shared/Einstellungen.h"
#include "shared/cSendung.h"

#include <QStringList>
#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <vector>

using Testdaten::Fernsehdaten;

namespace {

class SendungTest : public MitFernsehdaten {
protected:
    // Saves the record through recordsets on both tables.
    void Speichern(cSendung& s)
    {
        Dao::Recordset rs = daten.Db().OpenRecordset(QStringLiteral("Sendungen"), Dao::dbOpenDynaset);
        Dao::Recordset details = daten.Db().OpenRecordset(QStringLiteral("SendungenDetails"), Dao::dbOpenDynaset);
        try {
            s.SpeichernInDatensatzAlles(rs, details);
        } catch (...) {
            rs.Close();
            details.Close();
            throw;
        }
        rs.Close();
        details.Close();
    }
    // Any attempt to open the database shows a box from here on.
    void DatenbankUnerreichbar() { Einstellungen.DBDatei = daten.Ordner() + QStringLiteral("/fehlt.mdb"); }
};

TEST_F(SendungTest, SaveAndLoadRoundTripCutsTextsToTheirColumns)
{
    cSendung s;
    s.Pos = 4711;   // not written: the database gives the key
    s.SenderKennung = QStringLiteral("ARD");
    s.Beginn = daten.Um(20, 15);
    s.Ende = daten.Um(21, 45);
    s.Titel = QString(300, u'T');
    s.Originaltitel = QString(256, u'O');
    s.Regie = QString(260, u'R');
    s.Kurzkritik = QString(255, u'K');
    for (QString* t : {&s.SendungID, &s.Showview, &s.ShowviewVPS, &s.VPS, &s.Kategorietext, &s.Bilddateiname,
                       &s.Dauer, &s.Genre, &s.Herstellungsjahr, &s.Herstellungsland})
        *t = QString(60, u'x');
    s.InhaltID = QString(50, u'i');
    s.Kurzbeschreibung = QString(5000, u'k');
    s.Bewertungen = QStringLiteral("Spannung: 3");
    s.Keywords = QStringLiteral("Krimi;Spielfilm");
    s.Aktualisierung = 2;
    s.Bewertung = -3;
    s.FSK = 16;
    s.KzFilm = s.KzWiederholung = s.KzHDTV = true;
    s.SetBeschreibung(QStringLiteral("Ein langer Text über München."));
    s.SetDarsteller(QStringLiteral("A, B"));
    s.SetHTMLSeite(QString(300, u'h'));
    Speichern(s);
    EXPECT_EQ(s.Pos, daten.Wert(QStringLiteral("Select Max(Pos) from Sendungen")).ToLong());
    EXPECT_NE(s.Pos, 4711);

    cSendung g;
    g.FillAusDatenbank1(s.Pos);
    ASSERT_EQ(g.Pos, s.Pos);
    EXPECT_FALSE(g.Temp_DetailsGeladen);
    EXPECT_EQ(g.SenderKennung, u"ARD");
    EXPECT_DOUBLE_EQ(g.Beginn, s.Beginn);
    EXPECT_DOUBLE_EQ(g.Ende, s.Ende);
    EXPECT_EQ(g.Titel, QString(255, u'T'));
    EXPECT_EQ(g.Originaltitel, QString(255, u'O'));
    EXPECT_EQ(g.Regie, QString(255, u'R'));
    EXPECT_EQ(g.Kurzkritik, QString(255, u'K'));
    for (const QString* t : {&g.SendungID, &g.Showview, &g.ShowviewVPS, &g.VPS, &g.Kategorietext, &g.Bilddateiname,
                             &g.Dauer, &g.Genre, &g.Herstellungsjahr, &g.Herstellungsland})
        EXPECT_EQ(*t, QString(50, u'x'));
    EXPECT_EQ(g.InhaltID, s.InhaltID);
    EXPECT_EQ(g.Kurzbeschreibung, s.Kurzbeschreibung);
    EXPECT_EQ(g.Bewertungen, s.Bewertungen);
    EXPECT_EQ(g.Keywords, s.Keywords);
    EXPECT_EQ(g.Aktualisierung, 2);
    EXPECT_EQ(g.Bewertung, -3);
    EXPECT_EQ(g.FSK, 16);
    EXPECT_TRUE(g.KzFilm && g.KzWiederholung && g.KzHDTV);
    EXPECT_FALSE(g.KzLive || g.KzStereo || g.KzInFavoritenliste);
    // Details on first read.
    EXPECT_EQ(g.Beschreibung(), u"Ein langer Text über München.");
    EXPECT_TRUE(g.Temp_DetailsGeladen);
    EXPECT_EQ(g.Darsteller(), u"A, B");
    EXPECT_EQ(g.HTMLSeite(), QString(255, u'h'));
}

TEST_F(SendungTest, TextsLongerThanTheirColumnThatAreNotCutAreRefused)
{
    cSendung s;
    s.SenderKennung = QString(51, u's');
    s.SetBeschreibung(QString());
    EXPECT_EQ(FehlernummerVon([&] { Speichern(s); }), Dao::Fehler::FeldZuKlein);
    EXPECT_EQ(daten.Anzahl(QStringLiteral("SendungenDetails")), 0);
}

TEST_F(SendungTest, SavingWithoutDetailsFailsBeforeStoringAnything)
{
    cSendung s;
    s.SenderKennung = QStringLiteral("ARD");
    s.Titel = QStringLiteral("Ohne Details");
    try {
        Speichern(s);
        FAIL() << "no error";
    } catch (const Laufzeitfehler& e) {
        EXPECT_EQ(e.Nummer, 1);
        EXPECT_TRUE(e.Quelle.isEmpty());
        EXPECT_EQ(e.Beschreibung, u"Ein Programmfehler ist aufgetreten. Die Detailsfelder sollen gespeichert werden "
                                  u"sind jedoch noch nicht initialisiert.");
    }
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Sendungen")), 0);
    EXPECT_EQ(daten.Anzahl(QStringLiteral("SendungenDetails")), 0);
}

// The details row cannot be written (here: its recordset is read-only): the broadcast row
// written before it goes too, and the key stays as it was.
TEST_F(SendungTest, AFailedDetailsRowLeavesNeitherRow)
{
    cSendung s;
    s.Pos = 7;
    s.SenderKennung = QStringLiteral("ARD");
    s.Titel = QStringLiteral("Ohne Halt");
    s.Temp_DetailsGeladen = true;
    s.Temp_Beschreibung = QStringLiteral("Beschreibung");
    Dao::Recordset rs = daten.Db().OpenRecordset(QStringLiteral("Sendungen"), Dao::dbOpenDynaset);
    Dao::Recordset details =
        daten.Db().OpenRecordset(QStringLiteral("Select * From SendungenDetails"), Dao::dbOpenSnapshot);
    EXPECT_THROW(s.SpeichernInDatensatzAlles(rs, details), Laufzeitfehler);
    rs.Close();
    details.Close();
    EXPECT_EQ(s.Pos, 7);
    EXPECT_FALSE(daten.Db().TransaktionOffen());
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Sendungen")), 0);
    EXPECT_EQ(daten.Anzahl(QStringLiteral("SendungenDetails")), 0);
    // The connection goes on as before: the next pair is stored whole.
    Speichern(s);
    EXPECT_EQ(daten.Anzahl(QStringLiteral("Sendungen")), 1);
    EXPECT_EQ(daten.Anzahl(QStringLiteral("SendungenDetails"), QStringLiteral("Pos=%1").arg(s.Pos)), 1);
}

TEST_F(SendungTest, NullColumnsReadAsDefaults)
{
    daten.Ausfuehren(QStringLiteral("Insert Into Sendungen (SenderKennung) Values ('ARD')"));
    cSendung s;
    s.Titel = QStringLiteral("vorher");
    s.FSK = 12;
    s.KzFilm = true;
    s.Beginn = 5;
    s.FillAusDatenbank1(daten.Wert(QStringLiteral("Select Max(Pos) from Sendungen")).ToLong());
    EXPECT_GT(s.Pos, 0);
    EXPECT_EQ(s.Titel, u"");
    EXPECT_EQ(s.Beginn, 0.0);
    EXPECT_EQ(s.FSK, 0);
    EXPECT_FALSE(s.KzFilm);
}

TEST_F(SendungTest, ASixteenBitColumnOutOfRangeFailsTheRead)
{
    const int32_t pos = daten.SendungAnlegen(QStringLiteral("ARD"), daten.Um(20, 15), daten.Um(21, 0), QStringLiteral("X"),
                                             {{"FSK", Variant(int32_t(40000))}});
    cSendung s;
    EXPECT_EQ(FehlernummerVon([&] { s.FillAusDatenbank1(pos); }), Fehlernummer::Ueberlauf);
}

TEST_F(SendungTest, AMissingKeyLeavesPosZeroAndTheOtherMembers)
{
    cSendung s;
    s.Pos = 17;
    s.Titel = QStringLiteral("bleibt");
    s.FillAusDatenbank1(999);
    EXPECT_EQ(s.Pos, 0);
    EXPECT_EQ(s.Titel, u"bleibt");
}

TEST_F(SendungTest, DetailsAreLoadedOnlyWhenNeeded)
{
    // A new record never asks the database.
    DatenbankUnerreichbar();
    cSendung neu;
    EXPECT_EQ(neu.Beschreibung(), u"");
    EXPECT_TRUE(daten.Prompter().gezeigt.empty());

    // Details that were set are not loaded over.
    cSendung gesetzt;
    gesetzt.Pos = 12;
    gesetzt.SetDarsteller(QStringLiteral("D"));
    EXPECT_EQ(gesetzt.Beschreibung(), u"");
    EXPECT_EQ(gesetzt.Darsteller(), u"D");
    EXPECT_TRUE(daten.Prompter().gezeigt.empty());
    Einstellungen.DBDatei = daten.Pfad();

    // Without a details row each read asks again.
    const int32_t pos = daten.SendungAnlegen(QStringLiteral("ARD"), daten.Um(20, 15), daten.Um(21, 0), QStringLiteral("X"));
    cSendung s;
    s.FillAusDatenbank1(pos);
    EXPECT_EQ(s.Beschreibung(), u"");
    EXPECT_FALSE(s.Temp_DetailsGeladen);
    daten.DetailsAnlegen(pos, QStringLiteral("später"), QStringLiteral("Cast"), QStringLiteral("seite.html"));
    EXPECT_EQ(s.Beschreibung(), u"später");
    EXPECT_EQ(s.HTMLSeite(), u"seite.html");

    // Loaded once, the cache answers.
    daten.Ausfuehren(QStringLiteral("Update SendungenDetails Set Beschreibung='neu'"));
    EXPECT_EQ(s.Beschreibung(), u"später");
    // Reading the row again drops the loaded flag but keeps the caches.
    s.FillAusDatenbank1(pos);
    EXPECT_FALSE(s.Temp_DetailsGeladen);
    EXPECT_EQ(s.Temp_Beschreibung, u"später");
    EXPECT_EQ(s.Beschreibung(), u"neu");
}

TEST_F(SendungTest, ACopySharesNothingAndLeavesMemoryOnlyValuesBehind)
{
    const int32_t pos = daten.SendungAnlegen(QStringLiteral("ARD"), daten.Um(20, 15), daten.Um(21, 0), QStringLiteral("Titel"));
    Dao::Recordset rs = daten.Db().OpenRecordset(QStringLiteral("Select * from Sendungen"), Dao::dbOpenSnapshot,
                                                 Dao::dbForwardOnly);
    cSendung s;
    s.SetRsFields1(rs);
    s.LeseVonRsFields1();
    s.AufnahmeBeginn = daten.Um(20, 10);
    s.AufnahmeEnde = daten.Um(21, 5);
    s.TempInfo = QStringLiteral("frei");
    s.SetBeschreibung(QStringLiteral("B"));

    const auto kopie = s.GenerateCopy();
    EXPECT_EQ(kopie->Pos, pos);
    EXPECT_EQ(kopie->Titel, u"Titel");
    EXPECT_TRUE(kopie->Temp_DetailsGeladen);
    EXPECT_EQ(kopie->Temp_Beschreibung, u"B");
    EXPECT_TRUE(kopie->rsfield_Titel.IstNichts());
    EXPECT_TRUE(kopie->rsfield_Pos.IstNichts());
    EXPECT_EQ(kopie->AufnahmeBeginn, 0.0);
    EXPECT_EQ(kopie->AufnahmeEnde, 0.0);
    EXPECT_TRUE(kopie->TempInfo.isEmpty());
    kopie->Titel = QStringLiteral("geändert");
    EXPECT_EQ(s.Titel, u"Titel");
    rs.Close();
}

TEST_F(SendungTest, BoundFieldsFollowTheCurrentRow)
{
    const int32_t a = daten.SendungAnlegen(QStringLiteral("ARD"), daten.Um(20, 0), daten.Um(21, 0), QStringLiteral("Erste"));
    const int32_t b = daten.SendungAnlegen(QStringLiteral("ZDF"), daten.Um(21, 0), daten.Um(22, 0), QStringLiteral("Zweite"),
                                           {{"KzLive", Variant(true)}});
    daten.DetailsAnlegen(a, QStringLiteral("eins"));
    daten.DetailsAnlegen(b, QStringLiteral("zwei"), QStringLiteral("D2"));
    Dao::Recordset rs = daten.Db().OpenRecordset(QStringLiteral("Select * from Sendungen Order by Pos"),
                                                 Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    Dao::Recordset details = daten.Db().OpenRecordset(QStringLiteral("Select * from SendungenDetails Order by Pos"),
                                                      Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    cSendung s;
    s.SetRsFields1(rs);
    s.SetRsFields2(details);
    QStringList gelesen;
    for (; !rs.Eof(); rs.MoveNext(), details.MoveNext()) {
        s.LeseVonRsFields1();
        s.LeseVonRsFields2();
        gelesen << QStringLiteral("%1 %2 %3 %4 %5").arg(s.Pos).arg(s.SenderKennung, s.Titel).arg(int(s.KzLive)).arg(
                       s.Beschreibung() + u'/' + s.Darsteller());
    }
    EXPECT_EQ(gelesen, QStringList({QStringLiteral("%1 ARD Erste 0 eins/").arg(a),
                                    QStringLiteral("%1 ZDF Zweite 1 zwei/D2").arg(b)}));
    rs.Close();
    details.Close();
}

TEST_F(SendungTest, ColumnsBoundOncePerRecordsetReadAsByName)
{
    daten.SendungAnlegen(QStringLiteral("ARD"), daten.Um(20, 0), daten.Um(21, 0), QStringLiteral("Erste"), {{"FSK", Variant(int16_t(12))}});
    daten.SendungAnlegen(QStringLiteral("ZDF"), daten.Um(21, 0), daten.Um(22, 0), QStringLiteral("Zweite"), {{"KzLive", Variant(true)}});
    // Columns in another order than the table's, behind a column of their own.
    Dao::Recordset rs = daten.Db().OpenRecordset(QStringLiteral("Select 'x' as Vorne, Sendungen.* from Sendungen Order by Pos"),
                                                 Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    const SendungsSpalten spalten(rs);
    for (; !rs.Eof(); rs.MoveNext()) {
        cSendung gebunden, namentlich;
        gebunden.Temp_DetailsGeladen = true;
        gebunden.LeseVonDatensatz1(spalten);
        namentlich.LeseVonDatensatz1(rs);
        EXPECT_FALSE(gebunden.Temp_DetailsGeladen);
        auto text = [](const cSendung& x) {
            return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8").arg(x.Pos).arg(x.SenderKennung).arg(x.Beginn).arg(x.Ende)
                .arg(x.Titel).arg(x.FSK).arg(int(x.KzLive)).arg(x.Dauer);
        };
        EXPECT_EQ(text(gebunden), text(namentlich));
        EXPECT_GT(gebunden.Pos, 0);
    }
    rs.Close();
    // A missing column fails the first read, as by name.
    Dao::Recordset ohne = daten.Db().OpenRecordset(QStringLiteral("Select Pos, Titel from Sendungen"), Dao::dbOpenSnapshot);
    const SendungsSpalten wenige(ohne);
    cSendung s;
    EXPECT_EQ(FehlernummerVon([&] { s.LeseVonDatensatz1(wenige); }), Dao::Fehler::NichtInAuflistung);
    ohne.Close();
}

// Read from a row reader, every column gives the record read by name: written back, it
// makes the same row. Read with a few columns named, only those change.
TEST_F(SendungTest, RowReaderReadsAsByNameWholeOrTheColumnsNamed)
{
    const int32_t pos = daten.SendungAnlegen(QStringLiteral("ARD"), daten.Um(20, 15), daten.Um(21, 45), QStringLiteral("Grün"),
                                             {{"FSK", Variant(int16_t(12))}, {"Bewertung", Variant(int16_t(4))},
                                              {"Kurzkritik", Variant("Stark")}, {"KzFilm", Variant(true)},
                                              {"Dauer", Variant("90")}, {"Regie", Variant("Ö")}, {"KzHDTV", Variant(true)}});
    daten.SendungAnlegen(QStringLiteral("ZDF"), daten.Um(21, 0), daten.Um(22, 0), QStringLiteral("Zweite"));
    const QString sql = QStringLiteral("Select 'x' as Vorne, Sendungen.* from Sendungen Order by Pos");
    Dao::Zeilenleser z(daten.Db(), sql);
    Dao::Recordset rs = daten.Db().OpenRecordset(sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    const SendungsZeilen alle(z);
    const SendungsZeilen wenige(z, {QStringLiteral("pos"), QStringLiteral("Titel"), QStringLiteral("KzFilm")});
    cSendung ganz, namentlich, teil;
    ganz.Temp_DetailsGeladen = true;
    ganz.LeseVonZeile(alle);
    namentlich.LeseVonDatensatz1(rs);
    EXPECT_FALSE(ganz.Temp_DetailsGeladen);
    teil.Genre = QStringLiteral("vorher");
    teil.LeseVonZeile(wenige);
    EXPECT_EQ(teil.Pos, pos);
    EXPECT_EQ(teil.Titel, u"Grün");
    EXPECT_TRUE(teil.KzFilm);
    EXPECT_EQ(teil.Genre, u"vorher");
    EXPECT_EQ(teil.Bewertung, 0);
    EXPECT_TRUE(teil.SenderKennung.isEmpty());
    z.MoveNext();
    teil.LeseVonZeile(wenige);
    EXPECT_EQ(teil.Titel, u"Zweite");
    EXPECT_FALSE(teil.KzFilm);
    z.Close();
    rs.Close();

    for (cSendung* s : {&ganz, &namentlich}) {
        s->SetBeschreibung({});
        Speichern(*s);
    }
    const int32_t a = ganz.Pos, b = namentlich.Pos;
    ASSERT_NE(a, b);
    QStringList gleich;
    for (const QString& n : cSendung::GetFelderNamenSendungen().split(QLatin1Char(',')))
        gleich << QStringLiteral("(a.%1 = b.%1 or (a.%1 is null and b.%1 is null))").arg(n);
    EXPECT_EQ(daten.Wert(QStringLiteral("Select count(*) from Sendungen a, Sendungen b Where a.Pos=%1 and b.Pos=%2 and ")
                             .arg(a)
                             .arg(b)
                         + gleich.join(QStringLiteral(" and ")))
                  .ToLong(),
              1);
    EXPECT_EQ(daten.Wert(QStringLiteral("Select Regie from Sendungen Where Pos=%1").arg(a)).ToString(), u"Ö");
}

// A record read in place from a row equals a new record that read the same columns, its
// texts kept or made anew whatever they held (null, empty, the same text, another one,
// characters of every width, the same length differing at either end), and whatever else
// it held (other columns, details, memory-only values, bound fields) is a new record's.
TEST_F(SendungTest, ARecordReadInPlaceEqualsANewOne)
{
    const QString texte[] = {QStringLiteral("Grün & blau"), QStringLiteral("€uro – Preis"), QStringLiteral("Fisch \U0001F41F"),
                             QString(40, u'a') + QStringLiteral("ü") + QString(20, u'b'),
                             // The same length, another character at the end, then at the start.
                             QString(40, u'a') + QStringLiteral("ü") + QString(19, u'b') + QStringLiteral("c"),
                             QStringLiteral("b") + QString(39, u'a') + QStringLiteral("ü") + QString(19, u'b') + QStringLiteral("c"),
                             QStringLiteral(""),
                             QStringLiteral("\uFEFFMit Marke"), QStringLiteral("Ende")};
    for (const QString& t : texte)
        daten.SendungAnlegen(QStringLiteral("ARD"), daten.Um(20, 15), daten.Um(21, 0), t,
                             {{"Kurzbeschreibung", Variant(t + t)}, {"Genre", t.isEmpty() ? Variant::Null() : Variant(t.left(3))},
                              {"Regie", Variant(QString(t).replace(u'a', u'x'))}, {"Bewertung", Variant(int16_t(t.size() % 6))},
                              {"KzFilm", Variant(t.size() % 2 == 0)}});
    const QString sql = QStringLiteral("Select * from Sendungen Order by Pos");
    Dao::Zeilenleser z(daten.Db(), sql);
    const SendungsZeilen alle(z);
    const SendungsZeilen wenige(z, {QStringLiteral("Pos"), QStringLiteral("Titel"), QStringLiteral("Genre"), QStringLiteral("KzFilm")});
    // Each kept from row to row, read in place every time: with every column, with a few,
    // and by turns with every column of the row before and a few.
    cSendung ganz, teil, wechsel;
    int zeilen = 0;
    for (; !z.Eof(); z.MoveNext(), ++zeilen) {
        for (const auto& [s, spalten] : {std::pair<cSendung*, const SendungsZeilen*>{&ganz, &alle}, {&teil, &wenige},
                                         {&wechsel, zeilen % 2 ? &wenige : &alle}}) {
            cSendung neu;
            neu.LeseVonZeile(*spalten);
            s->NeuLesenVonZeile(*spalten);
            EXPECT_EQ(Alles(*s), Alles(neu)) << zeilen;
        }
    }
    EXPECT_EQ(zeilen, int(std::size(texte)));
    z.Close();

    // Anything beyond the columns read goes.
    const std::function<void(cSendung&)> mehr[] = {
        [](cSendung& s) { s.SetBeschreibung(QStringLiteral("b")); },
        [](cSendung& s) { s.TempInfo = QStringLiteral("i"); },
        [](cSendung& s) { s.TempInfo = QStringLiteral(""); },
        [](cSendung& s) { s.AufnahmeBeginn = 1; },
        [](cSendung& s) { s.AufnahmeEnde = -0.0; },
        [&](cSendung& s) {
            Dao::Recordset rs = daten.Db().OpenRecordset(QStringLiteral("Sendungen"), Dao::dbOpenDynaset);
            s.SetRsFields1(rs);
            rs.Close();
        },
        [](cSendung& s) { s.Keywords = QStringLiteral(""); },
        [](cSendung& s) { s.FSK = 6; },
    };
    Dao::Zeilenleser wieder(daten.Db(), sql);
    const SendungsZeilen wiederWenige(wieder, {QStringLiteral("Pos"), QStringLiteral("Titel"), QStringLiteral("Genre"),
                                               QStringLiteral("KzFilm")});
    cSendung neu;
    neu.LeseVonZeile(wiederWenige);
    for (std::size_t i = 0; i < std::size(mehr); ++i) {
        cSendung s;
        mehr[i](s);
        s.NeuLesenVonZeile(wiederWenige);
        EXPECT_EQ(Alles(s), Alles(neu)) << i;
    }
    wieder.Close();
}

// The rating column holds whole numbers of any size: read from a row reader, each gives
// the record (or the error) the read by name gives.
TEST_F(SendungTest, ARatingReadFromARowIsTheRatingReadByName)
{
    const int32_t werte[] = {0, 5, -1, 32767, -32768, 32768, -40000, 2000000000};
    for (const int32_t wert : werte) {
        daten.Ausfuehren(QStringLiteral("Delete From Sendungen"));
        daten.SendungAnlegen(QStringLiteral("ARD"), daten.Um(20, 15), daten.Um(21, 0), QStringLiteral("X"),
                             {{"Bewertung", Variant(wert)}});
        const QString sql = QStringLiteral("Select * from Sendungen");
        Dao::Zeilenleser z(daten.Db(), sql);
        Dao::Recordset rs = daten.Db().OpenRecordset(sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
        const SendungsZeilen alle(z);
        cSendung zeile, namentlich;
        const long fehlerZeile = FehlernummerVon([&] { zeile.LeseVonZeile(alle); });
        const long fehlerName = FehlernummerVon([&] { namentlich.LeseVonDatensatz1(rs); });
        EXPECT_EQ(fehlerZeile, fehlerName) << wert;
        EXPECT_EQ(zeile.Bewertung, namentlich.Bewertung) << wert;
        if (!fehlerName) {
            EXPECT_EQ(zeile.Bewertung, wert) << wert;
        }
        z.Close();
        rs.Close();
    }
}

TEST_F(SendungTest, DayAndTimeOfTheStart)
{
    cSendung s;
    s.Beginn = Plattform::DateSerial(2014, 3, 2) + Plattform::TimeSerial(23, 30, 0);
    EXPECT_EQ(s.Datum(), Plattform::DateSerial(2014, 3, 2));
    EXPECT_DOUBLE_EQ(s.Uhrzeit(), Plattform::TimeSerial(23, 30, 0));
}

TEST_F(SendungTest, FieldNamesAreTheColumnsOfTheTablesWithoutPos)
{
    const QStringList namen = cSendung::GetFelderNamenSendungen().split(u',');
    ASSERT_EQ(namen.size(), 42);
    EXPECT_EQ(namen.first(), u"SenderKennung");
    EXPECT_EQ(namen.last(), u"KzHDTV");
    EXPECT_EQ(namen[11], u"KurzBeschreibung");
    QStringList spalten;
    const Dao::Fields felder = daten.Db().TableDefs().Item(QStringLiteral("Sendungen")).Fields();
    for (int i = 0; i < felder.Count(); ++i)
        if (felder.Item(i).Name().compare(u"Pos", Qt::CaseInsensitive) != 0)
            spalten << felder.Item(i).Name().toLower();
    QStringList klein;
    for (const QString& n : namen)
        klein << n.toLower();
    EXPECT_EQ(klein, spalten);
    // The text the import builds its inserts with runs as it stands.
    daten.Ausfuehren(QStringLiteral("Insert Into SendungenDetails (Pos,") + cSendung::GetFelderNamenSendungenDetails()
                     + QStringLiteral(") Values (1,'b','d','h')"));
}

// A record read again from another row, or from the same one, is what a new record reads
// from it, whatever its texts were before and whatever memory-only values it carried:
// texts as stored bytes of every kind (empty, null, ASCII, other scripts, broken UTF-8
// beside the character it would give if read leniently, a byte order mark, a
// noncharacter, zero bytes), all columns or a few. A copy taken before keeps its values.
TEST_F(SendungTest, ARecordReadAgainIsWhatANewRecordReads)
{
    const char* const texte[] = {"", nullptr, "Titel", "Titem", "C3A4" /* ä */, "61", "4BC3", "C328", "C080", "EDA080",
                                 "F4908080", "EFBBBF424F4D", "EFBFBF", "610062", "F09F93BA", "E282AC", "FF", "4BC3A47365", "C3A8" /* è */, "00"};
    const int n = int(std::size(texte));
    const auto wert = [&](int i) {
        const char* t = texte[i % n];
        if (!t)
            return QStringLiteral("NULL");
        const QByteArray roh(t);
        // Upper-case hex digits give the bytes, anything else stands as it is.
        const bool hex = !roh.isEmpty() && roh.size() % 2 == 0
                         && std::all_of(roh.begin(), roh.end(), [](char c) { return std::isdigit(uchar(c)) || (c >= 'A' && c <= 'F'); });
        return hex ? QStringLiteral("CAST(X'%1' AS TEXT)").arg(QString::fromLatin1(roh)) : QStringLiteral("'%1'").arg(QString::fromLatin1(roh));
    };
    for (int i = 0; i < n; ++i) {
        const int32_t pos = daten.SendungAnlegen(QStringLiteral("ARD"), daten.Um(20, i), daten.Um(21, i), QStringLiteral("x"),
                                                 {{"Bewertung", Variant(int32_t(i))}, {"KzFilm", Variant(i % 2 == 0)}});
        daten.Db().SqliteAusfuehren(QStringLiteral("Update Sendungen Set Titel=%1, Genre=%2, Keywords=%3, SenderKennung=%4,"
                                                   " FSK=%5 Where Pos=%6")
                                        .arg(wert(i), wert(i + 1), wert(i + 5), i % 3 ? QStringLiteral("'ARD'") : QStringLiteral("'ZDF'"),
                                             i % 4 ? QString::number(i) : QStringLiteral("NULL"))
                                        .arg(pos));
    }
    const QString sql = QStringLiteral("Select * from Sendungen Order by Pos");
    Dao::Recordset rs = daten.Db().OpenRecordset(sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    for (const QStringList& nur : {QStringList{}, QStringList{QStringLiteral("Pos"), QStringLiteral("Titel"), QStringLiteral("KzFilm")}}) {
        std::vector<QStringList> neu;
        {
            Dao::Zeilenleser z(daten.Db(), sql);
            const SendungsZeilen spalten(z, nur);
            for (; !z.Eof(); z.MoveNext()) {
                cSendung s;
                s.LeseVonZeile(spalten);
                neu.push_back(Alles(s));
            }
            z.Close();
        }
        ASSERT_EQ(int(neu.size()), n);
        Dao::Zeilenleser vorher(daten.Db(), sql);
        const SendungsZeilen vorherSpalten(vorher, nur);
        for (int i = 0; i < n; ++i, vorher.MoveNext()) {
            Dao::Zeilenleser z(daten.Db(), sql);
            const SendungsZeilen spalten(z, nur);
            for (int j = 0; j < n; ++j, z.MoveNext()) {
                cSendung s;
                s.LeseVonZeile(vorherSpalten);
                const auto kopie = s.GenerateCopy();
                const QStringList alt = Alles(*kopie);
                s.TempInfo = QStringLiteral("frei");
                s.AufnahmeBeginn = 1;
                s.AufnahmeEnde = 2;
                s.SetBeschreibung(QStringLiteral("B"));
                s.SetRsFields1(rs);
                s.rsfield_HTMLSeite = rs.Fields(QStringLiteral("Titel"));
                s.NeuLesenVonZeile(spalten);
                EXPECT_EQ(Alles(s), neu[std::size_t(j)]) << "from row " << i << " to row " << j;
                EXPECT_EQ(Alles(*kopie), alt);
            }
            z.Close();
        }
        vorher.Close();
    }
    rs.Close();
}

// What a copy into a record holds is what GenerateCopy gives, whatever the record held,
// also for a copy of itself; texts already shared are left, others taken.
TEST_F(SendungTest, ACopyIntoARecordIsWhatGenerateCopyGives)
{
    const int32_t pos = daten.SendungAnlegen(QStringLiteral("ARD"), daten.Um(20, 15), daten.Um(21, 0), QStringLiteral("Käse"),
                                             {{"Genre", Variant("Krimi")}, {"KzFilm", Variant(true)}, {"FSK", Variant(int16_t(12))}});
    daten.SendungAnlegen(QStringLiteral("ZDF"), daten.Um(21, 0), daten.Um(22, 0), QStringLiteral("Zweite"));
    Dao::Recordset rs = daten.Db().OpenRecordset(QStringLiteral("Select * from Sendungen Order by Pos"), Dao::dbOpenSnapshot,
                                                 Dao::dbForwardOnly);
    cSendung von, ziel;
    von.LeseVonDatensatz1(rs);
    von.SetDarsteller(QStringLiteral("D"));
    von.TempInfo = QStringLiteral("bleibt hier");
    von.AufnahmeBeginn = 3;
    rs.MoveNext();
    ziel.LeseVonDatensatz1(rs);
    ziel.SetRsFields1(rs);
    ziel.TempInfo = QStringLiteral("weg");
    ziel.AufnahmeEnde = 4;
    ziel.KopieWerdenVon(von);
    EXPECT_EQ(Alles(ziel), Alles(*von.GenerateCopy()));
    EXPECT_EQ(ziel.Pos, pos);
    EXPECT_EQ(ziel.Temp_Darsteller, u"D");
    // Again over what it holds now, and from itself.
    ziel.TempInfo = QStringLiteral("weg");
    ziel.KopieWerdenVon(von);
    EXPECT_EQ(Alles(ziel), Alles(*von.GenerateCopy()));
    von.KopieWerdenVon(von);
    EXPECT_EQ(Alles(von), Alles(*ziel.GenerateCopy()));
    ziel.Titel = QStringLiteral("geändert");
    EXPECT_EQ(von.Titel, u"Käse");
    rs.Close();
}

}  // namespace
