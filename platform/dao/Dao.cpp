// The engine and its databases: connections, journal and locking, statements,
// transactions.
#include "DaoIntern.h"
#include "platform/dao/Leseweg.h"
#include "platform/jet/JetSql.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMultiHash>
#include <mutex>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace Dao {

namespace {
const QString QuelleDb = QStringLiteral("DAO.Database");
const QString QuelleEngine = QStringLiteral("DAO.DBEngine");
constexpr int MaxStatements = 200;
constexpr int MaxFreieVerbindungen = 3;

Journalmodus g_journal = Journalmodus::Automatisch;
bool g_abbilden = true;
int g_seitencache = 0;   // kB per connection; 0: as JournalEinstellen sets it
int g_wartezeit = 250;

// A savepoint keeps the old content of every page written under it until the transaction
// ends: an update's group of channels reuses the pages of its deleted rows, tens of MB. In a
// temporary file that costs as much kernel time to write and to drop at the commit as the
// log's own writes; in memory up to a bound it costs a copy. Must precede SQLite's start.
const bool g_journaleImSpeicher = sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, 64 << 20) == SQLITE_OK;

// Closed connections kept for the next open of the same file: the programs open the
// database for every small task.
// A program may use databases from more than one thread, each its own connection.
std::mutex g_freiSperre;

QMultiHash<QString, std::shared_ptr<Verbindung>>& FreieVerbindungen()
{
    static QMultiHash<QString, std::shared_ptr<Verbindung>> frei;
    return frei;
}

QString PoolSchluessel(const QString& absolut, bool nurLesen)
{
    return absolut + (nurLesen ? QStringLiteral("|r") : QStringLiteral("|w"));
}

void Objektpruefung(const void* k)
{
    if (!k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
}

QString Absolut(const QString& pfad) { return QFileInfo(pfad).absoluteFilePath(); }

// A file of this engine starts with SQLite's header; an empty file is none.
bool KopfPasst(const QString& pfad, bool& lesbar)
{
    QFile f(pfad);
    lesbar = f.open(QIODevice::ReadOnly);
    if (!lesbar)
        return false;
    const QByteArray kopf = f.read(100);
    return kopf.size() == 100 && kopf.startsWith(QByteArrayLiteral("SQLite format 3\0"));
}

void JournalEinstellen(Verbindung& v)
{
    const Journalmodus ziel = DBEngine::JournalmodusFuerPfad(v.pfad);
    QByteArray jetzt;
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(v.db, "PRAGMA journal_mode", -1, &s, nullptr) == SQLITE_OK
            && sqlite3_step(s) == SQLITE_ROW)
            jetzt = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))).toLower();
        sqlite3_finalize(s);
    }
    // Changing the mode needs the file to itself for a moment; when another program
    // holds it, the mode it set stays.
    if (ziel == Journalmodus::Wal && jetzt != "wal")
        sqlite3_exec(v.db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    else if (ziel == Journalmodus::Delete && jetzt == "wal")
        sqlite3_exec(v.db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    // On a local disk the file is also read through memory mapping, unless the program
    // reads through its page cache alone (OhneSpeicherabbildung).
    sqlite3_exec(v.db,
                 ziel != Journalmodus::Wal ? "PRAGMA synchronous=FULL"
                 : g_abbilden              ? "PRAGMA synchronous=NORMAL; PRAGMA mmap_size=268435456"
                                           : "PRAGMA synchronous=NORMAL",
                 nullptr, nullptr, nullptr);
    // A small transaction on the listings table dirties pages of all its indexes: with
    // the default cache those pages are read back from the log again and again, and a
    // checkpoint after nearly every commit writes them once more into the file. A program
    // that mostly reads may bound it (SeitencacheBegrenzen).
    const QByteArray cache = "PRAGMA cache_size=-" + QByteArray::number(g_seitencache > 0 ? g_seitencache : 32768);
    sqlite3_exec(v.db, ziel == Journalmodus::Wal ? QByteArray(cache + "; PRAGMA wal_autocheckpoint=16384").constData()
                                                 : cache.constData(),
                 nullptr, nullptr, nullptr);
}
}

// ---- Connections --------------------------------------------------------------

Verbindung::~Verbindung()
{
    CachesLeeren();
    if (db)
        sqlite3_close_v2(db);
}

void Verbindung::CachesLeeren()
{
    for (auto& b : befehle)
        for (sqlite3_stmt* s : b.anweisungen)
            sqlite3_finalize(s);
    befehle.clear();
    for (const Gemerkt& g : intern)
        sqlite3_finalize(g.s);
    intern.clear();
    umfaenge.clear();
}

sqlite3_stmt* Verbindung::Intern(const QByteArray& sql, Vorgang vorgang, bool einzeln)
{
    auto it = intern.find(sql);
    if (it != intern.end()) {
        it->zuletzt = ++zaehler;
        return it->s;
    }
    if (intern.size() >= MaxStatements) {
        auto aeltester = intern.begin();
        for (auto i = intern.begin(); i != intern.end(); ++i)
            if (i->zuletzt < aeltester->zuletzt)
                aeltester = i;
        umfaenge.remove(aeltester->s);
        sqlite3_finalize(aeltester->s);
        intern.erase(aeltester);
    }
    sqlite3_stmt* s = nullptr;
    const char* rest = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &s, &rest);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        SqliteFehler(db, rc, vorgang, QuelleDb, pfad);
    }
    if (!s)
        JetFehler(3075, QuelleDb, QString::fromUtf8(sql));
    if (einzeln && !QByteArray(rest).trimmed().isEmpty() && QByteArray(rest).trimmed() != ";") {
        sqlite3_finalize(s);
        JetFehler(3142, QuelleDb);
    }
    intern.insert(sql, Gemerkt{s, ++zaehler});
    return s;
}

sqlite3_stmt* Verbindung::Ausleihen(const QByteArray& sql, Vorgang vorgang)
{
    sqlite3_stmt* s = Intern(sql, vorgang, true);
    intern.remove(sql);
    return s;
}

void Verbindung::Zurueckgeben(const QByteArray& sql, sqlite3_stmt* s)
{
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (!intern.contains(sql) && intern.size() < MaxStatements) {
        intern.insert(sql, Gemerkt{s, ++zaehler});
        return;
    }
    umfaenge.remove(s);
    sqlite3_finalize(s);
}

void Verbindung::Ausfuehren(const char* sql, Vorgang vorgang)
{
    Anweisung a(Intern(QByteArray(sql), vorgang));
    const int rc = sqlite3_step(*a);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        SqliteFehler(db, rc, vorgang, QuelleDb, pfad);
}

namespace {
// A program opens the same file again and again: its absolute path, its name for the
// system and its pool keys are worked out once (a relative path each time, since it
// depends on the current folder).
struct Pfadform {
    QString pfad, absolut, lesen, schreiben;
    QByteArray name;
};

const Pfadform& Pfadformen(const QString& pfad)
{
    thread_local Pfadform f;
    if (f.name.isEmpty() || f.pfad != pfad || !QDir::isAbsolutePath(pfad)) {
        f.pfad = pfad;
        f.absolut = Absolut(pfad);
        f.lesen = PoolSchluessel(f.absolut, true);
        f.schreiben = PoolSchluessel(f.absolut, false);
        f.name = QFile::encodeName(f.absolut);
    }
    return f;
}
}  // namespace

std::shared_ptr<Verbindung> VerbindungOeffnen(const QString& pfad, bool exklusiv, bool nurLesen)
{
    const Pfadform& form = Pfadformen(pfad);
    const QString absolut = form.absolut;
    struct stat st {};
    if (::stat(form.name.constData(), &st) != 0 || S_ISDIR(st.st_mode)) {
        const QFileInfo info(pfad);
        if (!info.exists()) {
            if (!info.absoluteDir().exists())
                JetFehler(3044, QuelleEngine, pfad);
            JetFehler(Fehler::DateiNichtGefunden, QuelleEngine, pfad);
        }
        JetFehler(3051, QuelleEngine, pfad);
    }

    const QString schluessel = nurLesen ? form.lesen : form.schreiben;
    if (!exklusiv) {
        std::lock_guard<std::mutex> sperre(g_freiSperre);
        auto& frei = FreieVerbindungen();
        while (true) {
            auto it = frei.find(schluessel);
            if (it == frei.end())
                break;
            std::shared_ptr<Verbindung> v = it.value();
            frei.erase(it);
            // A file replaced meanwhile (by a repair) needs a new connection.
            if (v->geraet == st.st_dev && v->inode == st.st_ino)
                return v;
        }
    }

    bool lesbar = false;
    if (!KopfPasst(absolut, lesbar))
        JetFehler(lesbar ? Fehler::UnbekanntesFormat : 3051, QuelleEngine, pfad);

    std::shared_ptr<void> nebensperre = GeteiltSperren(absolut, g_wartezeit);
    sqlite3* db = nullptr;
    const int flags = (nurLesen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(QFile::encodeName(absolut).constData(), &db, flags, nullptr);
    auto v = std::make_shared<Verbindung>();
    v->nebensperre = std::move(nebensperre);
    v->db = db;
    v->pfad = absolut;
    v->nurLesen = nurLesen;
    v->exklusiv = exklusiv;
    v->geraet = st.st_dev;
    v->inode = st.st_ino;
    if (rc != SQLITE_OK)
        SqliteFehler(db, rc, Vorgang::Oeffnen, QuelleEngine, pfad);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, g_wartezeit);
    Jet::FunktionenRegistrieren(db);

    auto pruefen = [&](const char* sql, long beiSperre) {
        const int r = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (r == SQLITE_OK)
            return;
        if ((r & 0xff) == SQLITE_BUSY || (r & 0xff) == SQLITE_LOCKED)
            JetFehler(beiSperre, QuelleEngine, pfad);
        SqliteFehler(db, r, Vorgang::Oeffnen, QuelleEngine, pfad);
    };
    if (exklusiv) {
        pruefen("PRAGMA locking_mode=EXCLUSIVE", Fehler::DateiInBenutzung);
        pruefen("BEGIN EXCLUSIVE", Fehler::DateiInBenutzung);
        pruefen("SELECT count(*) FROM sqlite_master", Fehler::DateiInBenutzung);
        pruefen("COMMIT", Fehler::DateiInBenutzung);
    } else {
        // Reads the schema: a file that is no database, or a damaged one, fails here.
        pruefen("SELECT count(*) FROM sqlite_master", Fehler::DateiNichtGesperrt);
    }
    if (!nurLesen)
        JournalEinstellen(*v);
    return v;
}

void VerbindungZurueckgeben(std::shared_ptr<Verbindung> v)
{
    if (!v || !v->db || v->exklusiv || !sqlite3_get_autocommit(v->db))
        return;
    // A row reader still stepping keeps its connection (and its read snapshot) to itself.
    for (sqlite3_stmt* s = sqlite3_next_stmt(v->db, nullptr); s; s = sqlite3_next_stmt(v->db, s))
        if (sqlite3_stmt_busy(s))
            return;
    // Private tables left on a connection would shadow the file's tables for its next user.
    try {
        Anweisung a(v->Intern(QByteArrayLiteral("SELECT count(*) FROM sqlite_temp_master"), Vorgang::Lesen));
        if (sqlite3_step(*a) != SQLITE_ROW || sqlite3_column_int(*a, 0) != 0)
            return;
    } catch (const Laufzeitfehler&) {
        return;
    }
    std::lock_guard<std::mutex> sperre(g_freiSperre);
    auto& frei = FreieVerbindungen();
    const QString schluessel = PoolSchluessel(v->pfad, v->nurLesen);
    if (frei.count(schluessel) < MaxFreieVerbindungen)
        frei.insert(schluessel, std::move(v));
}

void VerbindungenVerwerfen(const QString& pfad)
{
    const QString absolut = Absolut(pfad);
    std::lock_guard<std::mutex> sperre(g_freiSperre);
    auto& frei = FreieVerbindungen();
    frei.remove(PoolSchluessel(absolut, false));
    frei.remove(PoolSchluessel(absolut, true));
}

QString Uebersetzt(const QString& jetSql)
{
    QString s = Jet::Uebersetzen(jetSql).trimmed();
    while (s.endsWith(';'))
        s = s.left(s.size() - 1).trimmed();
    return s;
}

// ---- Database kernel ------------------------------------------------------------

DatenbankKern::~DatenbankKern()
{
    try {
        Schliessen();
    } catch (...) {
    }
}

Verbindung& DatenbankKern::V() const
{
    if (!v)
        JetFehler(Fehler::ObjektUngueltig, QuelleDb);
    return *v;
}

void DatenbankKern::Schliessen()
{
    if (!v)
        return;
    const auto offen = recordsets;
    for (RecordsetKern* rs : offen)
        RecordsetSchliessen(rs);
    recordsets.clear();
    if (transaktionen > 0 || !sqlite3_get_autocommit(v->db))
        sqlite3_exec(v->db, "ROLLBACK", nullptr, nullptr, nullptr);
    transaktionen = 0;
    VerbindungZurueckgeben(std::move(v));
    v.reset();
}

QString DatenbankKern::ZaehlerSpalte(const QString& tabelle)
{
    const QString schluessel = Faltung(tabelle);
    auto it = zaehlerSpalten.constFind(schluessel);
    if (it != zaehlerSpalten.constEnd())
        return *it;
    QString spalte;
    Anweisung a(V().Intern("SELECT sql FROM " DAO_ALLE_SCHEMAEINTRAEGE " WHERE type='table' AND name=?1 COLLATE NOCASE",
                           Vorgang::Lesen));
    const QByteArray n = tabelle.toUtf8();
    sqlite3_bind_text(*a, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(*a) == SQLITE_ROW) {
        const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(*a, 0)));
        if (sql.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive)) {
            // The counter is the table's rowid column.
            Anweisung b(V().Intern("SELECT name FROM pragma_table_info(?1) WHERE pk=1 AND upper(type)='INTEGER'",
                                   Vorgang::Lesen));
            sqlite3_bind_text(*b, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(*b) == SQLITE_ROW)
                spalte = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(*b, 0)));
        }
    }
    zaehlerSpalten.insert(schluessel, spalte);
    return spalte;
}

void DatenbankKern::SchemaGeaendert() { zaehlerSpalten.clear(); }

// ---- Database -------------------------------------------------------------------

QString Database::Name() const
{
    Objektpruefung(m_k.get());
    return m_k->name;
}

bool Database::IstOffen() const { return m_k && m_k->v; }

void Database::Execute(const QString& jetSql, int optionen)
{
    Objektpruefung(m_k.get());
    DatenbankKern& k = *m_k;
    Verbindung& v = k.V();
    if (v.nurLesen)
        JetFehler(Fehler::Schreibgeschuetzt, QuelleDb);
    k.recordsAffected = 0;
    if (DdlAusfuehren(m_k, jetSql))
        return;

    auto it = v.befehle.find(jetSql);
    if (it == v.befehle.end()) {
        Verbindung::Befehl b;
        b.sqlite = Uebersetzt(jetSql);
        const QByteArray u = b.sqlite.toUtf8();
        const char* rest = u.constData();
        const char* ende = u.constData() + u.size();
        try {
            while (rest < ende) {
                sqlite3_stmt* s = nullptr;
                const char* weiter = nullptr;
                const int rc = sqlite3_prepare_v3(v.db, rest, int(ende - rest), SQLITE_PREPARE_PERSISTENT, &s, &weiter);
                if (rc != SQLITE_OK)
                    SqliteFehler(v.db, rc, Vorgang::Schreiben, QuelleDb, v.pfad);
                rest = weiter;
                if (s)
                    b.anweisungen.push_back(s);
            }
        } catch (...) {
            for (sqlite3_stmt* s : b.anweisungen)
                sqlite3_finalize(s);
            throw;
        }
        if (b.anweisungen.size() == 1 && sqlite3_stmt_readonly(b.anweisungen[0])
            && sqlite3_column_count(b.anweisungen[0]) > 0) {
            sqlite3_finalize(b.anweisungen[0]);
            throw Laufzeitfehler(3065, QStringLiteral("Auswahlabfragen können nicht ausgeführt werden."), QuelleDb);
        }
        if (v.befehle.size() >= MaxStatements) {
            for (auto& alt : v.befehle)
                for (sqlite3_stmt* s : alt.anweisungen)
                    sqlite3_finalize(s);
            v.befehle.clear();
        }
        it = v.befehle.insert(jetSql, std::move(b));
    }
    const std::vector<sqlite3_stmt*> anweisungen = it->anweisungen;

    // One statement is atomic by itself; several run in one savepoint, so that with
    // dbFailOnError the statement fails as a whole.
    const bool klammer = anweisungen.size() > 1;
    const bool eigeneTransaktion = klammer && sqlite3_get_autocommit(v.db);
    if (klammer)
        v.Ausfuehren(eigeneTransaktion ? "BEGIN IMMEDIATE" : "SAVEPOINT qx_ausfuehren", Vorgang::Schreiben);
    long anzahl = 0;
    try {
        for (sqlite3_stmt* s : anweisungen) {
            Anweisung a(s);
            int rc;
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            }
            if (rc != SQLITE_DONE)
                SqliteFehler(v.db, rc, Vorgang::Schreiben, QuelleDb, v.pfad);
            if (!sqlite3_stmt_readonly(s))
                anzahl += sqlite3_changes(v.db);
        }
        if (klammer)
            v.Ausfuehren(eigeneTransaktion ? "COMMIT" : "RELEASE qx_ausfuehren", Vorgang::Schreiben);
    } catch (...) {
        if (klammer) {
            if (eigeneTransaktion)
                sqlite3_exec(v.db, "ROLLBACK", nullptr, nullptr, nullptr);
            else
                sqlite3_exec(v.db, "ROLLBACK TO qx_ausfuehren; RELEASE qx_ausfuehren", nullptr, nullptr, nullptr);
        }
        throw;
    }
    (void)optionen;
    k.recordsAffected = anzahl;
}

void Database::SqliteAusfuehren(const QString& sqliteSql)
{
    Objektpruefung(m_k.get());
    Verbindung& v = m_k->V();
    if (v.nurLesen)
        JetFehler(Fehler::Schreibgeschuetzt, QuelleDb);
    // In a transaction or savepoint of its own: the statements hold or fail together, and a
    // refused commit leaves nothing open.
    const bool eigeneTransaktion = sqlite3_get_autocommit(v.db);
    v.Ausfuehren(eigeneTransaktion ? "BEGIN IMMEDIATE" : "SAVEPOINT qx_sqlite", Vorgang::Schreiben);
    try {
        const int rc = sqlite3_exec(v.db, sqliteSql.toUtf8().constData(), nullptr, nullptr, nullptr);
        m_k->SchemaGeaendert();
        if (rc != SQLITE_OK)
            SqliteFehler(v.db, rc, Vorgang::Schreiben, QuelleDb, v.pfad);
        v.Ausfuehren(eigeneTransaktion ? "COMMIT" : "RELEASE qx_sqlite", Vorgang::Schreiben);
    } catch (...) {
        sqlite3_exec(v.db, eigeneTransaktion ? "ROLLBACK" : "ROLLBACK TO qx_sqlite; RELEASE qx_sqlite", nullptr, nullptr, nullptr);
        throw;
    }
}

long Database::RecordsAffected() const
{
    Objektpruefung(m_k.get());
    return m_k->recordsAffected;
}

Recordsets Database::Recordsets() const
{
    Objektpruefung(m_k.get());
    Dao::Recordsets r;
    r.m_db = m_k;
    return r;
}

int Recordsets::Count() const
{
    Objektpruefung(m_db.get());
    return int(m_db->recordsets.size());
}

void Database::BeginTrans()
{
    Objektpruefung(m_k.get());
    Verbindung& v = m_k->V();
    if (m_k->transaktionen >= 5)
        JetFehler(3003, QuelleDb);
    if (m_k->transaktionen == 0)
        v.Ausfuehren("BEGIN IMMEDIATE", Vorgang::Schreiben);
    else
        v.Ausfuehren(QStringLiteral("SAVEPOINT qx_t%1").arg(m_k->transaktionen).toUtf8().constData(), Vorgang::Schreiben);
    ++m_k->transaktionen;
}

bool Database::TransaktionOffen() const { return m_k && m_k->transaktionen > 0; }

void Database::CommitTrans()
{
    Objektpruefung(m_k.get());
    Verbindung& v = m_k->V();
    if (m_k->transaktionen == 0)
        JetFehler(3034, QuelleDb);
    if (m_k->transaktionen == 1)
        v.Ausfuehren("COMMIT", Vorgang::Schreiben);
    else
        v.Ausfuehren(QStringLiteral("RELEASE qx_t%1").arg(m_k->transaktionen - 1).toUtf8().constData(), Vorgang::Schreiben);
    --m_k->transaktionen;
}

void Database::Rollback()
{
    Objektpruefung(m_k.get());
    Verbindung& v = m_k->V();
    if (m_k->transaktionen == 0)
        JetFehler(3034, QuelleDb);
    if (m_k->transaktionen == 1) {
        v.Ausfuehren("ROLLBACK", Vorgang::Schreiben);
    } else {
        const QByteArray n = QByteArray::number(m_k->transaktionen - 1);
        v.Ausfuehren(("ROLLBACK TO qx_t" + n).constData(), Vorgang::Schreiben);
        v.Ausfuehren(("RELEASE qx_t" + n).constData(), Vorgang::Schreiben);
    }
    --m_k->transaktionen;
    m_k->SchemaGeaendert();
}

void Database::Close()
{
    Objektpruefung(m_k.get());
    m_k->Schliessen();
}

void Database::TemporaereTabellen(const QStringList& namen)
{
    Objektpruefung(m_k.get());
    m_k->temporaer.clear();
    for (const QString& n : namen)
        m_k->temporaer.insert(Faltung(n));
}

// ---- Engine ---------------------------------------------------------------------

Database DBEngine::OpenDatabase(const QString& pfad, bool exklusiv, bool nurLesen) const
{
    auto k = std::make_shared<DatenbankKern>();
    k->v = VerbindungOeffnen(pfad, exklusiv, nurLesen);
    k->name = pfad;
    return Database(std::move(k));
}

Database DBEngine::CreateDatabase(const QString& pfad) const
{
    const QFileInfo info(pfad);
    if (info.exists())
        JetFehler(Fehler::DatenbankVorhanden, QuelleEngine);
    if (!info.absoluteDir().exists())
        JetFehler(3044, QuelleEngine, pfad);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(info.absoluteFilePath()).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        Verbindung v;
        v.db = db;
        SqliteFehler(db, rc, Vorgang::Oeffnen, QuelleEngine, pfad);
    }
    // Writes the file's header at once, so that it is a database from the start.
    const int r = sqlite3_exec(db, "PRAGMA application_id=1364481604", nullptr, nullptr, nullptr);
    const long nummer = r == SQLITE_OK ? 0 : Schreibfehlernummer(db, r);
    sqlite3_close_v2(db);
    if (nummer) {
        QFile::remove(info.absoluteFilePath());
        JetFehler(nummer, QuelleEngine);
    }
    return OpenDatabase(pfad);
}

void DBEngine::Idle()
{
    QMultiHash<QString, std::shared_ptr<Verbindung>> weg;
    {
        std::lock_guard<std::mutex> sperre(g_freiSperre);
        weg.swap(FreieVerbindungen());
    }
}

void DBEngine::JournalmodusFestlegen(Journalmodus modus) { g_journal = modus; }

void OhneSpeicherabbildung() { g_abbilden = false; }

void SeitencacheBegrenzen(int kilobyte) { g_seitencache = kilobyte; }

Journalmodus DBEngine::JournalmodusFuerPfad(const QString& pfad)
{
    if (g_journal != Journalmodus::Automatisch)
        return g_journal;
    struct statfs fs {};
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (::statfs(QFile::encodeName(ordner).constData(), &fs) != 0)
        return Journalmodus::Wal;
    // WAL needs shared memory that network file systems do not give between machines.
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969UL:       // NFS
    case 0x517BUL:       // SMB
    case 0xFF534D42UL:   // CIFS
    case 0xFE534D42UL:   // SMB2
    case 0x65735546UL:   // FUSE (sshfs and the like)
    case 0x01021997UL:   // 9P
    case 0x5346414FUL:   // AFS
    case 0x00C36400UL:   // Ceph
        return Journalmodus::Delete;
    default:
        return Journalmodus::Wal;
    }
}

void DBEngine::WartezeitFestlegen(int millisekunden) { g_wartezeit = millisekunden; }

}
