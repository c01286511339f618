// The database engine: recordsets, values, rules, definitions, saved queries, locks,
// damaged files and maintenance.
#include "TestHilfen.h"
#include "VollerDatentraeger.h"
#include "platform/dao/Dao.h"
#include "platform/dao/DaoIntern.h"
#include "platform/dao/Leseweg.h"
#include "platform/jet/JetSql.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <sqlite3.h>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

using namespace Dao;

namespace {

// SQLite's own check, outside the engine.
QString Befund(const QString& pfad)
{
    sqlite3* k = nullptr;
    QString ergebnis = QStringLiteral("nicht lesbar");
    sqlite3_stmt* s = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(pfad).constData(), &k, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && (Jet::FunktionenRegistrieren(k), true) && sqlite3_prepare_v2(k, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        ergebnis = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(k);
    return ergebnis;
}

class DaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pfad = ordner.filePath(QStringLiteral("tvdaten.mdb"));
        db = DBEngine().CreateDatabase(pfad);
        db.Execute(QStringLiteral("CREATE TABLE Liste (ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Name TEXT(10) NOT NULL, "
                                  "Kurz VARCHAR(5), Notiz MEMO, Tag DATETIME, Flag YESNO, Zahl LONG, Klein SHORT, Wert DOUBLE)"));
    }
    void TearDown() override
    {
        if (db.IstOffen())
            db.Close();
    }
    long Anzahl(const QString& sql)
    {
        Recordset rs = db.OpenRecordset(sql, dbOpenSnapshot, dbForwardOnly);
        return rs.Fields(0).Value().ToLong();
    }
    void Zeile(const QString& name)
    {
        db.Execute(QStringLiteral("INSERT INTO Liste (Name) VALUES ('%1')").arg(name), dbFailOnError);
    }

    QTemporaryDir ordner;
    QString pfad;
    Database db;
};

TEST_F(DaoTest, SnapshotIsReadWholeWhileTheTableGrows)
{
    for (const char* n : {"a", "b", "c"})
        Zeile(QLatin1String(n));
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from Liste"), dbOpenSnapshot, dbForwardOnly);
    int gesehen = 0;
    while (!rs.Eof()) {
        Zeile(rs.Fields("Name").Value().ToString() + 'x');
        ++gesehen;
        rs.MoveNext();
    }
    EXPECT_EQ(gesehen, 3);
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Liste")), 6);
    EXPECT_EQ(FehlernummerVon([&] { rs.Edit(); }), Fehler::Schreibgeschuetzt);
    EXPECT_EQ(FehlernummerVon([&] { rs.MovePrevious(); }), Fehler::NichtUnterstuetzt);
}

TEST_F(DaoTest, DynasetAddsEditsAndDeletesWithTheCounter)
{
    Zeile(QStringLiteral("erste"));
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from Liste"), dbOpenDynaset);
    ASSERT_TRUE(rs.Updatable());
    Field id = rs.Fields(QStringLiteral("ID"));
    rs.AddNew();
    // The key is known before the row is stored.
    const int32_t neu = id.Value().ToLong();
    EXPECT_EQ(neu, 2);
    rs.Fields(QStringLiteral("Name")).SetValue(Variant("zweite"));
    EXPECT_EQ(FehlernummerVon([&] { id.SetValue(Variant(int32_t(9))); }), Fehler::FeldNichtAktualisierbar);
    rs.Update();
    EXPECT_EQ(rs.LastModified(), neu);
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Fields("Name").Value().ToString(), QStringLiteral("erste"));   // the current row stays

    rs.Edit();
    rs.Fields(QStringLiteral("Name")).SetValue(Variant("geändert"));
    rs.Update();
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Liste where Name='geändert'")), 1);

    rs.MoveLast();
    EXPECT_EQ(id.Value().ToLong(), neu);
    rs.Delete();
    EXPECT_EQ(FehlernummerVon([&] { (void)id.Value(); }), Fehler::DatensatzGeloescht);
    // A number once given is not given again.
    rs.AddNew();
    rs.Fields(QStringLiteral("Name")).SetValue(Variant("dritte"));
    rs.Update();
    EXPECT_EQ(rs.LastModified(), neu + 1);

    // A row deleted by someone else cannot be stored.
    rs.MoveFirst();
    db.Execute(QStringLiteral("DELETE FROM Liste WHERE Name='geändert'"));
    rs.Edit();
    rs.Fields(QStringLiteral("Name")).SetValue(Variant("weg"));
    EXPECT_EQ(FehlernummerVon([&] { rs.Update(); }), Fehler::DatensatzGeloescht);
    rs.CancelUpdate();

    Recordset nurAnfuegen = db.OpenRecordset(QStringLiteral("Liste"), dbOpenDynaset, dbAppendOnly);
    EXPECT_TRUE(nurAnfuegen.Eof());
    nurAnfuegen.AddNew();
    nurAnfuegen.Fields(QStringLiteral("Name")).SetValue(Variant("vierte"));
    nurAnfuegen.Update();
    EXPECT_EQ(nurAnfuegen.LastModified(), neu + 2);
}

TEST_F(DaoTest, FieldsByNameWithoutCaseAndHandlesFollowTheRow)
{
    db.Execute(QStringLiteral("ALTER TABLE Liste ADD COLUMN KzBezeichnungSchützen int NULL"));
    for (const char* n : {"a", "b"})
        Zeile(QLatin1String(n));
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from Liste order by ID"), dbOpenSnapshot);
    EXPECT_EQ(rs.Fields(QStringLiteral("NAME")).Name(), QStringLiteral("Name"));
    EXPECT_EQ(rs.Fields(QStringLiteral("kzbezeichnungschützen")).Name(), QStringLiteral("KzBezeichnungSchützen"));
    EXPECT_EQ(rs.Fields(QStringLiteral("KZBEZEICHNUNGSCHÜTZEN")).Name(), QStringLiteral("KzBezeichnungSchützen"));
    EXPECT_EQ(rs.Fields(QStringLiteral("Liste.name")).Name(), QStringLiteral("Name"));
    EXPECT_EQ(FehlernummerVon([&] { rs.Fields(QStringLiteral("Nom")); }), Fehler::NichtInAuflistung);
    EXPECT_EQ(FehlernummerVon([&] { rs.Feldnummer(QStringLiteral("Nom")); }), Fehler::NichtInAuflistung);
    Field name = rs.Fields(QStringLiteral("name"));
    const int nummer = rs.Feldnummer(QStringLiteral("LISTE.NAME"));
    EXPECT_EQ(rs.Fields(nummer).Name(), QStringLiteral("Name"));
    EXPECT_EQ(name.Value().ToString(), QStringLiteral("a"));
    EXPECT_EQ(rs.Wert(nummer).ToString(), QStringLiteral("a"));
    rs.MoveNext();
    EXPECT_EQ(name.Value().ToString(), QStringLiteral("b"));
    EXPECT_EQ(rs.Wert(nummer).ToString(), QStringLiteral("b"));
    EXPECT_EQ(FehlernummerVon([&] { (void)rs.Wert(rs.Fields().Count()); }), Fehler::NichtInAuflistung);
    rs.MoveNext();
    EXPECT_EQ(FehlernummerVon([&] { (void)name.Value(); }), Fehler::KeinAktuellerDatensatz);
    EXPECT_EQ(FehlernummerVon([&] { (void)rs.Wert(nummer); }), Fehler::KeinAktuellerDatensatz);
    rs.Close();
    EXPECT_EQ(FehlernummerVon([&] { (void)name.Value(); }), Fehler::ObjektUngueltig);
    EXPECT_EQ(FehlernummerVon([&] { (void)rs.Wert(nummer); }), Fehler::ObjektUngueltig);

    // Of names equal but for case the first wins, however the name is spelt.
    Recordset zwei = db.OpenRecordset(QStringLiteral("Select ID as a, Name as A from Liste"), dbOpenSnapshot);
    EXPECT_EQ(zwei.Feldnummer(QStringLiteral("A")), 0);
    EXPECT_EQ(zwei.Feldnummer(QStringLiteral("a")), 0);
    zwei.Close();
}

// A query opened again takes the columns it read before while its statement is
// unchanged; a column added meanwhile appears, and an expression column takes its kind
// from each result's own rows.
TEST_F(DaoTest, QueryOpenedAgainFollowsTheSchemaAndItsRows)
{
    Zeile(QStringLiteral("a"));
    auto spalten = [&](const QString& sql, const QString& gesucht) {
        Recordset rs = db.OpenRecordset(sql, dbOpenSnapshot, dbForwardOnly);
        QStringList namen;
        for (int i = 0; i < rs.Fields().Count(); ++i)
            namen << QStringLiteral("%1:%2").arg(rs.Fields(i).Name()).arg(rs.Fields(i).Type());
        namen << QString::number(rs.Feldnummer(gesucht));
        return namen;
    };
    const QString alles = QStringLiteral("Select * from Liste");
    const QStringList vorher = spalten(alles, QStringLiteral("notiz"));
    ASSERT_EQ(vorher.size(), 10);
    EXPECT_EQ(vorher.last(), QStringLiteral("3"));
    EXPECT_EQ(spalten(alles, QStringLiteral("NOTIZ")), vorher);
    db.Execute(QStringLiteral("alter table Liste add column Neu LONG NULL;"));
    spalten(alles, QStringLiteral("Notiz"));
    const QStringList nachher = vorher.mid(0, 9) + QStringList{QStringLiteral("Neu:%1").arg(dbLong), QStringLiteral("9")};
    EXPECT_EQ(spalten(alles, QStringLiteral("neu")), nachher);
    // A row reader of the same text takes the names over the same way.
    for (const char* name : {"NOTIZ", "liste.notiz", "Neu"}) {
        Zeilenleser z(db, alles);
        Zeilenleser(db, alles).Close();
        EXPECT_EQ(z.Feldnummer(QLatin1String(name)), QLatin1String(name) == QLatin1String("Neu") ? 9 : 3) << name;
    }
    db.Execute(QStringLiteral("alter table Liste add column Spaeter LONG NULL;"));
    Zeilenleser(db, alles).Close();
    EXPECT_EQ(Zeilenleser(db, alles).Feldnummer(QStringLiteral("spaeter")), 10);

    const QString ausdruck = QStringLiteral("Select Zahl+1 as W from Liste");
    db.Execute(QStringLiteral("UPDATE Liste SET Zahl=7"), dbFailOnError);
    EXPECT_EQ(spalten(ausdruck, QStringLiteral("w")), QStringList({QStringLiteral("W:%1").arg(dbLong), QStringLiteral("0")}));
    db.Execute(QStringLiteral("UPDATE Liste SET Zahl=Null"), dbFailOnError);
    EXPECT_EQ(spalten(ausdruck, QStringLiteral("W")), QStringList({QStringLiteral("W:%1").arg(dbText), QStringLiteral("0")}));
}

TEST_F(DaoTest, ValuesKeepTheirKinds)
{
    struct Fall {
        const char* feld;
        Variant wert;
        VarTyp typ;
    };
    const Fall faelle[] = {
        {"Tag", Variant::Datum(41700.84375), VarTyp::Date},   // 2 March 2014 20:15
        {"Flag", Variant(true), VarTyp::Boolean},
        {"Zahl", Variant(int32_t(-2000000000)), VarTyp::Long},
        {"Klein", Variant(int16_t(-300)), VarTyp::Integer},
        {"Wert", Variant(0.1), VarTyp::Double},
        {"Notiz", Variant(QString(3000, QChar(0x00fc))), VarTyp::String},
        {"Kurz", Variant::Null(), VarTyp::Null},
    };
    Recordset rs = db.OpenRecordset(QStringLiteral("Liste"), dbOpenDynaset);
    rs.AddNew();
    rs.Fields(QStringLiteral("Name")).SetValue(Variant("x"));
    for (const Fall& f : faelle)
        rs.Fields(QLatin1String(f.feld)).SetValue(f.wert);
    rs.Update();
    rs.Close();
    Recordset wieder = db.OpenRecordset(QStringLiteral("Select * from Liste"), dbOpenSnapshot, dbForwardOnly);
    for (const Fall& f : faelle) {
        const Variant v = wieder.Fields(QLatin1String(f.feld)).Value();
        EXPECT_EQ(v.Typ(), f.typ) << f.feld;
        EXPECT_TRUE(v == f.wert) << f.feld;
    }
    // Yes/no is stored as -1, and a text becomes a number where the column wants one.
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Liste where Flag=-1")), 1);
    rs = db.OpenRecordset(QStringLiteral("Liste"), dbOpenDynaset);
    rs.Edit();
    rs.Fields(QStringLiteral("Zahl")).SetValue(Variant("42"));
    EXPECT_EQ(rs.Fields(QStringLiteral("Zahl")).Value().Typ(), VarTyp::Long);
    EXPECT_EQ(FehlernummerVon([&] { rs.Fields(QStringLiteral("Zahl")).SetValue(Variant("zweiundvierzig")); }),
              Fehler::Datentypkonvertierung);
    rs.Update();
    EXPECT_EQ(Anzahl(QStringLiteral("Select Zahl from Liste")), 42);
}

// A bulk load given texts as UTF-8 stores what it stores given them as texts: a text column
// takes the bytes as they stand (the buffer may change after the row is stored), any other
// column converts the text to its kind or refuses it.
TEST_F(DaoTest, BulkLoadTakesTextsAsUtf8AsItTakesTexts)
{
    struct Fall {
        const char* spalte;
        QString text;
    };
    const Fall faelle[] = {
        {"Name", QStringLiteral("Grün")},      {"Notiz", QStringLiteral("ä€😀 und mehr")},
        {"Notiz", QString()},                  {"Kurz", QStringLiteral("")},
        {"Zahl", QStringLiteral("42")},        {"Wert", QStringLiteral("0.5")},
        {"Flag", QStringLiteral("-1")},        {"Notiz", QString(3000, QChar(0x00fc))},
    };
    const QStringList spalten = {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Notiz"),
                                 QStringLiteral("Kurz"), QStringLiteral("Zahl"), QStringLiteral("Wert"),
                                 QStringLiteral("Flag")};
    {
        Einfuegung e(db, QStringLiteral("Liste"), spalten);
        QByteArray puffer;
        int id = 0;
        for (const Fall& f : faelle) {
            for (const bool alsUtf8 : {false, true}) {
                e.Setzen(0, Variant(int32_t(++id)));
                for (int i = 1; i < spalten.size(); ++i)
                    e.Setzen(i, i == 1 ? Variant(QStringLiteral("n")) : Variant::Null());
                const int stelle = int(spalten.indexOf(QLatin1String(f.spalte)));
                if (alsUtf8) {
                    puffer = f.text.toUtf8();
                    e.SetzenUtf8(stelle, puffer);
                } else {
                    e.Setzen(stelle, Variant(f.text));
                }
                e.Einfuegen();
                puffer.fill('x');
            }
        }
        e.Setzen(0, Variant(int32_t(++id)));
        const QByteArray falsch("zweiundvierzig");
        EXPECT_EQ(FehlernummerVon([&] { e.SetzenUtf8(4, falsch); }), Fehler::Datentypkonvertierung);
    }
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from Liste order by ID"), dbOpenSnapshot, dbForwardOnly);
    for (const Fall& f : faelle) {
        ASSERT_FALSE(rs.Eof());
        const Variant alsText = rs.Fields(QLatin1String(f.spalte)).Value();
        rs.MoveNext();
        ASSERT_FALSE(rs.Eof());
        const Variant alsUtf8 = rs.Fields(QLatin1String(f.spalte)).Value();
        rs.MoveNext();
        EXPECT_EQ(alsUtf8.Typ(), alsText.Typ()) << f.spalte << " " << qPrintable(f.text.left(20));
        EXPECT_TRUE(alsUtf8 == alsText) << f.spalte << " " << qPrintable(f.text.left(20));
    }
    EXPECT_TRUE(rs.Eof());
}

// Rows stored at once from memory are stored as the row-by-row load stores them, texts as UTF-8
// or as texts; a value its column refuses, or one that cannot be converted, or a failing source,
// leaves none of the rows of that call, and the next call stores its own.
TEST_F(DaoTest, BatchLoadStoresWhatTheRowByRowLoadStoresOrNothing)
{
    const QStringList spalten = {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Notiz"), QStringLiteral("Tag"),
                                 QStringLiteral("Flag"), QStringLiteral("Zahl"), QStringLiteral("Klein"), QStringLiteral("Wert")};
    const std::vector<std::vector<Variant>> zeilen = {
        {Variant("Grün"), Variant(QStringLiteral("ä€😀 und mehr")), Variant::Datum(45361.75), Variant(true), Variant(int32_t(7)),
         Variant(int16_t(-3)), Variant(0.5)},
        {Variant("leer"), Variant::Null(), Variant::Null(), Variant(false), Variant("42"), Variant::Null(), Variant(int32_t(2))},
        {Variant(""), Variant(QString(3000, QChar(0x00fc))), Variant("1.3.2024"), Variant::Null(), Variant(2.0), Variant(int16_t(1)),
         Variant::Null()},
    };
    const auto alsText = [](int i) { return i == 2; };   // Notiz goes as UTF-8
    {
        Einfuegung e(db, QStringLiteral("Liste"), spalten);
        for (size_t z = 0; z < zeilen.size(); ++z) {
            e.Setzen(0, Variant(int32_t(z + 1)));
            for (int i = 1; i < spalten.size(); ++i)
                e.Setzen(i, zeilen[z][size_t(i - 1)]);
            e.Einfuegen();
        }
    }
    Stapeleinfuegung s(db, QStringLiteral("Liste"), spalten);
    std::vector<QByteArray> utf8;
    for (const auto& z : zeilen)
        utf8.push_back(z[1].IstNull() ? QByteArray() : z[1].ToString().toUtf8());
    const auto werte = [&](int basis) {
        return [&, basis](long z, int i, Stapeleinfuegung::Wert& w) {
            if (i == 0)
                w.Setzen(Variant(int32_t(basis + z + 1)));
            else if (alsText(i) && !zeilen[size_t(z)][1].IstNull())
                w.SetzenUtf8(utf8[size_t(z)]);
            else
                w.Setzen(zeilen[size_t(z)][size_t(i - 1)]);
        };
    };
    EXPECT_EQ(s.Einfuegen(long(zeilen.size()), werte(100)), long(zeilen.size()));
    EXPECT_EQ(s.Einfuegen(0, werte(200)), 0);

    const QString spaltenText = spalten.mid(1).join(u',');
    const auto gelesen = [&](const QString& wo) {
        QStringList alle;
        Recordset rs = db.OpenRecordset(QStringLiteral("Select %1 from Liste where %2 order by ID").arg(spaltenText, wo),
                                        dbOpenSnapshot, dbForwardOnly);
        for (; !rs.Eof(); rs.MoveNext())
            for (int i = 0; i < rs.Fields().Count(); ++i) {
                const Variant v = rs.Fields(i).Value();
                alle << QString::number(int(v.Typ())) + u':' + (v.IstNull() ? QStringLiteral("-") : v.ToString());
            }
        return alle.join(u'|').toStdString();
    };
    EXPECT_EQ(gelesen(QStringLiteral("ID>100")), gelesen(QStringLiteral("ID<100")));

    // Refused: a name too long for its column, a number that is none, a source that raises.
    const long vorher = Anzahl(QStringLiteral("Select count(*) from Liste"));
    struct Fall {
        const char* name;
        int spalte;
        Variant wert;
        long fehler;
    } faelle[] = {{"too long", 1, Variant("elf Zeichen"), 3163}, {"no number", 5, Variant("zweiundvierzig"), Fehler::Datentypkonvertierung}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(FehlernummerVon([&] {
                      s.Einfuegen(long(zeilen.size()), [&](long z, int i, Stapeleinfuegung::Wert& w) {
                          werte(300)(z, i, w);
                          if (z == 2 && i == f.spalte)
                              w.Setzen(f.wert);
                      });
                  }),
                  f.fehler)
            << f.name;
        EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Liste")), vorher) << f.name;
    }
    EXPECT_THROW(s.Einfuegen(long(zeilen.size()),
                             [&](long z, int i, Stapeleinfuegung::Wert& w) {
                                 if (z == 1)
                                     throw std::runtime_error("Quelle");
                                 werte(400)(z, i, w);
                             }),
                 std::runtime_error);
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Liste")), vorher);
    EXPECT_EQ(s.Einfuegen(long(zeilen.size()), werte(500)), long(zeilen.size()));
    EXPECT_EQ(gelesen(QStringLiteral("ID>500")), gelesen(QStringLiteral("ID<100")));
}

// The row reader gives every value as a snapshot of the same query does, and lets go of
// its statement so that the same query runs again, alongside or afterwards.
TEST_F(DaoTest, RowReaderGivesWhatASnapshotGives)
{
    db.Execute(QStringLiteral("INSERT INTO Liste (Name, Kurz, Notiz, Tag, Flag, Zahl, Klein, Wert) VALUES "
                              "('Grün', '', 'ä€😀', #3/2/2014 20:15:00#, true, -2000000000, -300, 0.1)"),
               dbFailOnError);
    Zeile(QStringLiteral("leer"));
    const QString sql = QStringLiteral("Select *, Zahl + 1 as Mehr, Name & '!' as Ruf from Liste order by ID;");
    Recordset rs = db.OpenRecordset(sql, dbOpenSnapshot, dbForwardOnly);
    Zeilenleser z(db, sql);
    const int n = rs.Fields().Count();
    int zeilen = 0, zahlen = 0;
    for (; !rs.Eof(); rs.MoveNext(), z.MoveNext(), ++zeilen) {
        ASSERT_FALSE(z.Eof());
        // Zahlen reads together what Zahl reads one by one, and fails where one of them does.
        std::vector<std::pair<int, int>> lesbar;
        std::vector<double> einzeln;
        for (int i = 0; i < n; ++i) {
            const Variant erwartet = rs.Wert(i);
            EXPECT_EQ(z.Wert(i).Typ(), erwartet.Typ()) << zeilen << ' ' << i;
            EXPECT_TRUE(z.Wert(i) == erwartet) << zeilen << ' ' << i;
            EXPECT_EQ(z.Text(i), erwartet.IstNull() ? QString() : erwartet.ToString()) << zeilen << ' ' << i;
            if (i < n - 2) {   // the table's own columns, as declared
                EXPECT_EQ(z.Spaltentyp(i), rs.Fields(i).Type()) << zeilen << ' ' << i;
            }
            for (const int typ : {dbLong, dbInteger, dbBoolean, dbDate}) {
                double zahl = 0, zusammen = -1;
                const std::pair<int, int> spalte{i, typ};
                const bool gelesen = z.Zahl(i, typ, zahl);
                EXPECT_EQ(z.Zahlen(std::span(&spalte, 1), &zusammen), gelesen) << zeilen << ' ' << i << ' ' << typ;
                if (gelesen) {
                    EXPECT_EQ(zahl, erwartet.ToDouble()) << zeilen << ' ' << i;
                    EXPECT_EQ(zusammen, zahl) << zeilen << ' ' << i;
                    lesbar.push_back(spalte);
                    einzeln.push_back(zahl);
                    ++zahlen;
                }
            }
        }
        std::vector<double> werte(lesbar.size() + 1, -1);
        EXPECT_TRUE(z.Zahlen(lesbar, werte.data())) << zeilen;
        EXPECT_EQ(std::vector<double>(werte.begin(), werte.end() - 1), einzeln) << zeilen;
        lesbar.push_back({z.Feldnummer(QStringLiteral("Name")), dbLong});
        EXPECT_FALSE(z.Zahlen(lesbar, werte.data())) << zeilen;
        lesbar.back() = {n, dbLong};
        EXPECT_FALSE(z.Zahlen(lesbar, werte.data())) << zeilen;
        // The same query read alongside, and names found as a recordset finds them.
        Zeilenleser daneben(db, sql);
        EXPECT_EQ(daneben.Text(daneben.Feldnummer(QStringLiteral("NAME"))), QStringLiteral("Grün"));
        EXPECT_EQ(z.Feldnummer(QStringLiteral("liste.kurz")), rs.Feldnummer(QStringLiteral("Kurz")));
        EXPECT_EQ(z.Feldnummer(QStringLiteral("ruf")), n - 1);
    }
    EXPECT_EQ(zeilen, 2);
    // ID, Tag, Flag, Zahl and Klein of the first row, the second row's ID (the rest is
    // null there).
    EXPECT_EQ(zahlen, 6);
    EXPECT_TRUE(z.Eof());
    EXPECT_EQ(FehlernummerVon([&] { z.MoveNext(); }), Fehler::KeinAktuellerDatensatz);
    EXPECT_EQ(FehlernummerVon([&] { (void)z.Wert(0); }), Fehler::KeinAktuellerDatensatz);
    EXPECT_EQ(FehlernummerVon([&] { (void)z.Feldnummer(QStringLiteral("Nom")); }), Fehler::NichtInAuflistung);
    rs.Close();

    // Closed early, then the table written and read again: the statement was given back whole.
    Zeilenleser frueh(db, sql);
    frueh.Close();
    EXPECT_TRUE(frueh.Eof());
    db.Execute(QStringLiteral("DELETE FROM Liste WHERE Name='leer'"), dbFailOnError);
    Zeilenleser wieder(db, sql);
    ASSERT_FALSE(wieder.Eof());
    wieder.MoveNext();
    EXPECT_TRUE(wieder.Eof());
    EXPECT_TRUE(Zeilenleser(db, QStringLiteral("Select * from Liste where ID < 0")).Eof());
    EXPECT_EQ(FehlernummerVon([&] { Zeilenleser(db, QStringLiteral("DELETE FROM Liste")); }), Fehler::UngueltigeOperation);
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Liste")), 1);
}

// A database closed while a row reader still reads: its connection stays with the reader
// and is not handed to the next opener, who would read in the reader's snapshot.
TEST_F(DaoTest, ClosedWhileARowReaderReadsTheNextOpenerGetsItsOwnConnection)
{
    Zeile(QStringLiteral("a"));
    Zeile(QStringLiteral("b"));
    db.Close();
    db = DBEngine().OpenDatabase(pfad);
    Zeilenleser z(db, QStringLiteral("Select Name from Liste order by ID"));
    ASSERT_FALSE(z.Eof());
    db.Close();
    db = DBEngine().OpenDatabase(pfad);
    sqlite3* andere = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(pfad).constData(), &andere), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(andere, "INSERT INTO Liste (Name) VALUES ('c')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(andere);
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Liste")), 3);
    z.MoveNext();
    EXPECT_EQ(z.Text(0), QStringLiteral("b"));
    z.MoveNext();
    EXPECT_TRUE(z.Eof());
}

TEST_F(DaoTest, JetRulesRefuseWrites)
{
    db.Execute(QStringLiteral("CREATE TABLE Quelle (Name TEXT(50))"));
    struct Fall {
        const char* sql;
        long nummer;
    };
    const Fall faelle[] = {
        {"INSERT INTO Liste (Name) VALUES ('elf Zeichen')", Fehler::FeldZuKlein},
        {"INSERT INTO Liste (Name, Kurz) VALUES ('a', 'sechs!')", Fehler::FeldZuKlein},
        {"INSERT INTO Liste (Kurz) VALUES ('a')", Fehler::FeldErforderlich},
        {"INSERT INTO Liste (ID, Name) VALUES (1, 'doppelt')", Fehler::DoppelterSchluessel},
        {"INSERT INTO Listen (Name) VALUES ('a')", Fehler::TabelleNichtGefunden},
    };
    Zeile(QStringLiteral("eins"));
    for (const Fall& f : faelle)
        EXPECT_EQ(FehlernummerVon([&] { db.Execute(QLatin1String(f.sql), dbFailOnError); }), f.nummer) << f.sql;

    // Empty text only where the column allows it.
    TableDef td = db.CreateTableDef(QStringLiteral("Streng"));
    Field f = td.CreateField(QStringLiteral("Nr"), dbText, 3);
    f.SetAllowZeroLength(false);
    td.Fields().Append(f);
    db.TableDefs().Append(td);
    EXPECT_EQ(FehlernummerVon([&] { db.Execute(QStringLiteral("INSERT INTO Streng (Nr) VALUES ('')")); }), Fehler::LeereZeichenfolge);
    EXPECT_EQ(FehlernummerVon([&] { Zeile(QString()); }), 0);

    // Through a recordset: the buffer stays for another try, and the text names the field.
    Recordset rs = db.OpenRecordset(QStringLiteral("Liste"), dbOpenDynaset);
    rs.AddNew();
    try {
        rs.Update();
        ADD_FAILURE();
    } catch (const Laufzeitfehler& e) {
        EXPECT_EQ(e.Nummer, Fehler::FeldErforderlich);
        EXPECT_TRUE(e.Beschreibung.contains(QLatin1String("'Liste.Name'"))) << qPrintable(e.Beschreibung);
    }
    rs.Fields(QStringLiteral("Name")).SetValue(Variant("jetzt"));
    rs.Update();

    // A statement that fails for one row changes no row.
    db.Execute(QStringLiteral("INSERT INTO Quelle (Name) VALUES ('gut')"));
    db.Execute(QStringLiteral("INSERT INTO Quelle (Name) VALUES ('viel zu lang')"));
    const long vorher = Anzahl(QStringLiteral("Select count(*) from Liste"));
    EXPECT_EQ(FehlernummerVon([&] { db.Execute(QStringLiteral("INSERT INTO Liste (Name) SELECT Name FROM Quelle"), dbFailOnError); }),
              Fehler::FeldZuKlein);
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Liste")), vorher);
    db.Execute(QStringLiteral("UPDATE Liste SET Zahl=7"), dbFailOnError);
    EXPECT_EQ(db.RecordsAffected(), vorher);
}

TEST_F(DaoTest, DefinitionsReportJetKindsAndChange)
{
    struct Fall {
        const char* typwort;
        int typ;
        int groesse;
    };
    const Fall faelle[] = {
        {"text(255)", dbText, 255}, {"VARCHAR(50)", dbText, 50}, {"int", dbLong, 4},     {"bit", dbBoolean, 1},
        {"YesNo", dbBoolean, 1},    {"DateTime", dbDate, 8},      {"Memo", dbMemo, 0},   {"Double", dbDouble, 8},
    };
    int i = 0;
    for (const Fall& f : faelle)
        db.Execute(QStringLiteral("alter table Liste add column S%1 %2 NULL;").arg(i++).arg(QLatin1String(f.typwort)));
    TableDef td = db.TableDefs()(QStringLiteral("liste"));
    EXPECT_EQ(td.Fields().Count(), 9 + i);
    i = 0;
    for (const Fall& f : faelle) {
        Field x = td.Fields()(QStringLiteral("S%1").arg(i++));
        EXPECT_EQ(x.Type(), f.typ) << f.typwort;
        EXPECT_EQ(x.Size(), f.groesse) << f.typwort;
        EXPECT_FALSE(x.Required()) << f.typwort;
        EXPECT_EQ(x.AllowZeroLength(), f.typ == dbText || f.typ == dbMemo) << f.typwort;
    }
    EXPECT_TRUE(td.Fields()(QStringLiteral("ID")).Attributes() & dbAutoIncrField);
    EXPECT_TRUE(td.Fields()(QStringLiteral("Name")).Required());
    EXPECT_EQ(td.Indexes().Count(), 1);
    EXPECT_TRUE(td.Indexes()(QStringLiteral("PrimaryKey")).Primary());
    // The rule of an added column holds.
    EXPECT_EQ(FehlernummerVon([&] { db.Execute(QStringLiteral("INSERT INTO Liste (Name, S1) VALUES ('a', '%1')").arg(QString(51, 'x'))); }),
              Fehler::FeldZuKlein);

    // Index and field through the definitions.
    Index ix = td.CreateIndex(QStringLiteral("IdxName"));
    ix.Fields().Append(ix.CreateField(QStringLiteral("Name")));
    td.Indexes().Append(ix);
    EXPECT_EQ(db.TableDefs()(QStringLiteral("Liste")).Indexes()(QStringLiteral("IdxName")).Fields()(0).Name(), QStringLiteral("Name"));
    EXPECT_EQ(FehlernummerVon([&] { td.Fields().Delete(QStringLiteral("Name")); }), 3280);
    td.Fields().Delete(QStringLiteral("S7"));
    Field neu = td.CreateField(QStringLiteral("Temp1"), dbText, 255);
    td.Fields().Append(neu);
    EXPECT_EQ(db.TableDefs()(QStringLiteral("Liste")).Fields().Count(), 9 + i);
    db.Execute(QStringLiteral("DROP INDEX IdxName ON Liste"));
    EXPECT_EQ(db.TableDefs()(QStringLiteral("Liste")).Indexes().Count(), 1);

    // Select … into makes a table with the same kinds and sizes.
    Zeile(QStringLiteral("kopie"));
    db.Execute(QStringLiteral("Select * into ListeNeu from Liste Where 1=2"));
    TableDef kopie = db.TableDefs()(QStringLiteral("ListeNeu"));
    EXPECT_EQ(kopie.Fields().Count(), 9 + i);
    EXPECT_EQ(kopie.Fields()(QStringLiteral("Kurz")).Size(), 5);
    EXPECT_EQ(kopie.Fields()(QStringLiteral("Tag")).Type(), dbDate);
    EXPECT_EQ(kopie.Indexes().Count(), 0);
    EXPECT_EQ(kopie.RecordCount(), 0);

    db.Execute(QStringLiteral("Drop Table ListeNeu"));
    EXPECT_EQ(FehlernummerVon([&] { db.TableDefs()(QStringLiteral("ListeNeu")); }), Fehler::NichtInAuflistung);
    EXPECT_EQ(FehlernummerVon([&] { db.Execute(QStringLiteral("Drop Table ListeNeu")); }), 3376);
    EXPECT_EQ(FehlernummerVon([&] { db.Execute(QStringLiteral("CREATE TABLE Liste (A TEXT)")); }), 3010);
}

TEST_F(DaoTest, SavedQueriesKeepTheirJetText)
{
    Zeile(QStringLiteral("a"));
    Zeile(QStringLiteral("b"));
    const QString jet = QStringLiteral("SELECT Liste.Name AS Wer, Liste.ID FROM Liste WHERE Liste.Name<>'b';");
    db.CreateQueryDef(QStringLiteral("NurA"), jet);
    EXPECT_EQ(db.QueryDefs().Count(), 1);
    EXPECT_EQ(db.QueryDefs()(QStringLiteral("nura")).SQL(), jet);
    EXPECT_EQ(db.TableDefs().Count(), 1);   // the query's text is kept out of sight
    Recordset rs = db.OpenRecordset(QStringLiteral("NurA"));
    EXPECT_FALSE(rs.Updatable());
    EXPECT_EQ(rs.Fields(QStringLiteral("wer")).Value().ToString(), QStringLiteral("a"));
    EXPECT_EQ(rs.Fields(QStringLiteral("ID")).Type(), dbLong);
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from NurA")), 1);
    EXPECT_EQ(FehlernummerVon([&] { db.CreateQueryDef(QStringLiteral("NurA"), jet); }), 3012);
    db.QueryDefs().Delete(QStringLiteral("NurA"));
    EXPECT_EQ(db.QueryDefs().Count(), 0);
}

TEST_F(DaoTest, TransactionsRecordsetsAndReadOnlyQueries)
{
    db.BeginTrans();
    Zeile(QStringLiteral("a"));
    db.BeginTrans();
    Zeile(QStringLiteral("b"));
    db.CommitTrans();
    db.Rollback();
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Liste")), 0);
    EXPECT_EQ(FehlernummerVon([&] { db.CommitTrans(); }), 3034);

    Recordset a = db.OpenRecordset(QStringLiteral("Liste"));
    Recordset b = db.OpenRecordset(QStringLiteral("Select * from Liste"), dbOpenSnapshot, dbForwardOnly);
    EXPECT_EQ(db.Recordsets().Count(), 2);
    b.Close();
    EXPECT_EQ(db.Recordsets().Count(), 1);
    // A user's query runs as one statement that reads.
    EXPECT_EQ(FehlernummerVon([&] { db.OpenRecordset(QStringLiteral("DELETE FROM Liste")); }), Fehler::UngueltigeOperation);
    EXPECT_EQ(FehlernummerVon([&] { db.OpenRecordset(QStringLiteral("SELECT * FROM Liste; DELETE FROM Liste")); }), 3142);
    db.Close();
    EXPECT_EQ(FehlernummerVon([&] { (void)a.Eof(); }), Fehler::ObjektUngueltig);
}

// A savepoint over some MB of rewritten pages keeps their old content in memory, not in a
// temporary file, and its rollback still brings them back.
TEST_F(DaoTest, SavepointJournalStaysInMemory)
{
    const auto temporaereDateien = [] {
        int n = 0;
        for (const QFileInfo& f : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
            n += f.symLinkTarget().contains(QStringLiteral("etilqs_"));
        return n;
    };
    db.SqliteAusfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                                       "INSERT INTO Liste(Name,Notiz) SELECT 'z'||i, hex(randomblob(500)) FROM n"));
    const auto notizen = [&] {
        QStringList n;
        Recordset rs = db.OpenRecordset(QStringLiteral("Select Notiz from Liste order by ID"), dbOpenSnapshot, dbForwardOnly);
        for (; !rs.Eof(); rs.MoveNext())
            n << rs.Fields(0).Value().ToString();
        return n;
    };
    const QStringList vorher = notizen();
    ASSERT_EQ(vorher.size(), 3000);
    db.BeginTrans();
    db.BeginTrans();
    db.SqliteAusfuehren(QStringLiteral("UPDATE Liste SET Notiz=lower(Notiz)"));
    EXPECT_EQ(temporaereDateien(), 0);
    db.Rollback();
    db.CommitTrans();
    EXPECT_TRUE(notizen() == vorher);
}

TEST_F(DaoTest, PrivateWorkTablesStayOutOfTheFile)
{
    Zeile(QStringLiteral("a"));
    db.TemporaereTabellen({QStringLiteral("listeNeu")});
    db.Execute(QStringLiteral("Select * into ListeNeu from Liste"), dbFailOnError);
    {
        // Reachable through the engine like any table: dynaset, statements, definition.
        Recordset rs = db.OpenRecordset(QStringLiteral("ListeNeu"), dbOpenDynaset, dbAppendOnly);
        rs.AddNew();
        rs.Fields(QStringLiteral("Name")).SetValue(Variant(QStringLiteral("b")));
        rs.Update();
        EXPECT_EQ(FehlerVon([&] {
                      rs.AddNew();
                      rs.Fields(QStringLiteral("Name")).SetValue(Variant(QStringLiteral("zu langer Name")));
                      rs.Update();
                  }).Nummer,
                  3163);
        rs.Close();
    }
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from ListeNeu")), 2);
    EXPECT_EQ(db.TableDefs()(QStringLiteral("ListeNeu")).Fields()(QStringLiteral("Name")).Size(), 10);

    // Another connection to the file sees no such table.
    Database zweite = DBEngine().OpenDatabase(pfad);
    EXPECT_EQ(FehlernummerVon([&] { zweite.OpenRecordset(QStringLiteral("ListeNeu")); }), 3078);
    EXPECT_EQ(zweite.TableDefs().Count(), db.TableDefs().Count());
    zweite.Close();
    db.Execute(QStringLiteral("Drop table ListeNeu"), dbFailOnError);
    EXPECT_EQ(FehlernummerVon([&] { db.OpenRecordset(QStringLiteral("ListeNeu")); }), 3078);

    // A rollback takes a private table with it.
    db.BeginTrans();
    db.Execute(QStringLiteral("Select * into ListeNeu from Liste"), dbFailOnError);
    db.Rollback();
    EXPECT_EQ(FehlernummerVon([&] { db.OpenRecordset(QStringLiteral("ListeNeu")); }), 3078);
    // Other names still go into the file.
    db.Execute(QStringLiteral("Select * into Kopie from Liste"), dbFailOnError);
    db.Close();
    Database dritte = DBEngine().OpenDatabase(pfad);
    EXPECT_EQ(dritte.OpenRecordset(QStringLiteral("Select count(*) from Kopie")).Fields(0).Value().ToLong(), 1);
    dritte.Close();
}

// ---- Files, locks, maintenance -------------------------------------------------------

TEST_F(DaoTest, MissingForeignAndDamagedFiles)
{
    EXPECT_EQ(FehlernummerVon([&] { DBEngine().OpenDatabase(ordner.filePath(QStringLiteral("fehlt.mdb"))); }), Fehler::DateiNichtGefunden);
    const QString fremd = ordner.filePath(QStringLiteral("fremd.mdb"));
    QFile f(fremd);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'J'));
    f.close();
    try {
        DBEngine().OpenDatabase(fremd);
        ADD_FAILURE();
    } catch (const Laufzeitfehler& e) {
        EXPECT_EQ(e.Nummer, Fehler::UnbekanntesFormat);
        EXPECT_EQ(e.Beschreibung, QStringLiteral("Nicht erkanntes Datenbankformat '%1'.").arg(fremd));
    }

    // Damage the table's pages: reading it reports a damaged database.
    for (int i = 0; i < 300; ++i)
        Zeile(QStringLiteral("Zeile%1").arg(i));
    db.Close();
    DBEngine::Idle();
    QFile d(pfad);
    ASSERT_TRUE(d.open(QIODevice::ReadWrite));
    const qint64 groesse = d.size();
    ASSERT_GT(groesse, 4 * 4096);
    d.seek(2 * 4096);
    d.write(QByteArray(int(groesse - 2 * 4096), char(0x5a)));
    d.close();
    EXPECT_EQ(FehlernummerVon([&] {
                  Database kaputt = DBEngine().OpenDatabase(pfad);
                  kaputt.OpenRecordset(QStringLiteral("Select * from Liste"), dbOpenSnapshot);
              }),
              Fehler::UnbekanntesFormat);
}

// Overwrites the first page of an index, so that the file needs rebuilding.
void IndexseiteZerstoeren(const QString& pfad, const char* index)
{
    int seite = 0;
    {
        sqlite3* k = nullptr;
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(pfad).constData(), &k), SQLITE_OK);
        sqlite3_prepare_v2(k, "SELECT rootpage FROM sqlite_master WHERE type='index' AND name LIKE '%.' || ?1", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, index, -1, SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
        seite = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(k);
    }
    QFile d(pfad);
    ASSERT_TRUE(d.open(QIODevice::ReadWrite));
    d.seek(qint64(seite - 1) * 4096);
    d.write(QByteArray(4096, char(0x33)));
    d.close();
    ASSERT_NE(Befund(pfad), QStringLiteral("ok")) << qPrintable(Befund(pfad));
}

// A full disk is named as such however SQLite meets it: a database in WAL mode whose index
// file cannot grow, a new file without room for its first page, a repair without room for
// the rebuilt copy (which then takes no room).
TEST_F(DaoTest, AFullDiskIsNamedAsSuch)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "Der volle Datenträger wird nur als root geprüft (ein kleines tmpfs wird eingehängt).";
    db.Execute(QStringLiteral("CREATE INDEX IdxName ON Liste (Name)"));
    for (int i = 0; i < 300; ++i)
        Zeile(QStringLiteral("Zeile%1").arg(i));
    db.Close();
    DBEngine::Idle();
    KleinesDateisystem fs(4096);
    ASSERT_TRUE(fs.eingehaengt) << std::strerror(errno);
    const QString voll = fs.ort.filePath(QStringLiteral("tvdaten.mdb"));
    const QString kaputt = fs.ort.filePath(QStringLiteral("kaputt.mdb"));
    ASSERT_TRUE(QFile::copy(pfad, voll) && QFile::copy(pfad, kaputt));
    IndexseiteZerstoeren(kaputt, "IdxName");
    const struct {
        const char* name;
        std::function<void()> tun;
    } faelle[] = {
        {"opening", [&] { DBEngine().OpenDatabase(voll).OpenRecordset(QStringLiteral("Select * from Liste")); }},
        {"a new file", [&] { DBEngine().CreateDatabase(fs.ort.filePath(QStringLiteral("neu.mdb"))); }},
        {"a repair", [&] { DBEngine().RepairDatabase(kaputt); }},
    };
    ASSERT_TRUE(fs.FreiLassen(0)) << std::strerror(errno);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        try {
            f.tun();
            ADD_FAILURE() << "no error";
        } catch (const Laufzeitfehler& e) {
            EXPECT_EQ(e.Nummer, Fehler::DatentraegerVoll) << e.Beschreibung.toStdString();
            EXPECT_EQ(e.Beschreibung, QStringLiteral("Nicht genügend Speicherplatz auf dem Datenträger."));
        }
        DBEngine::Idle();
    }
    EXPECT_FALSE(QFile::exists(kaputt + QStringLiteral(".rep")));
    EXPECT_FALSE(QFile::exists(fs.ort.filePath(QStringLiteral("neu.mdb"))));
}

TEST_F(DaoTest, RepairRebuildsADamagedIndex)
{
    db.Execute(QStringLiteral("CREATE INDEX IdxName ON Liste (Name)"));
    for (int i = 0; i < 500; ++i)
        Zeile(QStringLiteral("N%1").arg(i));
    db.Close();
    DBEngine::Idle();
    IndexseiteZerstoeren(pfad, "IdxName");

    DBEngine().RepairDatabase(pfad);
    db = DBEngine().OpenDatabase(pfad);
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Liste")), 500);
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Liste where Name='N250'")), 1);
    EXPECT_EQ(Befund(pfad), QStringLiteral("ok"));
    // The counter goes on after the highest number.
    Recordset rs = db.OpenRecordset(QStringLiteral("Liste"), dbOpenDynaset, dbAppendOnly);
    rs.AddNew();
    EXPECT_EQ(rs.Fields(QStringLiteral("ID")).Value().ToLong(), 501);
}

// A full-text table's shadow tables are not copied: the table is filled anew through itself,
// and its trigger goes on working.
TEST_F(DaoTest, RepairFillsAVirtualTableThroughItself)
{
    db.Execute(QStringLiteral("CREATE INDEX IdxName ON Liste (Name)"));
    db.SqliteAusfuehren(QStringLiteral("CREATE VIRTUAL TABLE Volltext USING fts5(Name, tokenize='trigram');"
                                       "CREATE TRIGGER VolltextNeu AFTER INSERT ON Liste BEGIN"
                                       " INSERT INTO Volltext(rowid, Name) VALUES(new.ID, new.Name); END;"
                                       "CREATE TRIGGER VolltextWeg AFTER DELETE ON Liste BEGIN"
                                       " DELETE FROM Volltext WHERE rowid=old.ID; END;"));
    for (int i = 0; i < 600; ++i)
        Zeile(QStringLiteral("N%1").arg(i));
    db.Execute(QStringLiteral("DELETE FROM Liste WHERE ID>500"));
    db.Close();
    DBEngine::Idle();
    IndexseiteZerstoeren(pfad, "IdxName");

    DBEngine().RepairDatabase(pfad);
    db = DBEngine().OpenDatabase(pfad);
    EXPECT_EQ(Befund(pfad), QStringLiteral("ok"));
    db.SqliteAusfuehren(QStringLiteral("INSERT INTO Volltext(Volltext) VALUES('integrity-check')"));
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Volltext")), 500);
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Volltext Where Volltext='N25'")), 11);
    Zeile(QStringLiteral("Neu"));
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Volltext Where Volltext='Neu'")), 1);
    sqlite3* k = nullptr;
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(pfad).constData(), &k, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_prepare_v2(k, "SELECT count(*) FROM sqlite_master WHERE name LIKE 'Volltext%'", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 8) << "the table, its five shadow tables and its triggers, once each";
    sqlite3_finalize(s);
    sqlite3_close(k);
}

// SQLite statements run outside a transaction commit on their own; a commit another
// program's read lock refuses leaves nothing half done on the connection.
TEST_F(DaoTest, SqliteStatementsRefusedAtTheCommitLeaveNoTransactionOpen)
{
    DBEngine::JournalmodusFestlegen(Journalmodus::Delete);
    db.Close();
    DBEngine::Idle();
    DBEngine::WartezeitFestlegen(20);
    db = DBEngine().OpenDatabase(pfad);
    Zeile(QStringLiteral("a"));
    sqlite3* leser = nullptr;
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(pfad).constData(), &leser), SQLITE_OK);
    sqlite3_prepare_v2(leser, "SELECT Name FROM Liste", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    const QString anlegen = QStringLiteral("CREATE TABLE Extra (A INTEGER);");
    EXPECT_TRUE(IstSperrfehler(FehlernummerVon([&] { db.SqliteAusfuehren(anlegen); })));
    sqlite3_finalize(s);
    sqlite3_close(leser);
    DBEngine::WartezeitFestlegen(250);

    EXPECT_EQ(FehlernummerVon([&] { db.SqliteAusfuehren(anlegen); }), 0);
    Zeile(QStringLiteral("b"));
    db.Close();
    DBEngine::Idle();
    db = DBEngine().OpenDatabase(pfad);
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Liste")), 2);
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Extra")), 0);
    DBEngine::JournalmodusFestlegen(Journalmodus::Automatisch);
}

TEST_F(DaoTest, CompactIntoACopyAndDeleteOnlyWhenUnused)
{
    for (int i = 0; i < 20; ++i)
        Zeile(QStringLiteral("N%1").arg(i));
    db.Execute(QStringLiteral("DELETE FROM Liste WHERE ID=20"));
    const QString kopie = pfad + QStringLiteral(".cmp");
    DBEngine().CompactDatabase(pfad, kopie);
    EXPECT_EQ(FehlernummerVon([&] { DBEngine().CompactDatabase(pfad, kopie); }), Fehler::DatenbankVorhanden);
    {
        Database k = DBEngine().OpenDatabase(kopie);
        Recordset rs = k.OpenRecordset(QStringLiteral("Liste"), dbOpenDynaset);
        EXPECT_EQ(rs.RecordCount(), 19);
        rs.AddNew();
        EXPECT_EQ(rs.Fields(QStringLiteral("ID")).Value().ToLong(), 21);
        rs.CancelUpdate();
        // Another program still has the copy open: it stays.
        EXPECT_FALSE(DBEngine().DatenbankLoeschen(kopie));
        EXPECT_TRUE(QFile::exists(kopie));
    }
    EXPECT_TRUE(DBEngine().DatenbankLoeschen(kopie));
    EXPECT_FALSE(QFile::exists(kopie));
    EXPECT_FALSE(QFile::exists(kopie + QStringLiteral("-wal")));
}

// An open connection, idle and with a rollback journal (no SQLite lock held), keeps the
// file from being rebuilt under it; while the file is held alone, nobody opens it.
TEST_F(DaoTest, OpenConnectionsKeepTheFileFromBeingTakenAlone)
{
    DBEngine::JournalmodusFestlegen(Journalmodus::Delete);
    db.Close();
    DBEngine::Idle();
    db = DBEngine().OpenDatabase(pfad);
    Zeile(QStringLiteral("eins"));
    EXPECT_EQ(FehlernummerVon([&] { DBEngine().RepairDatabase(pfad); }), Fehler::DateiInBenutzung);
    EXPECT_FALSE(Alleinbesitz(pfad).Erhalten());
    EXPECT_FALSE(Alleinbesitz(ordner.filePath(QStringLiteral("./tvdaten.mdb"))).Erhalten()) << "the same file by another name";
    db.Close();
    EXPECT_FALSE(Alleinbesitz(pfad).Erhalten()) << "a kept connection still has the file open";
    DBEngine::Idle();
    {
        Alleinbesitz allein(pfad);
        ASSERT_TRUE(allein.Erhalten());
        DBEngine::WartezeitFestlegen(20);
        EXPECT_TRUE(IstSperrfehler(FehlernummerVon([&] { DBEngine().OpenDatabase(pfad); })));
        DBEngine::WartezeitFestlegen(250);
    }
    EXPECT_EQ(FehlernummerVon([&] { DBEngine().RepairDatabase(pfad); }), 0);
    db = DBEngine().OpenDatabase(pfad);
    EXPECT_EQ(Anzahl(QStringLiteral("Select count(*) from Liste")), 1);
    DBEngine::JournalmodusFestlegen(Journalmodus::Automatisch);
}

// A second program holds a lock; the engine reports a lock collision instead of
// waiting or damaging the file.
struct Sperre {
    Journalmodus modus;
    const char* sperrt;
    bool schreiben;
};

class SperrTest : public ::testing::TestWithParam<Sperre> {};

TEST_P(SperrTest, SecondProgramGivesALockCollision)
{
    const Sperre s = GetParam();
    DBEngine::JournalmodusFestlegen(s.modus);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("tvdaten.mdb"));
    // Made without the engine: a connection open across fork() would confuse SQLite's locks.
    {
        sqlite3* k = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(pfad).constData(), &k), SQLITE_OK);
        const QByteArray sql = QByteArray("PRAGMA journal_mode=") + (s.modus == Journalmodus::Wal ? "WAL" : "DELETE")
            + "; CREATE TABLE T (A INTEGER); INSERT INTO T (A) VALUES (1)";
        ASSERT_EQ(sqlite3_exec(k, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(k);
    }
    int hin[2], zurueck[2];
    ASSERT_EQ(pipe(hin), 0);
    ASSERT_EQ(pipe(zurueck), 0);
    const pid_t kind = fork();
    if (kind == 0) {
        sqlite3* k = nullptr;
        char c = 'f';
        if (sqlite3_open(QFile::encodeName(pfad).constData(), &k) == SQLITE_OK
            && sqlite3_exec(k, s.sperrt, nullptr, nullptr, nullptr) == SQLITE_OK
            && sqlite3_exec(k, "INSERT INTO T (A) VALUES (2)", nullptr, nullptr, nullptr) == SQLITE_OK)
            c = 'g';
        (void)!write(zurueck[1], &c, 1);
        (void)!read(hin[0], &c, 1);
        sqlite3_exec(k, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(k);
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(zurueck[0], &c, 1), 1);
    ASSERT_EQ(c, 'g');
    long nummer = 0;
    try {
        Database db = DBEngine().OpenDatabase(pfad);
        if (s.schreiben)
            db.Execute(QStringLiteral("INSERT INTO T (A) VALUES (3)"), dbFailOnError);
        else
            db.OpenRecordset(QStringLiteral("Select * from T"), dbOpenSnapshot, dbForwardOnly);
    } catch (const Laufzeitfehler& e) {
        nummer = e.Nummer;
    }
    EXPECT_TRUE(IstSperrfehler(nummer)) << nummer;
    (void)!write(hin[1], &c, 1);
    int status = 0;
    waitpid(kind, &status, 0);

    Database db = DBEngine().OpenDatabase(pfad);
    db.Execute(QStringLiteral("INSERT INTO T (A) VALUES (3)"), dbFailOnError);
    Recordset rs = db.OpenRecordset(QStringLiteral("Select count(*) from T"), dbOpenSnapshot);
    EXPECT_EQ(rs.Fields(0).Value().ToLong(), 3);
    db.Close();
    EXPECT_EQ(Befund(pfad), QStringLiteral("ok"));
    DBEngine::JournalmodusFestlegen(Journalmodus::Automatisch);
}

INSTANTIATE_TEST_SUITE_P(Journale, SperrTest,
                         ::testing::Values(Sperre{Journalmodus::Wal, "BEGIN IMMEDIATE", true},
                                           Sperre{Journalmodus::Delete, "BEGIN IMMEDIATE", true},
                                           Sperre{Journalmodus::Delete, "BEGIN EXCLUSIVE", false}));

}

// The page cache of each new connection: the larger one for the import's transactions, or
// the bound a reading program sets; connections kept from before keep theirs.
TEST_F(DaoTest, NewConnectionsCacheAsManyPagesAsTheProgramBounds)
{
    const auto cache = [&] {
        const std::shared_ptr<Verbindung> v = VerbindungOeffnen(pfad, false, false);
        sqlite3_stmt* s = nullptr;
        int kb = 0;
        if (sqlite3_prepare_v2(v->db, "PRAGMA cache_size", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            kb = -sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        VerbindungZurueckgeben(v);
        return kb;
    };
    db.Close();
    struct Fall {
        int grenze, erwartet;
    };
    for (const Fall f : {Fall{0, 32768}, Fall{GuideSeitencacheKB, GuideSeitencacheKB}, Fall{512, 512}, Fall{0, 32768}}) {
        DBEngine::Idle();
        SeitencacheBegrenzen(f.grenze);
        EXPECT_EQ(cache(), f.erwartet) << "bound " << f.grenze;
    }
    SeitencacheBegrenzen(4096);
    EXPECT_EQ(cache(), 32768) << "a kept connection";
    SeitencacheBegrenzen(0);
    DBEngine::Idle();
}
