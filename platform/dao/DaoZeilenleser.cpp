// Reading a query's rows straight from its statement, for read-only loops over many rows.
#include "DaoIntern.h"

#include <algorithm>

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

// Rows read ahead: each value as SQLite gave it, the texts' bytes one after the other.
struct Zeilenvorrat {
    struct Wert {
        int art = SQLITE_NULL;
        int laenge = 0;
        qint64 i = 0;
        double d = 0;
        qsizetype stelle = 0;   // of a text's or blob's bytes
    };
    std::size_t spalten = 0;
    std::vector<Wert> werte;   // row after row
    QByteArray bytes;
    const char* Bytes(const Wert& w) const { return bytes.constData() + w.stelle; }
};

struct ZeilenleserKern {
    std::shared_ptr<DatenbankKern> db;
    std::shared_ptr<Verbindung> v;   // kept until the statement is given back
    QByteArray sql;
    sqlite3_stmt* s = nullptr;
    bool zeile = false;
    std::shared_ptr<const Leserkopf> kopf;   // the statement's columns, shared with its next reader
    // Kept rows, once read ahead: the reader is at row nr of them and ends before row ende.
    std::shared_ptr<const Zeilenvorrat> vorrat;
    std::size_t nr = 0, ende = 0, basis = 0;

    ~ZeilenleserKern() { Beenden(); }

    const Zeilenvorrat::Wert& Gemerkt(int spalte) const { return vorrat->werte[nr * vorrat->spalten + std::size_t(spalte)]; }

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
        if (vorrat) {
            zeile = ++nr < ende;
            return;
        }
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
    const int typ = k.kopf->typen[size_t(feldnummer)];
    if (k.vorrat) {
        const Zeilenvorrat::Wert& g = k.Gemerkt(feldnummer);
        switch (g.art) {
        case SQLITE_INTEGER: return Umwandeln(g.art, g.i, 0, nullptr, 0, typ);
        case SQLITE_FLOAT: return Umwandeln(g.art, 0, g.d, nullptr, 0, typ);
        case SQLITE_TEXT:
        case SQLITE_BLOB: return Umwandeln(g.art, 0, 0, k.vorrat->Bytes(g), g.laenge, typ);
        default: return Variant::Null();
        }
    }
    sqlite3_value* v = sqlite3_column_value(k.s, feldnummer);
    const int art = sqlite3_value_type(v);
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
    const Zeilenvorrat::Wert* g = m_k->vorrat ? &m_k->Gemerkt(feldnummer) : nullptr;
    sqlite3_value* v = g ? nullptr : sqlite3_column_value(m_k->s, feldnummer);
    const int art = g ? g->art : sqlite3_value_type(v);
    if (art == SQLITE_NULL) {
        text = {};
        return true;
    }
    const int typ = m_k->kopf->typen[size_t(feldnummer)];
    if (art != SQLITE_TEXT || !(typ == 0 || IstTextTyp(typ) || typ == dbLongBinary))
        return false;
    if (g)
        text = QByteArrayView(m_k->vorrat->Bytes(*g), g->laenge);
    else
        text = QByteArrayView(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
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
// A value's number as Zahl and Zahlen give it, for a column of Jet kind typ; v is asked
// for its integer or fraction only once its kind art says which.
template <typename Ganz, typename Bruch>
inline bool ZahlDesWerts(int art, Ganz ganz, Bruch bruch, int typ, double& wert)
{
    if (art == SQLITE_INTEGER) {
        const qint64 i = ganz();
        if (typ == dbBoolean || typ == dbDate || (typ == dbLong && i >= INT32_MIN && i <= INT32_MAX)
            || (typ == dbInteger && i >= -32768 && i <= 32767)) {
            wert = double(i);
            return true;
        }
        return false;
    }
    if (art == SQLITE_FLOAT && typ == dbDate) {
        wert = bruch();
        return true;
    }
    return false;
}

inline bool ZahlDesWerts(sqlite3_value* v, int typ, double& wert)
{
    return ZahlDesWerts(
        sqlite3_value_type(v), [v] { return sqlite3_value_int64(v); }, [v] { return sqlite3_value_double(v); }, typ, wert);
}

inline bool ZahlDesWerts(const Zeilenvorrat::Wert& g, int typ, double& wert)
{
    return ZahlDesWerts(g.art, [&g] { return g.i; }, [&g] { return g.d; }, typ, wert);
}
}  // namespace

bool Zeilenleser::Zahl(int feldnummer, int typ, double& wert) const
{
    if (!m_k || !m_k->zeile || feldnummer < 0 || feldnummer >= int(m_k->kopf->typen.size()) || m_k->kopf->typen[size_t(feldnummer)] != typ)
        return false;
    // One look at the column's value: each column call of its own costs as much again.
    if (m_k->vorrat)
        return ZahlDesWerts(m_k->Gemerkt(feldnummer), typ, wert);
    return ZahlDesWerts(sqlite3_column_value(m_k->s, feldnummer), typ, wert);
}

bool Zeilenleser::Zahlen(std::span<const std::pair<int, int>> spalten, double* werte) const
{
    if (!m_k || !m_k->zeile)
        return false;
    const int* const typen = m_k->kopf->typen.data();
    const unsigned anzahl = unsigned(m_k->kopf->typen.size());
    if (m_k->vorrat) {
        const Zeilenvorrat::Wert* const zeile = &m_k->Gemerkt(0);
        for (const auto& [feldnummer, typ] : spalten)
            if (unsigned(feldnummer) >= anzahl || typen[feldnummer] != typ || !ZahlDesWerts(zeile[feldnummer], typ, *werte++))
                return false;
        return true;
    }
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

Zeilenleser Zeilenleser::Voraus(int n)
{
    if (!m_k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
    ZeilenleserKern& k = *m_k;
    const std::size_t hoechstens = std::size_t(std::max(n, 0));
    auto t = std::make_shared<ZeilenleserKern>();
    t->kopf = k.kopf;
    if (k.vorrat) {
        // Kept rows already: a stretch of them is handed on.
        const std::size_t m = k.zeile ? std::min(hoechstens, k.ende - k.nr) : 0;
        t->vorrat = k.vorrat;
        t->nr = t->basis = k.nr;
        t->ende = k.nr + m;
        k.nr += m;
        k.zeile = k.nr < k.ende;
    } else {
        auto vorrat = std::make_shared<Zeilenvorrat>();
        vorrat->spalten = k.kopf->typen.size();
        const int spalten = int(vorrat->spalten);
        vorrat->werte.reserve(hoechstens * vorrat->spalten);
        std::size_t zeilen = 0;
        for (; k.zeile && zeilen < hoechstens; ++zeilen) {
            vorrat->werte.resize(vorrat->werte.size() + vorrat->spalten);
            Zeilenvorrat::Wert* const zeile = vorrat->werte.data() + zeilen * vorrat->spalten;
            for (int c = 0; c < spalten; ++c) {
                sqlite3_value* v = sqlite3_column_value(k.s, c);
                Zeilenvorrat::Wert& g = zeile[c];
                g.art = sqlite3_value_type(v);
                switch (g.art) {
                case SQLITE_INTEGER: g.i = sqlite3_value_int64(v); break;
                case SQLITE_FLOAT: g.d = sqlite3_value_double(v); break;
                case SQLITE_TEXT:
                case SQLITE_BLOB: {
                    const char* p = g.art == SQLITE_TEXT ? reinterpret_cast<const char*>(sqlite3_value_text(v))
                                                         : static_cast<const char*>(sqlite3_value_blob(v));
                    g.laenge = sqlite3_value_bytes(v);
                    g.stelle = vorrat->bytes.size();
                    // Ended by a zero as SQLite ends its texts, which carry theirs.
                    if (g.art == SQLITE_TEXT)
                        vorrat->bytes.append(p, g.laenge + 1);
                    else {
                        vorrat->bytes.append(p, g.laenge);
                        vorrat->bytes.append('\0');
                    }
                    break;
                }
                default: break;
                }
            }
            k.Schritt();   // gives the statement back after the last row
        }
        if (vorrat->bytes.isEmpty())
            vorrat->bytes.append('\0');   // an empty text's bytes are never null
        t->vorrat = std::move(vorrat);
        t->ende = zeilen;
    }
    t->zeile = t->nr < t->ende;
    Zeilenleser z;
    z.m_k = std::move(t);
    return z;
}

Zeilenleser Zeilenleser::Stueck(int von, int bis) const
{
    if (!m_k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
    if (!m_k->vorrat)
        JetFehler(Fehler::UngueltigeOperation, QuelleRs);
    const std::size_t n = m_k->ende - m_k->basis;
    const std::size_t a = std::min<std::size_t>(std::size_t(std::max(von, 0)), n);
    const std::size_t b = std::clamp<std::size_t>(std::size_t(std::max(bis, 0)), a, n);
    auto k = std::make_shared<ZeilenleserKern>();
    k->kopf = m_k->kopf;
    k->vorrat = m_k->vorrat;
    k->nr = m_k->basis + a;
    k->ende = m_k->basis + b;
    k->basis = k->nr;
    k->zeile = k->nr < k->ende;
    Zeilenleser z;
    z.m_k = std::move(k);
    return z;
}

}  // namespace Dao
