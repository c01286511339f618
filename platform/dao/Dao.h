#pragma once
// The database engine: a DAO-like object model over an SQLite file. Statements and
// queries are written in Jet SQL and translated (platform/jet). Objects are handles:
// copies share one object, a default-constructed handle is "Nothing". Failures raise
// Laufzeitfehler with the engine's Jet error number and a German description.
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Variant.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>
#include <utility>

struct sqlite3;

namespace Dao {

// Recordset types
constexpr int dbOpenTable = 1;
constexpr int dbOpenDynaset = 2;
constexpr int dbOpenSnapshot = 4;
constexpr int dbOpenForwardOnly = 8;
// Recordset and Execute options
constexpr int dbDenyWrite = 1;
constexpr int dbReadOnly = 4;
constexpr int dbAppendOnly = 8;
constexpr int dbFailOnError = 128;
constexpr int dbForwardOnly = 256;
// Field types
constexpr int dbBoolean = 1;
constexpr int dbByte = 2;
constexpr int dbInteger = 3;
constexpr int dbLong = 4;
constexpr int dbCurrency = 5;
constexpr int dbSingle = 6;
constexpr int dbDouble = 7;
constexpr int dbDate = 8;
constexpr int dbText = 10;
constexpr int dbLongBinary = 11;
constexpr int dbMemo = 12;
// Field attributes
constexpr long dbFixedField = 1;
constexpr long dbVariableField = 2;
constexpr long dbAutoIncrField = 16;
// EditMode
constexpr int dbEditNone = 0;
constexpr int dbEditInProgress = 1;
constexpr int dbEditAdd = 2;

// Jet error numbers the callers test.
namespace Fehler {
constexpr long UpdateOhneEdit = 3020;
constexpr long KeinAktuellerDatensatz = 3021;
constexpr long DoppelterSchluessel = 3022;
constexpr long DateiNichtGefunden = 3024;
constexpr long DatentraegerVoll = 3026;
constexpr long Schreibgeschuetzt = 3027;
constexpr long DateiInBenutzung = 3045;
constexpr long DateiNichtGesperrt = 3050;   // lock collision
constexpr long NullImIndex = 3058;
constexpr long ZuWenigParameter = 3061;
constexpr long TabelleNichtGefunden = 3078;
constexpr long DatensatzGeloescht = 3167;   // lock collision
constexpr long FeldZuKlein = 3163;
constexpr long FeldNichtAktualisierbar = 3164;
constexpr long DatenbankVorhanden = 3204;
constexpr long UngueltigeOperation = 3219;
constexpr long GesperrtDurchBenutzer = 3260;  // lock collision
constexpr long TabelleExklusivGesperrt = 3261; // lock collision
constexpr long NichtInAuflistung = 3265;
constexpr long NichtUnterstuetzt = 3251;
constexpr long FeldErforderlich = 3314;
constexpr long LeereZeichenfolge = 3315;
constexpr long UnbekanntesFormat = 3343;
constexpr long ObjektUngueltig = 3420;
constexpr long Datentypkonvertierung = 3421;
}

// The number of a failed write on the connection: 3026 where the disk or the user's quota
// is full, whichever way SQLite says it, else 3043.
long Schreibfehlernummer(sqlite3* db, int rc);

struct DatenbankKern;
struct RecordsetKern;
struct FeldKern;
struct TabelleKern;
struct IndexKern;
struct AbfrageKern;
class Database;
class Recordset;

// A column: of a recordset (Value reads the current row; the handle stays valid
// across moves and reads whatever row is current), of a table definition, or of an
// index. Field::Create() makes a free definition that a TableDef can append.
class Field {
public:
    Field() = default;
    static Field Create(const QString& name = {}, int typ = dbText, int groesse = 0);
    bool IstNichts() const { return !m_k; }
    explicit operator bool() const { return bool(m_k); }

    QString Name() const;
    void SetName(const QString& name);
    int Type() const;
    void SetType(int typ);
    int Size() const;
    void SetSize(int groesse);
    bool Required() const;
    void SetRequired(bool ja);
    bool AllowZeroLength() const;
    void SetAllowZeroLength(bool ja);
    long Attributes() const;
    void SetAttributes(long attribute);
    QString ValidationText() const;
    void SetValidationText(const QString& text);
    int OrdinalPosition() const;
    QString SourceTable() const;
    QString SourceField() const;

    // Recordset fields only: the value of the current row (or of the edit buffer).
    Variant Value() const;
    void SetValue(const Variant& wert) const;

private:
    friend struct RecordsetKern;
    friend struct TabelleKern;
    friend struct IndexKern;
    friend class Fields;
    friend class Recordset;
    friend class TableDef;
    friend class Index;
    explicit Field(std::shared_ptr<FeldKern> k) : m_k(std::move(k)) {}
    std::shared_ptr<FeldKern> m_k;
};

// The fields of a recordset, table definition or index.
class Fields {
public:
    int Count() const;
    Field Item(int index) const;
    Field Item(const QString& name) const;   // without regard to case; 3265 when missing
    Field operator()(int index) const { return Item(index); }
    Field operator()(const QString& name) const { return Item(name); }
    // Table and index definitions only.
    void Append(const Field& feld);
    void Delete(const QString& name);

private:
    friend class Recordset;
    friend class TableDef;
    friend class Index;
    std::shared_ptr<RecordsetKern> m_rs;
    std::shared_ptr<TabelleKern> m_td;
    std::shared_ptr<IndexKern> m_ix;
};

class Index {
public:
    Index() = default;
    bool IstNichts() const { return !m_k; }
    QString Name() const;
    void SetName(const QString& name);
    bool Primary() const;
    void SetPrimary(bool ja);
    bool Unique() const;
    void SetUnique(bool ja);
    bool Required() const;
    void SetRequired(bool ja);
    bool IgnoreNulls() const;
    void SetIgnoreNulls(bool ja);
    Field CreateField(const QString& name) const;
    Dao::Fields Fields() const;

private:
    friend struct TabelleKern;
    friend class TableDef;
    friend class Indexes;
    explicit Index(std::shared_ptr<IndexKern> k) : m_k(std::move(k)) {}
    std::shared_ptr<IndexKern> m_k;
};

class Indexes {
public:
    int Count() const;
    Index Item(int index) const;
    Index Item(const QString& name) const;
    Index operator()(const QString& name) const { return Item(name); }
    void Append(const Index& index);
    void Delete(const QString& name);

private:
    friend class TableDef;
    std::shared_ptr<TabelleKern> m_td;
};

// A table definition: read from the database (changes act on the table at once) or
// new from Database::CreateTableDef (created when appended to TableDefs).
class TableDef {
public:
    TableDef() = default;
    bool IstNichts() const { return !m_k; }
    QString Name() const;
    void SetName(const QString& name);
    Field CreateField(const QString& name, int typ, int groesse = 0) const;
    Index CreateIndex(const QString& name) const;
    Dao::Fields Fields() const;
    Dao::Indexes Indexes() const;
    long RecordCount() const;

private:
    friend class Database;
    friend class TableDefs;
    explicit TableDef(std::shared_ptr<TabelleKern> k) : m_k(std::move(k)) {}
    std::shared_ptr<TabelleKern> m_k;
};

class TableDefs {
public:
    int Count() const;
    TableDef Item(int index) const;
    TableDef Item(const QString& name) const;
    TableDef operator()(const QString& name) const { return Item(name); }
    void Append(const TableDef& tabelle);
    void Delete(const QString& name);
    void Refresh() {}

private:
    friend class Database;
    std::shared_ptr<DatenbankKern> m_db;
};

// A saved query: an SQLite view made from the translated Jet text; SQL() gives the
// Jet text back.
class QueryDef {
public:
    QueryDef() = default;
    bool IstNichts() const { return !m_k; }
    QString Name() const;
    QString SQL() const;
    void SetSQL(const QString& jetSql);

private:
    friend class Database;
    friend class QueryDefs;
    explicit QueryDef(std::shared_ptr<AbfrageKern> k) : m_k(std::move(k)) {}
    std::shared_ptr<AbfrageKern> m_k;
};

class QueryDefs {
public:
    int Count() const;
    QueryDef Item(int index) const;
    QueryDef Item(const QString& name) const;
    QueryDef operator()(const QString& name) const { return Item(name); }
    void Delete(const QString& name);
    void Refresh() {}

private:
    friend class Database;
    std::shared_ptr<DatenbankKern> m_db;
};

// Snapshots (type 4) and forward-only sets are read whole when opened, so writing
// the same table while reading them does not change what they return. Dynasets and
// tables (types 2 and 1) on one table are updatable by the row's key.
class Recordset {
public:
    Recordset() = default;
    bool IstNichts() const { return !m_k; }
    explicit operator bool() const { return bool(m_k); }

    QString Name() const;   // the SQL text it was opened with
    // The database it was opened on, for a transaction around its writes.
    Database Parent() const;
    int Type() const;
    bool Updatable() const;
    int EditMode() const;

    bool Eof() const;
    bool Bof() const;
    long RecordCount() const;
    void MoveNext();
    void MovePrevious();
    void MoveFirst();
    void MoveLast();

    Dao::Fields Fields() const;
    Field Fields(const QString& name) const;
    Field Fields(int index) const;
    // For loops over many rows: a column's position, looked up by name once (3265 when
    // there is none), then the current row's value by that position, as Fields(i).Value().
    int Feldnummer(const QString& name) const;
    Variant Wert(int feldnummer) const;

    void Edit();
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    // Key of the row last added or changed; Bookmark moves to a row by its key.
    qint64 LastModified() const;
    qint64 Bookmark() const;
    void SetBookmark(qint64 lesezeichen);

    void Close();

private:
    friend class Database;
    explicit Recordset(std::shared_ptr<RecordsetKern> k) : m_k(std::move(k)) {}
    std::shared_ptr<RecordsetKern> m_k;
};

// For loops that only read, over many rows: the rows of a query straight from SQLite, one
// at a time, each value converted only when it is read. Unlike a snapshot it keeps no
// copy: what is written to the database meanwhile may show in later rows, and SQLite's
// read lock is held until the last row has been passed or the reader is closed.
struct ZeilenleserKern;
class Zeilenleser {
public:
    Zeilenleser() = default;
    // sql: a Jet query. Prepares it and steps to the first row.
    Zeilenleser(const Database& db, const QString& sql);
    bool IstNichts() const { return !m_k; }

    bool Eof() const;
    void MoveNext();
    // A column's position by name, as Recordset::Feldnummer (3265 when there is none).
    int Feldnummer(const QString& name) const;
    // The current row's value, the same as a snapshot of the query gives for the column.
    Variant Wert(int feldnummer) const;
    // Wert(feldnummer).ToString(), null as an empty text, without the Variant for a text.
    QString Text(int feldnummer) const;
    // For a value Text gives straight from its stored UTF-8: those bytes (a null view for
    // null), valid until the next row. False for anything else, which Text converts.
    bool Utf8(int feldnummer, QByteArrayView& text) const;
    // For a column of Jet kind typ (dbLong, dbInteger, dbBoolean, dbDate) whose value is
    // a number that Wert gives as it is stored (an integer in the kind's range, for a
    // date also a fraction): that number, without the Variant. False for anything else,
    // which Wert then converts.
    bool Zahl(int feldnummer, int typ, double& wert) const;
    // Zahl for several columns of the row at once, a {feldnummer, typ} pair each: true with
    // every werte[i] set, false where any of them is not such a number (each then goes
    // through Zahl or Wert). For rows whose numbers a page reads by the dozen.
    bool Zahlen(std::span<const std::pair<int, int>> spalten, double* werte) const;
    // The column's Jet kind as its declaration gives it (dbLong, dbText, …; 0 for none).
    int Spaltentyp(int feldnummer) const;
    // The same object for every reader of one statement while it stays prepared as it is:
    // what a caller found by name in one reader's columns holds for the others.
    std::shared_ptr<const void> Spaltenkopf() const;
    void Close();

private:
    std::shared_ptr<ZeilenleserKern> m_k;
};

class Recordsets {
public:
    int Count() const;

private:
    friend class Database;
    std::shared_ptr<DatenbankKern> m_db;
};

class Database {
public:
    Database() = default;
    bool IstNichts() const { return !m_k; }
    explicit operator bool() const { return bool(m_k); }

    QString Name() const;   // the file path
    bool IstOffen() const;

    // sql: a Jet statement, or the name of a table or saved query.
    Recordset OpenRecordset(const QString& sql, int typ = 0, int optionen = 0);
    // With dbFailOnError the statement succeeds or fails as a whole.
    void Execute(const QString& jetSql, int optionen = 0);
    // Statements in SQLite's own words, for what Jet SQL has no words for (virtual tables,
    // triggers); run as they stand on this connection, inside its open transaction.
    void SqliteAusfuehren(const QString& sqliteSql);
    long RecordsAffected() const;
    Dao::Recordsets Recordsets() const;

    Dao::TableDefs TableDefs() const;
    TableDef CreateTableDef(const QString& name = {}) const;
    Dao::QueryDefs QueryDefs() const;
    QueryDef CreateQueryDef(const QString& name, const QString& jetSql);

    // Nest up to five levels.
    void BeginTrans();
    // True while a transaction of this connection is open.
    bool TransaktionOffen() const;
    void CommitTrans();
    void Rollback();

    // Closes the open recordsets too; an open transaction is rolled back.
    void Close();

    // Tables of these names that "Select … Into" or "Create Table" make from now on are
    // private to this connection and never reach the file: work tables that live for
    // one transaction cost no pages of the database.
    void TemporaereTabellen(const QStringList& namen);

private:
    friend class DBEngine;
    friend class Recordset;
    friend class Einfuegung;
    friend class Stapeleinfuegung;
    friend class Zeilenleser;
    explicit Database(std::shared_ptr<DatenbankKern> k) : m_k(std::move(k)) {}
    std::shared_ptr<DatenbankKern> m_k;
};

// Rows appended to one table through one statement prepared once, for bulk loads: each
// value is brought to its column's kind as Field::SetValue does; every column named is
// given for every row.
class Einfuegung {
public:
    Einfuegung(const Database& db, const QString& tabelle, const QStringList& spalten);
    ~Einfuegung();
    Einfuegung(const Einfuegung&) = delete;
    Einfuegung& operator=(const Einfuegung&) = delete;
    // spalte: the position in spalten, from 0.
    void Setzen(int spalte, const Variant& wert);
    // A text given as its UTF-8 bytes: a text column binds them as they stand, so they must
    // stay valid until Einfuegen; any other column takes the text as Setzen does.
    void SetzenUtf8(int spalte, QByteArrayView utf8);
    // Stores the row and starts the next one.
    void Einfuegen();

private:
    struct Kern;
    std::unique_ptr<Kern> m_k;
};

// Many rows appended to one table by one statement, which reads them from the caller's
// memory (a virtual table of this connection): no copy of the rows in between, and each page
// the rows change is journaled once for the statement. Each value is brought to its column's
// kind as Einfuegung does.
class Stapeleinfuegung {
public:
    struct Kern;
    // A value handed over for one row's column.
    class Wert {
    public:
        void Setzen(const Variant& wert);
        // A text as its UTF-8 bytes, valid until Einfuegen returns.
        void SetzenUtf8(QByteArrayView utf8);

    private:
        friend struct Kern;
        Wert(void* kontext, int typ) : m_kontext(kontext), m_typ(typ) {}
        void* m_kontext;
        int m_typ;
    };
    using Werte = std::function<void(long zeile, int spalte, Wert& wert)>;

    Stapeleinfuegung(const Database& db, const QString& tabelle, const QStringList& spalten);
    ~Stapeleinfuegung();
    Stapeleinfuegung(const Stapeleinfuegung&) = delete;
    Stapeleinfuegung& operator=(const Stapeleinfuegung&) = delete;
    // Stores rows 0 … n-1, each column's value given by werte; raises what failed (none of
    // the rows is then stored). Returns the rows stored.
    long Einfuegen(long n, const Werte& werte);

private:
    std::unique_ptr<Kern> m_k;
};

enum class Journalmodus { Automatisch, Wal, Delete };

class DBEngine {
public:
    // Opens an existing database file: 3024 when it is missing, 3343 when it is no
    // database of this engine or damaged, a lock-collision number while locked.
    Database OpenDatabase(const QString& pfad, bool exklusiv = false, bool nurLesen = false) const;
    // Creates a new, empty database file; 3204 when the file exists.
    Database CreateDatabase(const QString& pfad) const;
    // Writes a compacted copy; 3204 when the target exists.
    void CompactDatabase(const QString& quelle, const QString& ziel) const;
    // Checks the file and rebuilds it in place from what can still be read when it is
    // damaged. Needs the file to itself (3045 otherwise).
    void RepairDatabase(const QString& pfad) const;
    // Deletes a database file with its journal files, only when no other connection,
    // of any program, has it open; false otherwise (the file then stays).
    bool DatenbankLoeschen(const QString& pfad) const;

    // Closes the connections kept from closed databases, so that the files are no
    // longer held by this program.
    static void Idle();

    // The journal: WAL on local disks, a rollback journal on network file systems.
    // Tests and administrators may fix it.
    static void JournalmodusFestlegen(Journalmodus modus);
    static Journalmodus JournalmodusFuerPfad(const QString& pfad);
    // Wait for a lock before a collision is reported (default 250 ms).
    static void WartezeitFestlegen(int millisekunden);
};

// Every connection of the engine holds the side file ".<name>.lock" beside its database
// shared for as long as it lives, kept connections included. Whoever swaps or rebuilds
// the file holds it exclusively, so that no program goes on working on a file that is no
// longer the one under its name; flock, which network file systems honour as well.
class Alleinbesitz {
public:
    // Takes the lock exclusively without waiting; not obtained while any connection, of
    // this program or another, has the file open.
    explicit Alleinbesitz(const QString& datenbankpfad);
    ~Alleinbesitz();
    Alleinbesitz(const Alleinbesitz&) = delete;
    Alleinbesitz& operator=(const Alleinbesitz&) = delete;
    bool Erhalten() const { return bool(m_k); }
    void Freigeben();

private:
    struct Kern;
    std::unique_ptr<Kern> m_k;
};

// True for the engine's lock-collision numbers.
bool IstSperrfehler(long nummer);

}
