// Reading a query's rows straight from its statement, for read-only loops over many rows.
#include "DaoIntern.h"

namespace Dao {

namespace {
const QString QuelleRs = QStringLiteral("DAO.Recordset");
}

// A statement's column kinds and name tables, taken over by its next reader while SQLite
// has not prepared it anew.
struct Leserkopf {
    int vorbereitet = 0;
    std::vector<int> typen;
    Namentafel namen;
};

struct ZeilenleserKern {
    std::shared_ptr<DatenbankKern> db;
    std::shared_ptr<Verbindung> v;   // kept until the statement is given back
    QByteArray sql;
    sqlite3_stmt* s = nullptr;
    bool zeile = false;
    std::shared_ptr<const Leserkopf> kopf;   // the statement's columns, shared with its next reader

    ~ZeilenleserKern() { Beenden(); }

    void Beenden()
    {
        zeile = false;
        if (s)
            v->Zurueckgeben(sql, s);
        s = nullptr;
        v.reset();
    }

    void Schritt()
    {
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            zeile = true;
            return;
        }
        sqlite3* verbindung = v->db;
        const QString pfad = v->pfad;
        Beenden();   // the read lock goes with the last row
        if (rc != SQLITE_DONE)
            SqliteFehler(verbindung, rc, Vorgang::Lesen, QuelleRs, pfad);
    }

    void ZeilePruefen() const
    {
        if (!zeile)
            JetFehler(Fehler::KeinAktuellerDatensatz, QuelleRs);
    }

    void NummerPruefen(int i) const
    {
        if (i < 0 || i >= int(kopf->typen.size()))
            JetFehler(Fehler::NichtInAuflistung, QuelleRs);
    }
};

Zeilenleser::Zeilenleser(const Database& db, const QString& sql)
{
    if (!db.m_k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
    auto k = std::make_shared<ZeilenleserKern>();
    Verbindung& v = db.m_k->V();
    k->db = db.m_k;
    k->v = db.m_k->v;
    k->sql = Uebersetzt(sql).toUtf8();
    k->s = v.Ausleihen(k->sql, Vorgang::Lesen);
    if (!sqlite3_stmt_readonly(k->s)) {
        k->Beenden();
        JetFehler(Fehler::UngueltigeOperation, QuelleRs);
    }
    const int vorbereitet = sqlite3_stmt_status(k->s, SQLITE_STMTSTATUS_REPREPARE, 0);
    std::shared_ptr<Leserkopf>& kopf = v.umfaenge[k->s].leserkopf;
    if (!kopf || kopf->vorbereitet != vorbereitet) {
        auto neu = std::make_shared<Leserkopf>();
        neu->vorbereitet = vorbereitet;
        const int n = sqlite3_column_count(k->s);
        neu->typen.resize(size_t(n));
        for (int c = 0; c < n; ++c) {
            const QString name = QString::fromUtf8(sqlite3_column_name(k->s, c));
            const char* decl = sqlite3_column_decltype(k->s, c);
            neu->typen[size_t(c)] = TypAusDeklaration(decl ? QString::fromUtf8(decl) : QString()).typ;
            const char* t = sqlite3_column_table_name(k->s, c);
            neu->namen.Eintragen(name, t ? QString::fromUtf8(t) : QString(), c);
        }
        kopf = std::move(neu);
    }
    k->kopf = kopf;
    k->Schritt();
    m_k = std::move(k);
}

bool Zeilenleser::Eof() const { return !m_k || !m_k->zeile; }

void Zeilenleser::MoveNext()
{
    if (!m_k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
    m_k->ZeilePruefen();
    m_k->Schritt();
}

int Zeilenleser::Feldnummer(const QString& name) const
{
    if (!m_k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
    const int c = m_k->kopf->namen.Finden(name);
    if (c < 0)
        JetFehler(Fehler::NichtInAuflistung, QuelleRs);
    return c;
}

Variant Zeilenleser::Wert(int feldnummer) const
{
    if (!m_k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
    const ZeilenleserKern& k = *m_k;
    k.NummerPruefen(feldnummer);
    k.ZeilePruefen();
    sqlite3_value* v = sqlite3_column_value(k.s, feldnummer);
    const int art = sqlite3_value_type(v);
    const int typ = k.kopf->typen[size_t(feldnummer)];
    switch (art) {
    case SQLITE_INTEGER: return Umwandeln(art, sqlite3_value_int64(v), 0, nullptr, 0, typ);
    case SQLITE_FLOAT: return Umwandeln(art, 0, sqlite3_value_double(v), nullptr, 0, typ);
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const char* p = art == SQLITE_TEXT ? reinterpret_cast<const char*>(sqlite3_value_text(v))
                                           : static_cast<const char*>(sqlite3_value_blob(v));
        return Umwandeln(art, 0, 0, p, sqlite3_value_bytes(v), typ);
    }
    default: return Variant::Null();
    }
}

bool Zeilenleser::Utf8(int feldnummer, QByteArrayView& text) const
{
    if (!m_k || feldnummer < 0 || feldnummer >= int(m_k->kopf->typen.size()) || !m_k->zeile)
        return false;
    sqlite3_value* v = sqlite3_column_value(m_k->s, feldnummer);
    const int art = sqlite3_value_type(v);
    if (art == SQLITE_NULL) {
        text = {};
        return true;
    }
    const int typ = m_k->kopf->typen[size_t(feldnummer)];
    if (art != SQLITE_TEXT || !(typ == 0 || IstTextTyp(typ) || typ == dbLongBinary))
        return false;
    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    text = QByteArrayView(p, sqlite3_value_bytes(v));
    return true;
}

QString Zeilenleser::Text(int feldnummer) const
{
    QByteArrayView t;
    if (Utf8(feldnummer, t))
        return t.isNull() ? QString() : QString::fromUtf8(t);
    const Variant w = Wert(feldnummer);
    return w.IstNull() ? QString() : w.ToString();
}

namespace {
// A value's number as Zahl and Zahlen give it, for a column of Jet kind typ.
inline bool ZahlDesWerts(sqlite3_value* v, int typ, double& wert)
{
    const int art = sqlite3_value_type(v);
    if (art == SQLITE_INTEGER) {
        const qint64 i = sqlite3_value_int64(v);
        if (typ == dbBoolean || typ == dbDate || (typ == dbLong && i >= INT32_MIN && i <= INT32_MAX)
            || (typ == dbInteger && i >= -32768 && i <= 32767)) {
            wert = double(i);
            return true;
        }
        return false;
    }
    if (art == SQLITE_FLOAT && typ == dbDate) {
        wert = sqlite3_value_double(v);
        return true;
    }
    return false;
}
}  // namespace

bool Zeilenleser::Zahl(int feldnummer, int typ, double& wert) const
{
    if (!m_k || !m_k->zeile || feldnummer < 0 || feldnummer >= int(m_k->kopf->typen.size()) || m_k->kopf->typen[size_t(feldnummer)] != typ)
        return false;
    // One look at the column's value: each column call of its own costs as much again.
    return ZahlDesWerts(sqlite3_column_value(m_k->s, feldnummer), typ, wert);
}

bool Zeilenleser::Zahlen(std::span<const std::pair<int, int>> spalten, double* werte) const
{
    if (!m_k || !m_k->zeile)
        return false;
    const int* const typen = m_k->kopf->typen.data();
    const unsigned anzahl = unsigned(m_k->kopf->typen.size());
    sqlite3_stmt* const s = m_k->s;
    for (const auto& [feldnummer, typ] : spalten)
        if (unsigned(feldnummer) >= anzahl || typen[feldnummer] != typ || !ZahlDesWerts(sqlite3_column_value(s, feldnummer), typ, *werte++))
            return false;
    return true;
}

int Zeilenleser::Spaltentyp(int feldnummer) const
{
    if (!m_k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
    m_k->NummerPruefen(feldnummer);
    return m_k->kopf->typen[size_t(feldnummer)];
}

std::shared_ptr<const void> Zeilenleser::Spaltenkopf() const { return m_k ? m_k->kopf : nullptr; }

void Zeilenleser::Close()
{
    if (m_k)
        m_k->Beenden();
}

}  // namespace Dao
