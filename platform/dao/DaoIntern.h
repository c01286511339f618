#pragma once
// Inside the engine: connections with their statement caches, the objects behind the
// handles of Dao.h, error mapping and the column rules kept in the SQLite schema.
#include "Dao.h"
#include "platform/core/Laufzeitfehler.h"
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <sqlite3.h>
#include <sys/types.h>
#include <vector>

namespace Dao {

// What a failing call was doing; decides the lock-collision number.
enum class Vorgang { Oeffnen, Lesen, Schreiben, Definieren };

// Raises the Jet error for an SQLite result code.
[[noreturn]] void SqliteFehler(sqlite3* db, int rc, Vorgang vorgang, const QString& quelle,
                               const QString& pfad = {}, const QString& tabelle = {});
[[noreturn]] void JetFehler(long nummer, const QString& quelle, const QString& einsetzen = {});
QString JetBeschreibung(long nummer, const QString& einsetzen = {});

// A prepared statement that is reset when the scope ends.
class Anweisung {
public:
    explicit Anweisung(sqlite3_stmt* s) : m_s(s) {}
    ~Anweisung() { if (m_s) { sqlite3_reset(m_s); sqlite3_clear_bindings(m_s); } }
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;
    sqlite3_stmt* operator*() const { return m_s; }
private:
    sqlite3_stmt* m_s;
};

// One SQLite connection. Statements are prepared once per connection and kept.
// The database's side-file lock taken shared, held while the result lives. Waits up to
// wartezeit milliseconds while the file is held exclusively, then a lock collision.
std::shared_ptr<void> GeteiltSperren(const QString& pfad, int wartezeit);

struct Spaltenkopf;   // a statement's columns, DaoRecordset.cpp
struct Leserkopf;     // and as a row reader sees them, DaoZeilenleser.cpp

struct Verbindung {
    // Released after the connection has closed (members go after the destructor's body).
    std::shared_ptr<void> nebensperre;
    sqlite3* db = nullptr;
    QString pfad;
    bool nurLesen = false;
    bool exklusiv = false;
    dev_t geraet = 0;
    ino_t inode = 0;

    // Jet text of an action statement → its prepared SQLite statements.
    struct Befehl {
        std::vector<sqlite3_stmt*> anweisungen;
        QString sqlite;
    };
    QHash<QString, Befehl> befehle;
    // Statements of the engine itself and of queries, least recently used dropped
    // first, so that a statement still held by a caller up the stack stays.
    struct Gemerkt {
        sqlite3_stmt* s = nullptr;
        quint64 zuletzt = 0;
    };
    QHash<QByteArray, Gemerkt> intern;
    quint64 zaehler = 0;
    // What a query's last result held: the next one is read into room of that size
    // instead of growing step by step, and its columns with their name table are taken
    // over instead of being read and folded anew.
    struct Umfang {
        size_t zellen = 0;
        qsizetype texte = 0;
        std::shared_ptr<Spaltenkopf> kopf;
        std::shared_ptr<Leserkopf> leserkopf;   // the same for a row reader
    };
    QHash<sqlite3_stmt*, Umfang> umfaenge;

    ~Verbindung();
    // A cached statement for SQLite text of the engine's own.
    // With einzeln, text after the first statement is refused (3142).
    sqlite3_stmt* Intern(const QByteArray& sql, Vorgang vorgang, bool einzeln = false);
    void Ausfuehren(const char* sql, Vorgang vorgang);   // engine statements without a result
    // A cached statement taken out of the cache while a caller steps through it, so that
    // nothing else resets or finalizes it meanwhile; given back to the cache afterwards.
    sqlite3_stmt* Ausleihen(const QByteArray& sql, Vorgang vorgang);
    void Zurueckgeben(const QByteArray& sql, sqlite3_stmt* s);

    void CachesLeeren();
};

struct DatenbankKern {
    std::shared_ptr<Verbindung> v;
    QString name;
    std::vector<RecordsetKern*> recordsets;
    long recordsAffected = 0;
    int transaktionen = 0;
    QHash<QString, QString> zaehlerSpalten;   // table (case-folded) → counter column, "" for none
    QSet<QString> temporaer;                  // case-folded names of connection-private tables

    ~DatenbankKern();
    Verbindung& V() const;
    sqlite3* Db() const { return V().db; }
    void Schliessen();
    QString ZaehlerSpalte(const QString& tabelle);
    void SchemaGeaendert();
};

// Jet column kinds: the SQLite declared type keeps the kind and the size.
struct JetTyp {
    int typ = 0;       // 0: not known (expression columns)
    int groesse = 0;
};
JetTyp TypAusDeklaration(const QString& deklaration);
QString DeklarationFuerTyp(int typ, int groesse);
int StandardGroesse(int typ, int groesse);
bool IstTextTyp(int typ);

// A value brought to the column's kind (raises 3421 when it cannot be converted).
Variant Normalisieren(const Variant& wert, int typ);
void Binden(sqlite3_stmt* s, int stelle, const Variant& normalisiert);
// A normalised value as SQLite takes it, handed to nehmer: Null(), Ganz(qint64),
// Zahl(double) or Text(const QByteArray& utf8); raises 3421 for a kind SQLite has no form for.
template <class Nehmer> void AlsSqliteWert(const Variant& w, Nehmer&& nehmer)
{
    switch (w.Typ()) {
    case VarTyp::Empty:
    case VarTyp::Null: nehmer.Null(); break;
    case VarTyp::Boolean: nehmer.Ganz(w.RohBool() ? -1 : 0); break;
    case VarTyp::Integer:
    case VarTyp::Long:
    case VarTyp::Byte: nehmer.Ganz(w.RohGanz()); break;
    case VarTyp::Single:
    case VarTyp::Double:
    case VarTyp::Currency:
    case VarTyp::Date: nehmer.Zahl(w.RohDouble()); break;
    case VarTyp::String: nehmer.Text(w.RohText().toUtf8()); break;
    default: JetFehler(Fehler::Datentypkonvertierung, QStringLiteral("DAO.Field"));
    }
}
// The value of an SQLite column as a Variant of the column's kind.
Variant WertAusSqlite(sqlite3_value* v, int typ);
Variant Umwandeln(int art, qint64 i, double d, const char* text, int laenge, int typ);

// Names and quoting.
QString Bezeichner(const QString& name);      // "name" with quotes doubled
QString Faltung(const QString& name);          // key for case-insensitive lookup
// A result's column names as lookups find them: folded, also after their table's name,
// the first of equal names winning; a name spelt as the column is found without folding.
struct Namentafel {
    QHash<QString, int> gefaltet;
    QHash<QString, int> genau;
    bool Leer() const { return gefaltet.isEmpty(); }
    void Eintragen(const QString& name, const QString& tabelle, int spalte);
    int Finden(const QString& name) const;   // -1 when there is none
};
bool TabelleVorhanden(sqlite3* db, const QString& name, QString* echterName = nullptr, bool* istSicht = nullptr);
bool IstSystemtabelle(const QString& name);
extern const char* const AbfragenTabelle;
// The connection's private tables and the file's, in SQLite's order of name lookup.
#define DAO_ALLE_SCHEMAEINTRAEGE \
    "(SELECT type, name, sql FROM sqlite_temp_master UNION ALL SELECT type, name, sql FROM sqlite_master)"

struct FeldKern {
    RecordsetKern* rs = nullptr;   // set while the field belongs to an open recordset
    int index = -1;
    TabelleKern* td = nullptr;     // the table definition it was appended to
    QString name;
    int typ = dbText;
    int groesse = 0;
    bool required = false;
    bool leerErlaubt = false;
    long attribute = 0;
    QString gueltigkeitstext;
    int position = 0;
    QString quellTabelle, quellFeld;
    bool gebunden = false;         // an index field or a field of a recordset
};

struct IndexKern {
    TabelleKern* td = nullptr;
    QString name;
    bool primary = false, unique = false, required = false, ignoreNulls = false;
    std::vector<std::shared_ptr<FeldKern>> felder;
    bool angehaengt = false;
};

struct TabelleKern {
    std::shared_ptr<DatenbankKern> db;   // set once the table exists in the database
    std::shared_ptr<DatenbankKern> ersteller;
    QString name;
    std::vector<std::shared_ptr<FeldKern>> felder;
    std::vector<std::shared_ptr<IndexKern>> indexe;
    bool Angehaengt() const { return bool(db); }
    ~TabelleKern();
};

struct AbfrageKern {
    std::shared_ptr<DatenbankKern> db;
    QString name;
};

void RecordsetSchliessen(RecordsetKern* rs);

// Reads a table definition from the database (nullptr when there is none).
std::shared_ptr<TabelleKern> TabelleLesen(const std::shared_ptr<DatenbankKern>& db, const QString& name);
void TabelleAnlegen(const std::shared_ptr<DatenbankKern>& db, TabelleKern& td);
void SpalteAnfuegen(TabelleKern& td, const std::shared_ptr<FeldKern>& feld);
void SpalteLoeschen(TabelleKern& td, const QString& name);
void IndexAnlegen(TabelleKern& td, const std::shared_ptr<IndexKern>& ix);
void IndexLoeschen(TabelleKern& td, const QString& name);
void TabelleLoeschen(const std::shared_ptr<DatenbankKern>& db, const QString& name);

// Jet DDL and make-table statements that the engine handles itself; false when the
// text is none of them.
bool DdlAusfuehren(const std::shared_ptr<DatenbankKern>& db, const QString& jetSql);

// Saved queries.
void AbfrageAnlegen(const std::shared_ptr<DatenbankKern>& db, const QString& name, const QString& jetSql, bool ersetzen);

// The translated SQL of one Jet statement, without a final semicolon.
QString Uebersetzt(const QString& jetSql);

// Opening the connections of the engine.
std::shared_ptr<Verbindung> VerbindungOeffnen(const QString& pfad, bool exklusiv, bool nurLesen);
void VerbindungZurueckgeben(std::shared_ptr<Verbindung> v);
void VerbindungenVerwerfen(const QString& pfad);

}
