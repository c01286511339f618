#include "DaoIntern.h"

namespace Dao {

namespace {
const QString QuelleEinfuegung = QStringLiteral("DAO.Recordset");
}

struct Einfuegung::Kern {
    std::shared_ptr<DatenbankKern> db;
    QString tabelle;
    sqlite3_stmt* s = nullptr;
    std::vector<int> typ;

    ~Kern() { sqlite3_finalize(s); }
};

Einfuegung::Einfuegung(const Database& db, const QString& tabelle, const QStringList& spalten)
    : m_k(std::make_unique<Kern>())
{
    if (!db.m_k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
    m_k->db = db.m_k;
    m_k->tabelle = tabelle;
    QStringList namen, stellen;
    for (int i = 0; i < spalten.size(); ++i) {
        namen << Bezeichner(spalten[i]);
        stellen << QStringLiteral("?%1").arg(i + 1);
    }
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(Bezeichner(tabelle), namen.join(u','), stellen.join(u','))
                               .toUtf8();
    sqlite3* c = m_k->db->Db();
    const int rc = sqlite3_prepare_v2(c, sql.constData(), int(sql.size()), &m_k->s, nullptr);
    if (rc != SQLITE_OK)
        SqliteFehler(c, rc, Vorgang::Schreiben, QuelleEinfuegung, m_k->db->V().pfad, tabelle);
    // The kinds as a recordset on the table reads them.
    const QByteArray lesen = QStringLiteral("SELECT %1 FROM %2").arg(namen.join(u','), Bezeichner(tabelle)).toUtf8();
    sqlite3_stmt* l = nullptr;
    if (sqlite3_prepare_v2(c, lesen.constData(), int(lesen.size()), &l, nullptr) == SQLITE_OK)
        for (int i = 0; i < spalten.size(); ++i) {
            const char* deklariert = sqlite3_column_decltype(l, i);
            m_k->typ.push_back(TypAusDeklaration(deklariert ? QString::fromUtf8(deklariert) : QString()).typ);
        }
    sqlite3_finalize(l);
    m_k->typ.resize(size_t(spalten.size()), 0);
}

Einfuegung::~Einfuegung() = default;

void Einfuegung::Setzen(int spalte, const Variant& wert)
{
    Binden(m_k->s, spalte + 1, Normalisieren(wert, m_k->typ[size_t(spalte)]));
}

void Einfuegung::SetzenUtf8(int spalte, QByteArrayView utf8)
{
    const int typ = m_k->typ[size_t(spalte)];
    if (typ != dbText && typ != dbMemo) {
        Setzen(spalte, Variant(QString::fromUtf8(utf8)));
        return;
    }
    const int rc = sqlite3_bind_text(m_k->s, spalte + 1, utf8.data() ? utf8.data() : "", int(utf8.size()), SQLITE_STATIC);
    if (rc != SQLITE_OK)
        SqliteFehler(m_k->db->Db(), rc, Vorgang::Schreiben, QuelleEinfuegung, m_k->db->V().pfad, m_k->tabelle);
}

void Einfuegung::Einfuegen()
{
    // Every column is bound again for the next row, so the bindings are not cleared.
    const int rc = sqlite3_step(m_k->s);
    sqlite3_reset(m_k->s);
    if (rc != SQLITE_DONE)
        SqliteFehler(m_k->db->Db(), rc, Vorgang::Schreiben, QuelleEinfuegung, m_k->db->V().pfad, m_k->tabelle);
}

}
