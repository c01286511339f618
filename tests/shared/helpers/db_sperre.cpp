// Another program on the database file: holds it the way the first argument says until a
// line arrives on its input, then lets go and ends.
//   offen      the file open and read once, no transaction (how programs keep it open)
//   schreiben  a write transaction: statements and updates of others collide
//   allein     the file locked exclusively: reading collides as well
//   programm   opened through the engine with a rollback journal (as on a network file
//              system), read once and kept open idle, the way the update program holds it
// Prints "bereit" once it holds the file, "frei" after letting go, "fehler" on failure.
#include "platform/dao/Dao.h"
#include <sqlite3.h>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void Warten()
{
    char zeile[16];
    if (!std::fgets(zeile, sizeof zeile, stdin)) {
        // The test ended without letting go: nothing to keep.
    }
}

int ProgrammHaelt(const char* pfad)
{
    bool ok = true;
    Dao::Database db;
    try {
        Dao::DBEngine::JournalmodusFestlegen(Dao::Journalmodus::Delete);
        db = Dao::DBEngine().OpenDatabase(QString::fromLocal8Bit(pfad));
        ok = db.TableDefs().Count() > 0;
    } catch (const Laufzeitfehler&) {
        ok = false;
    }
    std::puts(ok ? "bereit" : "fehler");
    std::fflush(stdout);
    Warten();
    if (db)
        db.Close();
    Dao::DBEngine::Idle();
    std::puts("frei");
    std::fflush(stdout);
    return ok ? 0 : 1;
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "db_sperre offen|schreiben|allein <datei>\n");
        return 2;
    }
    const std::string art = argv[1];
    if (art == "programm")
        return ProgrammHaelt(argv[2]);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    const auto exec = [&](const char* sql) { ok = ok && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    if (art == "allein")
        exec("PRAGMA locking_mode=EXCLUSIVE");
    if (art == "schreiben")
        exec("BEGIN IMMEDIATE");
    else if (art == "allein")
        exec("BEGIN EXCLUSIVE");
    exec("SELECT count(*) FROM sqlite_master");
    std::puts(ok ? "bereit" : "fehler");
    std::fflush(stdout);
    Warten();
    if (art != "offen")
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::puts("frei");
    std::fflush(stdout);
    return ok ? 0 : 1;
}
