#pragma once
// Jet SQL on SQLite: the translator from the Jet dialect to SQLite's, and the Jet
// functions, collation and pattern matching registered on every connection.
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct sqlite3;

namespace Jet {

// Translates one Jet statement into SQLite SQL (one statement, no trailing ";").
// Raises Laufzeitfehler (Jet number, German description naming the position) when
// the statement cannot be read. Results are cached by statement text.
//
// What comes out:
//  - dates as REAL days since 30.12.1899 (literals computed as DateSerial + TimeSerial),
//    True/False as -1/0, comparisons and logic in a value position as -1/0;
//  - text compares against text literals and text expressions with COLLATE JET;
//  - Jet functions as the registered Jet… functions (JetDateAdd, JetFormat, …);
//  - "Select … Into T" as CREATE TABLE T AS SELECT …;
//  - "Update A join B … Set …" as UPDATE … FROM (inner joins) or as UPDATE … WHERE
//    rowid IN (…) with correlated values (outer joins);
//  - "Delete T.* from T join …" as DELETE FROM T WHERE rowid IN (SELECT T.rowid …);
//  - Jet type words in CREATE TABLE / ALTER TABLE through SpaltenTyp below;
//  - Jet index names, which are per table, through IndexName below.
QString Uebersetzen(const QString& jetSql);

// A Where that holds a date column's day as Format(column,'YYYYMMDD')='…' (with the
// times of day as Format(column,'HHNNSS') beside it) also gets the range of the column
// those rows lie in, so that an index on the column finds them; the rows stay the same.
// On by default; off only to compare with the conditions alone (tests, benchmarks).
// Empties the cache.
void TagesbereicheNutzen(bool an);

// The parameters a statement declares ("PARAMETERS [Tag] DateTime, Titel Text; Select …"),
// in their order; the translation refers to the i-th (from 1) as ?i, to be bound by the caller.
QStringList Parameter(const QString& jetSql);

// Registers the collation "JET" (case- and umlaut-insensitive, German order), the
// Jet functions (DateAdd, Format, Val, Nz, …) and Like with Jet patterns. Also turns
// off SQLite's double-quoted string fallback, so a misspelt column is an error.
void FunktionenRegistrieren(sqlite3* db);

// The day dateanz() answers (the day the program shows). Until set: today, read
// from the clock at each call. A value below 0 returns to that default.
void AnzeigeDatumSetzen(double tag);
double AnzeigeDatum();

// Translation cache figures (tests, diagnostics).
struct CacheStatistik {
    qint64 treffer = 0;          // answered from the cache
    qint64 uebersetzungen = 0;   // parsed
    int eintraege = 0;
};
CacheStatistik Statistik();
void CacheLeeren();

// Column declaration for a Jet type word, as the DAO layer declares its columns ("Text", "Memo", "Long", "YesNo", "Counter", …)
// and size (-1: none given). Text columns carry COLLATE JET; a counter is
// "INTEGER PRIMARY KEY AUTOINCREMENT". Raises 3292 for an unknown word.
//   Text(n)/VarChar(n)/Char(n) → VARCHAR(n) COLLATE JET (n 255 when not given)
//   Memo/LongText/Note         → LONGTEXT COLLATE JET
//   Long/Int/Integer           → INTEGER       Short/SmallInt → SMALLINT   Byte → TINYINT
//   Single/Real                → FLOAT4        Double/Float/Number → DOUBLE
//   Currency/Money             → CURRENCY      DateTime/Date/Time → DATETIME
//   YesNo/Bit/Logical/Boolean  → BIT           Binary/OLEObject → BLOB     Guid → GUID
//   Counter/AutoIncrement      → INTEGER PRIMARY KEY AUTOINCREMENT
QString SpaltenTyp(const QString& jetTypwort, int groesse = -1);

// The DAO field type for a declared SQLite column type (the reverse of SpaltenTyp,
// also for the plain types CREATE TABLE … AS gives). DAO codes: 1 Boolean, 2 Byte,
// 3 Integer, 4 Long, 5 Currency, 6 Single, 7 Double, 8 Date, 10 Text, 11 LongBinary,
// 12 Memo, 15 GUID; 0 when unknown.
struct FeldTyp {
    int daoTyp = 0;
    int groesse = 0;    // characters for Text, bytes otherwise
};
FeldTyp FeldTypAusDeklaration(const QString& deklarierterTyp);

// Jet index names are per table ("PrimaryKey" on several tables); SQLite's are per
// database. The SQLite name of a Jet index, and back (empty when not one of ours).
QString IndexName(const QString& tabelle, const QString& index);
QString JetIndexName(const QString& tabelle, const QString& sqliteIndex);

// Reads the inside of a Jet date literal ("3/2/2014 20:15:00", day-first when the
// month-first reading is impossible, "2014-03-02", "20:15"). False when no date.
bool DatumsLiteral(const QString& innen, double& wert);

// The JET collation and Jet Like, for code that compares outside SQL.
int Vergleichen(const QString& a, const QString& b);    // <0, 0, >0
bool Wie(const QString& text, const QString& muster);   // raises 93 for a bad pattern

// Errors raised inside the registered functions reach SQLite as "Jet-Fehler <n>: <text>".
// Reads such a message back; false for any other message.
bool FehlerAusMeldung(const QString& meldung, long& nummer, QString& beschreibung);

}
