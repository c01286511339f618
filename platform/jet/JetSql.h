#pragma once
// Jet SQL on SQLite: the translator from the Jet dialect to SQLite's, and the Jet
// functions, collation and pattern matching registered on every connection.
#include <QString>

struct sqlite3;

namespace Jet {

// Translates one Jet statement into SQLite SQL. Raises Laufzeitfehler (Jet number,
// German description naming the position) when the statement cannot be read.
// Results are cached by statement text.
QString Uebersetzen(const QString& jetSql);

// Registers the collation "JET" (case- and umlaut-insensitive, German order), the
// Jet functions (DateAdd, Format, Val, Nz, …) and Like with Jet patterns.
void FunktionenRegistrieren(sqlite3* db);

}
