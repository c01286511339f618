// Compaction, repair and deletion of database files.
#include "DaoIntern.h"
#include "platform/jet/JetSql.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace Dao {

namespace {
const QString QuelleEngine = QStringLiteral("DAO.DBEngine");

// A connection of its own that holds the file exclusively, so that no other program
// works on it meanwhile; nullptr when another connection has it open.
struct Alleinzugriff {
    std::unique_ptr<Alleinbesitz> besitz;
    sqlite3* db = nullptr;
    ~Alleinzugriff()
    {
        if (db)
            sqlite3_close_v2(db);
    }
};

// Opens the file for exclusive use. Returns false while it is in use elsewhere.
bool AlleinOeffnen(const QString& pfad, Alleinzugriff& z, int& fehler)
{
    VerbindungenVerwerfen(pfad);
    z.besitz = std::make_unique<Alleinbesitz>(pfad);
    if (!z.besitz->Erhalten())
        return false;
    fehler = sqlite3_open_v2(QFile::encodeName(QFileInfo(pfad).absoluteFilePath()).constData(), &z.db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (fehler != SQLITE_OK)
        return true;
    sqlite3_extended_result_codes(z.db, 1);
    sqlite3_busy_timeout(z.db, 250);
    Jet::FunktionenRegistrieren(z.db);
    for (const char* sql : {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE", "SELECT count(*) FROM sqlite_master", "COMMIT"}) {
        fehler = sqlite3_exec(z.db, sql, nullptr, nullptr, nullptr);
        if ((fehler & 0xff) == SQLITE_BUSY || (fehler & 0xff) == SQLITE_LOCKED)
            return false;
        if (fehler != SQLITE_OK) {
            sqlite3_exec(z.db, "ROLLBACK", nullptr, nullptr, nullptr);
            return true;
        }
    }
    return true;
}

QString Text(sqlite3_stmt* s, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
}

// Copies one table row by row; a damaged stretch ends the forward pass, and the rows
// behind it are read from the end backwards.
void ZeilenRetten(sqlite3* alt, sqlite3* neu, const QString& tabelle)
{
    QStringList spalten;
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(neu, "SELECT name FROM pragma_table_info(?1)", -1, &s, nullptr);
        const QByteArray n = tabelle.toUtf8();
        sqlite3_bind_text(s, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        while (s && sqlite3_step(s) == SQLITE_ROW)
            spalten << Bezeichner(Text(s, 0));
        sqlite3_finalize(s);
    }
    if (spalten.isEmpty())
        return;
    QStringList stellen;
    for (int i = 0; i < spalten.size(); ++i)
        stellen << QStringLiteral("?%1").arg(i + 2);
    const QByteArray einfuegen = QStringLiteral("INSERT OR IGNORE INTO %1 (rowid,%2) VALUES (?1,%3)")
                                     .arg(Bezeichner(tabelle), spalten.join(','), stellen.join(',')).toUtf8();
    sqlite3_stmt* ein = nullptr;
    if (sqlite3_prepare_v2(neu, einfuegen.constData(), -1, &ein, nullptr) != SQLITE_OK) {
        sqlite3_finalize(ein);
        return;
    }
    qint64 letzte = std::numeric_limits<qint64>::min();
    for (const bool vorwaerts : {true, false}) {
        const QByteArray lesen = QStringLiteral("SELECT rowid,%1 FROM %2 WHERE rowid %3 ?1 ORDER BY rowid %4")
                                     .arg(spalten.join(','), Bezeichner(tabelle), QStringLiteral(">"),
                                          vorwaerts ? "ASC" : "DESC").toUtf8();
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(alt, lesen.constData(), -1, &s, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s);
            continue;
        }
        sqlite3_bind_int64(s, 1, vorwaerts ? std::numeric_limits<qint64>::min() : letzte);
        while (sqlite3_step(s) == SQLITE_ROW) {
            if (vorwaerts)
                letzte = sqlite3_column_int64(s, 0);
            for (int i = 0; i <= spalten.size(); ++i)
                sqlite3_bind_value(ein, i + 1, sqlite3_column_value(s, i));
            sqlite3_step(ein);
            sqlite3_reset(ein);
        }
        sqlite3_finalize(s);
    }
    sqlite3_finalize(ein);
}

// Builds a new file from what can still be read of the damaged one.
void Neuaufbau(sqlite3* alt, const QString& ziel)
{
    QFile::remove(ziel);
    sqlite3* neu = nullptr;
    if (const int rc = sqlite3_open_v2(QFile::encodeName(ziel).constData(), &neu, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                       nullptr);
        rc != SQLITE_OK) {
        const long nummer = Schreibfehlernummer(neu, rc);
        sqlite3_close_v2(neu);
        JetFehler(nummer, QuelleEngine);
    }
    Jet::FunktionenRegistrieren(neu);
    sqlite3_exec(neu, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr);
    struct Eintrag { QString typ, name, sql; };
    std::vector<Eintrag> schema;
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(alt, "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                           -1, &s, nullptr);
        while (s && sqlite3_step(s) == SQLITE_ROW)
            schema.push_back({Text(s, 0), Text(s, 1), Text(s, 2)});
        sqlite3_finalize(s);
    }
    // A virtual table keeps its data in shadow tables named after it, which it makes itself;
    // copied page by page they would not fit the index it builds anew. So they are left out,
    // and the virtual table is filled through itself after the plain tables.
    auto virtuell = [](const Eintrag& e) {
        return e.typ == QLatin1String("table") && e.sql.startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive);
    };
    auto schatten = [&](const Eintrag& e) {
        for (const auto& v : schema)
            if (virtuell(v) && e.name.startsWith(v.name + u'_', Qt::CaseInsensitive))
                return true;
        return false;
    };
    for (const bool virtuelle : {false, true})
        for (const auto& e : schema)
            if (e.typ == QLatin1String("table") && virtuell(e) == virtuelle && !schatten(e)) {
                sqlite3_exec(neu, e.sql.toUtf8().constData(), nullptr, nullptr, nullptr);
                ZeilenRetten(alt, neu, e.name);
            }
    // Counters keep their highest number, so that no number is given twice.
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_stmt* ein = nullptr;
        sqlite3_prepare_v2(alt, "SELECT name, seq FROM sqlite_sequence", -1, &s, nullptr);
        sqlite3_prepare_v2(neu, "UPDATE sqlite_sequence SET seq=max(seq,?2) WHERE name=?1", -1, &ein, nullptr);
        while (s && ein && sqlite3_step(s) == SQLITE_ROW) {
            sqlite3_bind_value(ein, 1, sqlite3_column_value(s, 0));
            sqlite3_bind_value(ein, 2, sqlite3_column_value(s, 1));
            sqlite3_step(ein);
            sqlite3_reset(ein);
        }
        sqlite3_finalize(s);
        sqlite3_finalize(ein);
    }
    for (const auto& e : schema)
        if (e.typ != QLatin1String("table"))
            sqlite3_exec(neu, e.sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    const int rc = sqlite3_exec(neu, "COMMIT", nullptr, nullptr, nullptr);
    const long nummer = rc == SQLITE_OK ? 0 : Schreibfehlernummer(neu, rc);
    sqlite3_close_v2(neu);
    // A copy that could not be made whole (a full disk) would only take the room up.
    if (nummer) {
        QFile::remove(ziel);
        JetFehler(nummer, QuelleEngine);
    }
}

bool Unversehrt(sqlite3* db)
{
    sqlite3_stmt* s = nullptr;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &s, nullptr) == SQLITE_OK
        && sqlite3_step(s) == SQLITE_ROW && Text(s, 0) == QLatin1String("ok");
    sqlite3_finalize(s);
    return ok;
}
}

void DBEngine::CompactDatabase(const QString& quelle, const QString& ziel) const
{
    if (QFileInfo::exists(ziel))
        JetFehler(Fehler::DatenbankVorhanden, QuelleEngine);
    if (!QFileInfo(ziel).absoluteDir().exists())
        JetFehler(3044, QuelleEngine, ziel);
    Database db = OpenDatabase(quelle);
    Verbindung& v = *db.m_k->v;
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(v.db, "VACUUM INTO ?1", -1, &s, nullptr);
    if (rc == SQLITE_OK) {
        const QByteArray z = QFile::encodeName(QFileInfo(ziel).absoluteFilePath());
        sqlite3_bind_text(s, 1, z.constData(), int(z.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(s);
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        QFile::remove(ziel);
        try {
            SqliteFehler(v.db, rc, Vorgang::Lesen, QuelleEngine, quelle);
        } catch (Laufzeitfehler& f) {
            if (f.Nummer == Fehler::TabelleExklusivGesperrt)
                JetFehler(Fehler::DateiNichtGesperrt, QuelleEngine);
            throw;
        }
    }
    db.Close();
}

void DBEngine::RepairDatabase(const QString& pfad) const
{
    if (!QFileInfo::exists(pfad))
        JetFehler(Fehler::DateiNichtGefunden, QuelleEngine, pfad);
    bool lesbar = false;
    {
        QFile f(pfad);
        lesbar = f.open(QIODevice::ReadOnly) && f.read(16) == QByteArrayLiteral("SQLite format 3\0");
    }
    // Without SQLite's header nothing of the file can be read any more.
    if (!lesbar)
        JetFehler(Fehler::UnbekanntesFormat, QuelleEngine, pfad);
    Alleinzugriff z;
    int rc = SQLITE_OK;
    if (!AlleinOeffnen(pfad, z, rc))
        JetFehler(Fehler::DateiInBenutzung, QuelleEngine, pfad);
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_CORRUPT && (rc & 0xff) != SQLITE_NOTADB)
        SqliteFehler(z.db, rc, Vorgang::Oeffnen, QuelleEngine, pfad);
    if (rc == SQLITE_OK && Unversehrt(z.db))
        return;
    const QString kopie = QFileInfo(pfad).absoluteFilePath() + QStringLiteral(".rep");
    Neuaufbau(z.db, kopie);
    // The rebuilt pages go into the same file under the exclusive lock, so that other
    // programs' connections never see a file swapped under them.
    sqlite3* quelle = nullptr;
    sqlite3_open_v2(QFile::encodeName(kopie).constData(), &quelle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_backup* b = sqlite3_backup_init(z.db, "main", quelle, "main");
    rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(z.db);
    if (b)
        sqlite3_backup_finish(b);
    sqlite3_close_v2(quelle);
    QFile::remove(kopie);
    if (rc != SQLITE_DONE)
        SqliteFehler(z.db, rc, Vorgang::Schreiben, QuelleEngine, pfad);
    if (!Unversehrt(z.db))
        JetFehler(Fehler::UnbekanntesFormat, QuelleEngine, pfad);
}

bool DBEngine::DatenbankLoeschen(const QString& pfad) const
{
    if (!QFileInfo::exists(pfad))
        return true;
    Alleinzugriff z;
    int rc = SQLITE_OK;
    if (!AlleinOeffnen(pfad, z, rc))
        return false;
    // Out of WAL while the file is ours, so that no journal stays behind.
    if (rc == SQLITE_OK)
        sqlite3_exec(z.db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    const QString absolut = QFileInfo(pfad).absoluteFilePath();
    const bool weg = QFile::remove(absolut);
    if (weg)
        for (const char* endung : {"-wal", "-shm", "-journal"})
            QFile::remove(absolut + QLatin1String(endung));
    return weg;
}

}
