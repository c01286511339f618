// Another program on the database file: holds it the way the first argument says until a
// line arrives on its input, then lets go and ends.
//   offen      the file open and read once, no transaction (how programs keep it open)
//   schreiben  a write transaction: statements and updates of others collide
//   allein     the file locked exclusively: reading collides as well
// Prints "bereit" once it holds the file, "frei" after letting go, "fehler" on failure.
#include <sqlite3.h>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "db_sperre offen|schreiben|allein <datei>\n");
        return 2;
    }
    const std::string art = argv[1];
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
    char zeile[16];
    if (!std::fgets(zeile, sizeof zeile, stdin)) {
        // The test ended without letting go: nothing to keep.
    }
    if (art != "offen")
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::puts("frei");
    std::fflush(stdout);
    return ok ? 0 : 1;
}
