#include "DaoIntern.h"

#include <atomic>

namespace Dao {

namespace {
const QString QuelleStapel = QStringLiteral("DAO.Recordset");

// The rows of one Einfuegen, read by the statement through the connection's virtual table.
struct Tabelle : sqlite3_vtab {
    Stapeleinfuegung::Kern* k;
};
struct Zeiger : sqlite3_vtab_cursor {
    long zeile = 0;
};
}

struct Stapeleinfuegung::Kern {
    std::shared_ptr<DatenbankKern> db;
    QString tabelle;
    QByteArray modul, spalten;       // the virtual table's name, its column list
    std::vector<int> typ;
    sqlite3_stmt* s = nullptr;
    long n = 0;                      // rows of the Einfuegen under way
    const Werte* werte = nullptr;
    std::exception_ptr fehler;       // raised by werte, handed on after the statement

    static int Spalte(sqlite3_vtab_cursor* z, sqlite3_context* c, int spalte);
};

namespace {
int Verbinden(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** tab, char**)
{
    auto* k = static_cast<Stapeleinfuegung::Kern*>(aux);
    const int rc = sqlite3_declare_vtab(db, ("CREATE TABLE x(" + k->spalten + ")").constData());
    if (rc != SQLITE_OK)
        return rc;
    auto* t = new Tabelle{};
    t->k = k;
    *tab = t;
    return SQLITE_OK;
}
int Trennen(sqlite3_vtab* tab)
{
    delete static_cast<Tabelle*>(tab);
    return SQLITE_OK;
}
int Planen(sqlite3_vtab*, sqlite3_index_info* info)
{
    info->estimatedCost = 1e6;
    return SQLITE_OK;
}
int Oeffnen(sqlite3_vtab*, sqlite3_vtab_cursor** z)
{
    *z = new Zeiger{};
    return SQLITE_OK;
}
int Schliessen(sqlite3_vtab_cursor* z)
{
    delete static_cast<Zeiger*>(z);
    return SQLITE_OK;
}
int Filtern(sqlite3_vtab_cursor* z, int, const char*, int, sqlite3_value**)
{
    static_cast<Zeiger*>(z)->zeile = 0;
    return SQLITE_OK;
}
int Weiter(sqlite3_vtab_cursor* z)
{
    ++static_cast<Zeiger*>(z)->zeile;
    return SQLITE_OK;
}
int AmEnde(sqlite3_vtab_cursor* z)
{
    return static_cast<Zeiger*>(z)->zeile >= static_cast<Tabelle*>(z->pVtab)->k->n;
}
int Zeilennummer(sqlite3_vtab_cursor* z, sqlite_int64* nr)
{
    *nr = static_cast<Zeiger*>(z)->zeile;
    return SQLITE_OK;
}
}

int Stapeleinfuegung::Kern::Spalte(sqlite3_vtab_cursor* z, sqlite3_context* c, int spalte)
{
    Kern& k = *static_cast<Tabelle*>(z->pVtab)->k;
    try {
        Wert w(c, k.typ[size_t(spalte)]);
        (*k.werte)(static_cast<Zeiger*>(z)->zeile, spalte, w);
    } catch (...) {
        k.fehler = std::current_exception();
        sqlite3_result_error(c, "value", -1);
        return SQLITE_ERROR;
    }
    return SQLITE_OK;
}

void Stapeleinfuegung::Wert::Setzen(const Variant& wert)
{
    struct Ergebnis {
        sqlite3_context* c;
        void Null() { sqlite3_result_null(c); }
        void Ganz(qint64 i) { sqlite3_result_int64(c, i); }
        void Zahl(double d) { sqlite3_result_double(c, d); }
        void Text(const QByteArray& u) { sqlite3_result_text(c, u.constData(), int(u.size()), SQLITE_TRANSIENT); }
    };
    AlsSqliteWert(Normalisieren(wert, m_typ), Ergebnis{static_cast<sqlite3_context*>(m_kontext)});
}

void Stapeleinfuegung::Wert::SetzenUtf8(QByteArrayView utf8)
{
    if (m_typ != dbText && m_typ != dbMemo) {
        Setzen(Variant(QString::fromUtf8(utf8)));
        return;
    }
    sqlite3_result_text(static_cast<sqlite3_context*>(m_kontext), utf8.data() ? utf8.data() : "", int(utf8.size()),
                        SQLITE_STATIC);
}

Stapeleinfuegung::Stapeleinfuegung(const Database& db, const QString& tabelle, const QStringList& spalten)
    : m_k(std::make_unique<Kern>())
{
    if (!db.m_k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
    Kern& k = *m_k;
    k.db = db.m_k;
    k.tabelle = tabelle;
    static std::atomic<int> laufend{0};
    k.modul = "qx_stapel_" + QByteArray::number(++laufend);
    QStringList namen, quelle;
    for (int i = 0; i < spalten.size(); ++i) {
        namen << Bezeichner(spalten[i]);
        quelle << QStringLiteral("s%1").arg(i);
    }
    k.spalten = quelle.join(u',').toUtf8();
    // One module for every instance: the engine may let a table of it go after the module.
    static const sqlite3_module modul = [] {
        sqlite3_module m{};
        m.iVersion = 1;
        m.xConnect = Verbinden;   // no xCreate: the table exists by the module's name alone
        m.xBestIndex = Planen;
        m.xDisconnect = Trennen;
        m.xDestroy = Trennen;
        m.xOpen = Oeffnen;
        m.xClose = Schliessen;
        m.xFilter = Filtern;
        m.xNext = Weiter;
        m.xEof = AmEnde;
        m.xColumn = Kern::Spalte;
        m.xRowid = Zeilennummer;
        return m;
    }();
    sqlite3* c = k.db->Db();
    int rc = sqlite3_create_module_v2(c, k.modul.constData(), &modul, &k, nullptr);
    if (rc != SQLITE_OK)
        SqliteFehler(c, rc, Vorgang::Schreiben, QuelleStapel, k.db->V().pfad, tabelle);
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                               .arg(Bezeichner(tabelle), namen.join(u','), quelle.join(u','), QString::fromUtf8(k.modul))
                               .toUtf8();
    rc = sqlite3_prepare_v3(c, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &k.s, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(k.s);
        k.s = nullptr;
        sqlite3_create_module_v2(c, k.modul.constData(), nullptr, nullptr, nullptr);
        SqliteFehler(c, rc, Vorgang::Schreiben, QuelleStapel, k.db->V().pfad, tabelle);
    }
    // The kinds as a recordset on the table reads them.
    const QByteArray lesen = QStringLiteral("SELECT %1 FROM %2").arg(namen.join(u','), Bezeichner(tabelle)).toUtf8();
    sqlite3_stmt* l = nullptr;
    if (sqlite3_prepare_v2(c, lesen.constData(), int(lesen.size()), &l, nullptr) == SQLITE_OK)
        for (int i = 0; i < spalten.size(); ++i) {
            const char* deklariert = sqlite3_column_decltype(l, i);
            k.typ.push_back(TypAusDeklaration(deklariert ? QString::fromUtf8(deklariert) : QString()).typ);
        }
    sqlite3_finalize(l);
    k.typ.resize(size_t(spalten.size()), 0);
}

Stapeleinfuegung::~Stapeleinfuegung()
{
    sqlite3_finalize(m_k->s);
    if (m_k->db && m_k->db->v)
        sqlite3_create_module_v2(m_k->db->Db(), m_k->modul.constData(), nullptr, nullptr, nullptr);
}

long Stapeleinfuegung::Einfuegen(long n, const Werte& werte)
{
    Kern& k = *m_k;
    if (n <= 0)
        return 0;
    k.n = n;
    k.werte = &werte;
    k.fehler = nullptr;
    const int rc = sqlite3_step(k.s);
    sqlite3_reset(k.s);
    k.werte = nullptr;
    k.n = 0;
    if (k.fehler)
        std::rethrow_exception(k.fehler);
    if (rc != SQLITE_DONE)
        SqliteFehler(k.db->Db(), rc, Vorgang::Schreiben, QuelleStapel, k.db->V().pfad, k.tabelle);
    return long(sqlite3_changes(k.db->Db()));
}

}
