#pragma once
// The one way the programs reach the listings database: opening it, queries and action
// statements that retry lock collisions, writing back edited records, the access log
// vaultkeeper.log, repair and compaction, and the display name the boxes carry.
//
// Several programs use the file at once, so every operation expects lock collisions: it
// waits 3.000 to 3.999 s and tries again, as often as settings index 127 says (0 or empty:
// 10), then asks the user. The waits block the calling thread. After the user gives up,
// the engine's error is raised with the program's file name as its source.
#include "platform/core/Variant.h"
#include "platform/dao/Dao.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>

namespace ModulDatenbankzugriff {

// The engine, created on first need and kept until the program ends.
extern std::optional<Dao::DBEngine> DatenbankEngine;
// Automatic retries after a collision; reloaded from index 127 at a call's first collision.
extern int32_t MaxZugriffsversuche;
// While true, queries and statements show no box for errors that are no lock collision
// (the collision box still comes); the error goes straight to the caller.
extern bool FehlermeldungUnterdruecken;

// A new engine object; error 1 (source "SafeCreateDBObject") when none can be made.
Dao::DBEngine SafeCreateDBObject();

// Opens the file shared for reading and writing. A failure asks Retry/Cancel; Cancel
// raises the engine's error.
Dao::Database DatenbankOeffnen(const QString& pfad);

// Type 0 opens with the engine's default and no options; type 0 with options is no valid
// call and returns no recordset. The database is taken by reference: after a failed
// attempt it may be closed and a freshly opened one put in its place.
Dao::Recordset RecordsetOeffnen(Dao::Database& db, const QString& sql, int16_t typ = 0, int16_t optionen = 0);
// The same for a read-only loop over many rows: an attempt prepares the query and reads
// its first row; the rows after it are read outside the retries.
Dao::Zeilenleser ZeilenleserOeffnen(Dao::Database& db, const QString& sql);

// Begins a transaction (BeginTrans); a lock collision is retried and asked about as for a
// statement.
void TransaktionBeginnen(Dao::Database& db);

// Writes the statement to the service trace, as every query and statement above does in
// service mode: for statements a caller runs on its own.
void SqlSpurSchreiben(const QString& sql);

// Stores the edited current record. Every failure is retried automatically first, then
// the Retry/Cancel box asks; a Retry there that fails again asks at once.
void RecordsetAktualisieren(Dao::Recordset& rs);

// Runs an action statement that succeeds or fails as a whole. With FehlerIgnorieren a
// failure is dropped and the call returns normally.
void SQLAusfuehren(Dao::Database& db, const QString& sql, bool FehlerIgnorieren = false);

// Repairs the file and compacts it into "<pfad>.cmp", which then replaces the file;
// only while no other program has the file open. A missing file is left alone. Failures
// ask Retry/Cancel; a failed swap leaves the old file whole and passes its error on.
Variant DatenbankReparieren(const QString& pfad);

// Appends one line to vaultkeeper.log in the program folder (line breaks become blanks);
// a file beyond 1 MiB is started afresh. Never fails.
void DBZugriffProtokollieren(const QString& zeile);

// Closes the object and empties the variable; an empty variable is left alone. An error
// of the close passes to the caller.
void DBObjektSchliessen(Dao::Database& db);
void DBObjektSchliessen(Dao::Recordset& rs);

// True for the engine's lock-collision numbers 3186, 3187, 3188, 3260, 3261, 3167, 3050.
bool IstZugriffskollision(long nummer);

// The running program's display name ("Velmora Quintaro", "TV-Update" …), else its file
// name in capitals.
QString GetProgrammTitel();

// The start-up check: the database of the settings record must have exactly 43 columns
// in Sendungen and 14 in Sender. Otherwise, or when it cannot be opened, the error window
// shows why and the result is false.
bool DatenbankTesten();

// Opens the database at pfad once on a worker thread, reads what DatenbankTesten reads and
// the pages the start's first statements read, and closes it again, so that the next open
// on any thread finds the connection kept, its cache filled. Nothing
// is reported there: an open that fails fails again for the next opener, who reports it.
// Wait for the result before anything that needs the file free of kept connections.
std::future<void> DatenbankVorbereiten(const QString& pfad);

// The pieces an access-log line is made of: "<date time>: Ok|Fehler<n>: <s>s: <sql>".
QString ZugriffsprotokollZeile(double zeitpunkt, long fehlernummer, int64_t sekunden, const QString& sql);

// For tests and for the database set-up. Each empty function restores the default.
// The wait between retries (default: blocks the thread for that many milliseconds).
void SchlaeferSetzen(std::function<void(int millisekunden)> schlaefer);
// A whole number from 0 to grenze - 1 (default: the system's random generator).
void ZufallsquelleSetzen(std::function<int(int grenze)> zufall);
// What the repair offer of a failed query runs (default: DatenbankReparieren).
void ReparaturSetzen(std::function<void(const QString& pfad)> reparatur);

}
