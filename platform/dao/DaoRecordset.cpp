// Recordsets and their fields. Every recordset reads its rows when it is opened and
// holds them compactly; an updatable one also holds each row's key (rowid) and
// writes edits, new rows and deletions through it.
#include "DaoIntern.h"
#include <QRegularExpression>
#include <algorithm>

namespace Dao {

namespace {
const QString QuelleRs = QStringLiteral("DAO.Recordset");
const QString QuelleFeld = QStringLiteral("DAO.Field");

void Objektpruefung(const void* k)
{
    if (!k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
}

struct Spalte {
    QString name;
    int typ = 0;
    int groesse = 0;
    QString tabelle, feld;
    bool zaehler = false;
};

// One value of a row: a number, or a slice of the recordset's text store.
struct Zelle {
    union {
        qint64 i;
        double d;
        struct {
            quint32 anfang, laenge;
        } t;
    };
    quint8 art;
};

bool IstWort(QChar c) { return c.isLetterOrNumber() || c == '_'; }

// The words of an SQLite text outside literals and quoted names, upper case.
QStringList Woerter(const QString& sql)
{
    QStringList w;
    for (int i = 0; i < sql.size();) {
        const QChar c = sql[i];
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const QChar zu = c == '[' ? QChar(']') : c;
            int j = i + 1;
            while (j < sql.size()) {
                if (sql[j] == zu) {
                    if (zu != ']' && j + 1 < sql.size() && sql[j + 1] == zu) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j + 1;
        } else if (IstWort(c)) {
            int j = i;
            while (j < sql.size() && IstWort(sql[j]))
                ++j;
            w << sql.mid(i, j - i).toUpper();
            i = j;
        } else {
            ++i;
        }
    }
    return w;
}

// The query with the row key as first column, or empty when it cannot be a query on
// one table's rows.
QString MitSchluessel(const QString& sql)
{
    const QStringList w = Woerter(sql);
    if (w.isEmpty() || w[0] != QLatin1String("SELECT"))
        return {};
    static const QStringList gegen = {"GROUP", "UNION", "DISTINCT", "HAVING", "EXCEPT", "INTERSECT", "JOIN", "OVER",
                                      "WINDOW", "WITH"};
    for (const QString& x : w)
        if (gegen.contains(x))
            return {};
    const int i = sql.indexOf(QLatin1String("select"), 0, Qt::CaseInsensitive);
    return sql.left(i + 6) + QStringLiteral(" rowid AS qx_schluessel,") + sql.mid(i + 6);
}
}

// A statement's columns as the recordsets it opens see them, and their name table once
// a lookup by name has made it.
struct Spaltenkopf {
    int versatz = 0;
    int vorbereitet = 0;   // SQLite's count of preparing the statement anew
    std::vector<Spalte> spalten;
    Namentafel namen;
};

struct RecordsetKern {
    std::shared_ptr<DatenbankKern> db;
    QString sql;
    int typ = dbOpenDynaset;
    bool vorwaerts = false, aktualisierbar = false, nurAnfuegen = false;
    QString tabelle;
    std::vector<Spalte> spalten;
    std::shared_ptr<Spaltenkopf> kopf;   // what spalten were taken from
    Namentafel namen;
    std::vector<std::shared_ptr<FeldKern>> felder;

    std::vector<Zelle> zellen;
    std::vector<qint64> schluessel;
    std::vector<quint8> geloescht;
    QByteArray texte;
    int zeilen = 0, geloeschtAnzahl = 0;
    int pos = 0;
    bool offen = true;
    bool zaehlerBekannt = false;

    int editMode = dbEditNone;
    std::vector<Variant> puffer;
    std::vector<char> geaendert;
    qint64 reserviert = 0;
    int posVorher = 0;
    qint64 lastModified = 0;
    QHash<QByteArray, sqlite3_stmt*> anweisungen;   // insert/update/delete of this table

    ~RecordsetKern() { Schliessen(); }

    void Pruefen() const
    {
        if (!offen)
            JetFehler(Fehler::ObjektUngueltig, QuelleRs);
    }
    int Spalten() const { return int(spalten.size()); }

    void Schliessen()
    {
        if (!offen)
            return;
        offen = false;
        editMode = dbEditNone;
        for (sqlite3_stmt* s : anweisungen)
            sqlite3_finalize(s);
        anweisungen.clear();
        for (auto& f : felder)
            if (f)
                f->rs = nullptr;
        if (db) {
            auto& liste = db->recordsets;
            liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
        }
        db.reset();
        std::vector<Zelle>().swap(zellen);
        std::vector<qint64>().swap(schluessel);
        std::vector<quint8>().swap(geloescht);
        texte = QByteArray();
        zeilen = 0;
    }

    Zelle ZelleAus(const Variant& w)
    {
        Zelle z{};
        switch (w.Typ()) {
        case VarTyp::Empty:
        case VarTyp::Null: z.art = SQLITE_NULL; break;
        case VarTyp::Boolean: z.art = SQLITE_INTEGER; z.i = w.RohBool() ? -1 : 0; break;
        case VarTyp::Integer:
        case VarTyp::Long:
        case VarTyp::Byte: z.art = SQLITE_INTEGER; z.i = w.RohGanz(); break;
        case VarTyp::String: {
            const QByteArray u = w.RohText().toUtf8();
            z.art = SQLITE_TEXT;
            z.t.anfang = quint32(texte.size());
            z.t.laenge = quint32(u.size());
            texte.append(u);
            break;
        }
        default: z.art = SQLITE_FLOAT; z.d = w.RohDouble(); break;
        }
        return z;
    }

    Variant ZellenWert(const Zelle& z, int typ) const
    {
        if (z.art == SQLITE_TEXT || z.art == SQLITE_BLOB)
            return Umwandeln(z.art, 0, 0, texte.constData() + z.t.anfang, int(z.t.laenge), typ);
        return Umwandeln(z.art, z.art == SQLITE_INTEGER ? z.i : 0, z.art == SQLITE_FLOAT ? z.d : 0, nullptr, 0, typ);
    }

    void ZeilenLesen(sqlite3_stmt* s, int versatz)
    {
        const int n = Spalten();
        Verbindung::Umfang& umfang = db->V().umfaenge[s];
        zellen.reserve(umfang.zellen);
        texte.reserve(umfang.texte);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            if (versatz)
                schluessel.push_back(sqlite3_column_int64(s, 0));
            for (int c = 0; c < n; ++c) {
                Zelle z{};
                z.art = quint8(sqlite3_column_type(s, c + versatz));
                switch (z.art) {
                case SQLITE_INTEGER: z.i = sqlite3_column_int64(s, c + versatz); break;
                case SQLITE_FLOAT: z.d = sqlite3_column_double(s, c + versatz); break;
                case SQLITE_TEXT:
                case SQLITE_BLOB: {
                    const char* p = z.art == SQLITE_TEXT
                        ? reinterpret_cast<const char*>(sqlite3_column_text(s, c + versatz))
                        : static_cast<const char*>(sqlite3_column_blob(s, c + versatz));
                    const int l = sqlite3_column_bytes(s, c + versatz);
                    z.t.anfang = quint32(texte.size());
                    z.t.laenge = quint32(l);
                    texte.append(p, l);
                    break;
                }
                default: break;
                }
                zellen.push_back(z);
            }
            ++zeilen;
        }
        if (rc != SQLITE_DONE)
            SqliteFehler(db->Db(), rc, Vorgang::Lesen, QuelleRs, db->V().pfad);
        umfang.zellen = zellen.size();
        umfang.texte = texte.size();
        geloescht.assign(size_t(zeilen), 0);
        // Expression columns take their kind from the first value.
        for (int c = 0; c < n; ++c) {
            if (spalten[size_t(c)].typ != 0)
                continue;
            for (int r = 0; r < zeilen; ++r) {
                const Zelle& z = zellen[size_t(r) * n + c];
                if (z.art == SQLITE_NULL)
                    continue;
                spalten[size_t(c)].typ = z.art == SQLITE_INTEGER ? dbLong : z.art == SQLITE_FLOAT ? dbDouble
                    : z.art == SQLITE_TEXT ? dbText : dbLongBinary;
                spalten[size_t(c)].groesse = StandardGroesse(spalten[size_t(c)].typ, 0);
                break;
            }
        }
    }

    bool AufZeile() const { return pos >= 0 && pos < zeilen; }

    void ZeilePruefen() const
    {
        if (!AufZeile())
            JetFehler(Fehler::KeinAktuellerDatensatz, QuelleRs);
        if (geloescht[size_t(pos)])
            JetFehler(Fehler::DatensatzGeloescht, QuelleRs);
    }

    Variant Wert(int i)
    {
        Pruefen();
        if (editMode != dbEditNone) {
            if (geaendert[size_t(i)])
                return puffer[size_t(i)];
            if (editMode == dbEditAdd) {
                if (spalten[size_t(i)].zaehler)
                    return Variant::Long(Reservieren());
                return Variant::Null();
            }
        }
        ZeilePruefen();
        return ZellenWert(zellen[size_t(pos) * spalten.size() + size_t(i)], spalten[size_t(i)].typ);
    }

    void WertSetzen(int i, const Variant& w)
    {
        Pruefen();
        if (editMode == dbEditNone)
            JetFehler(Fehler::UpdateOhneEdit, QuelleFeld);
        const Spalte& sp = spalten[size_t(i)];
        if (sp.zaehler || sp.tabelle.compare(tabelle, Qt::CaseInsensitive) != 0)
            JetFehler(Fehler::FeldNichtAktualisierbar, QuelleFeld);
        puffer[size_t(i)] = Normalisieren(w, sp.typ);
        geaendert[size_t(i)] = 1;
    }

    sqlite3_stmt* Anweisung_(const QByteArray& schluesselText, const std::function<QString()>& bauen)
    {
        auto it = anweisungen.constFind(schluesselText);
        if (it != anweisungen.constEnd())
            return *it;
        const QByteArray sql = bauen().toUtf8();
        sqlite3_stmt* s = nullptr;
        const int rc = sqlite3_prepare_v3(db->Db(), sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(s);
            SqliteFehler(db->Db(), rc, Vorgang::Schreiben, QuelleRs, db->V().pfad, tabelle);
        }
        anweisungen.insert(schluesselText, s);
        return s;
    }

    // The counter of a new row is taken when it is first read, so that the caller
    // knows the key before the row is stored; a taken number is never given again.
    qint64 Reservieren()
    {
        if (reserviert)
            return reserviert;
        Verbindung& v = db->V();
        const bool eigene = sqlite3_get_autocommit(v.db);
        v.Ausfuehren(eigene ? "BEGIN IMMEDIATE" : "SAVEPOINT qx_zaehler", Vorgang::Schreiben);
        qint64 n = 0;
        try {
            const QByteArray name = tabelle.toUtf8();
            bool vorhanden = false;
            qint64 seq = 0;
            {
                Anweisung a(v.Intern("SELECT seq FROM sqlite_sequence WHERE name=?1", Vorgang::Schreiben));
                sqlite3_bind_text(*a, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
                if (sqlite3_step(*a) == SQLITE_ROW) {
                    vorhanden = true;
                    seq = sqlite3_column_int64(*a, 0);
                }
            }
            {
                Anweisung a(v.Intern(("SELECT coalesce(max(rowid),0) FROM " + Bezeichner(tabelle)).toUtf8(),
                                     Vorgang::Schreiben));
                if (sqlite3_step(*a) == SQLITE_ROW)
                    seq = std::max(seq, qint64(sqlite3_column_int64(*a, 0)));
            }
            n = seq + 1;
            Anweisung a(v.Intern(vorhanden ? "UPDATE sqlite_sequence SET seq=?2 WHERE name=?1"
                                           : "INSERT INTO sqlite_sequence(name,seq) VALUES(?1,?2)",
                                 Vorgang::Schreiben));
            sqlite3_bind_text(*a, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(*a, 2, n);
            const int rc = sqlite3_step(*a);
            if (rc != SQLITE_DONE)
                SqliteFehler(v.db, rc, Vorgang::Schreiben, QuelleRs, v.pfad);
            v.Ausfuehren(eigene ? "COMMIT" : "RELEASE qx_zaehler", Vorgang::Schreiben);
        } catch (...) {
            sqlite3_exec(v.db, eigene ? "ROLLBACK" : "ROLLBACK TO qx_zaehler; RELEASE qx_zaehler", nullptr, nullptr, nullptr);
            throw;
        }
        reserviert = n;
        return n;
    }

    void Schreiben(sqlite3_stmt* s)
    {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_DONE) {
            sqlite3_clear_bindings(s);
            SqliteFehler(db->Db(), rc, Vorgang::Schreiben, QuelleRs, db->V().pfad, tabelle);
        }
        sqlite3_clear_bindings(s);
    }

    void Aktualisieren()
    {
        Pruefen();
        if (editMode == dbEditNone)
            JetFehler(Fehler::UpdateOhneEdit, QuelleRs);
        const int n = Spalten();
        QByteArray muster(n + 2, '0');
        muster[0] = editMode == dbEditAdd ? 'A' : 'E';
        int zaehlerSpalte = -1;
        for (int i = 0; i < n; ++i) {
            if (geaendert[size_t(i)])
                muster[i + 1] = '1';
            if (spalten[size_t(i)].zaehler)
                zaehlerSpalte = i;
        }
        if (editMode == dbEditAdd) {
            const bool mitZaehler = reserviert && zaehlerSpalte >= 0;
            muster[n + 1] = mitZaehler ? 'R' : '0';
            sqlite3_stmt* s = Anweisung_(muster, [&] {
                QStringList spaltenNamen, stellen;
                for (int i = 0; i < n; ++i)
                    if (geaendert[size_t(i)] || (mitZaehler && i == zaehlerSpalte)) {
                        spaltenNamen << Bezeichner(spalten[size_t(i)].feld);
                        stellen << QStringLiteral("?%1").arg(i + 1);
                    }
                if (spaltenNamen.isEmpty())
                    return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Bezeichner(tabelle));
                return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(Bezeichner(tabelle), spaltenNamen.join(','), stellen.join(','));
            });
            for (int i = 0; i < n; ++i)
                if (geaendert[size_t(i)])
                    Binden(s, i + 1, puffer[size_t(i)]);
            if (mitZaehler)
                sqlite3_bind_int64(s, zaehlerSpalte + 1, reserviert);
            Schreiben(s);
            const qint64 neu = mitZaehler ? reserviert : sqlite3_last_insert_rowid(db->Db());
            lastModified = neu;
            if (!nurAnfuegen) {
                for (int i = 0; i < n; ++i) {
                    if (geaendert[size_t(i)])
                        zellen.push_back(ZelleAus(puffer[size_t(i)]));
                    else if (i == zaehlerSpalte)
                        zellen.push_back(ZelleAus(Variant::Long(neu)));
                    else
                        zellen.push_back(ZelleAus(Variant::Null()));
                }
                schluessel.push_back(neu);
                geloescht.push_back(0);
                // The new row sits at the end; the current row stays where it was.
                if (posVorher >= zeilen)
                    posVorher = zeilen + 1;
                ++zeilen;
            }
            pos = posVorher;
        } else {
            ZeilePruefen();
            bool etwas = false;
            for (int i = 0; i < n; ++i)
                etwas = etwas || geaendert[size_t(i)];
            if (etwas) {
                sqlite3_stmt* s = Anweisung_(muster, [&] {
                    QStringList zuweisungen;
                    for (int i = 0; i < n; ++i)
                        if (geaendert[size_t(i)])
                            zuweisungen << QStringLiteral("%1=?%2").arg(Bezeichner(spalten[size_t(i)].feld)).arg(i + 1);
                    return QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?%3")
                        .arg(Bezeichner(tabelle), zuweisungen.join(',')).arg(n + 1);
                });
                for (int i = 0; i < n; ++i)
                    if (geaendert[size_t(i)])
                        Binden(s, i + 1, puffer[size_t(i)]);
                sqlite3_bind_int64(s, n + 1, schluessel[size_t(pos)]);
                Schreiben(s);
                if (sqlite3_changes(db->Db()) == 0)
                    JetFehler(Fehler::DatensatzGeloescht, QuelleRs);
                for (int i = 0; i < n; ++i)
                    if (geaendert[size_t(i)])
                        zellen[size_t(pos) * n + i] = ZelleAus(puffer[size_t(i)]);
            }
            lastModified = schluessel[size_t(pos)];
        }
        editMode = dbEditNone;
        reserviert = 0;
    }

    // Which column is its table's counter matters only to edits and field objects; most
    // sets are only read, so it is looked up on first need.
    void ZaehlerBestimmen()
    {
        if (zaehlerBekannt)
            return;
        QString letzteTabelle, zaehler;
        for (Spalte& sp : spalten) {
            if (sp.tabelle.isEmpty() || sp.feld.isEmpty())
                continue;
            if (sp.tabelle != letzteTabelle) {
                letzteTabelle = sp.tabelle;
                zaehler = db->ZaehlerSpalte(sp.tabelle);
            }
            sp.zaehler = sp.feld.compare(zaehler, Qt::CaseInsensitive) == 0;
        }
        zaehlerBekannt = true;
    }

    void Bearbeiten(int modus)
    {
        Pruefen();
        if (!aktualisierbar)
            JetFehler(Fehler::Schreibgeschuetzt, QuelleRs);
        ZaehlerBestimmen();
        if (modus == dbEditInProgress)
            ZeilePruefen();
        const size_t n = spalten.size();
        puffer.assign(n, Variant());
        geaendert.assign(n, 0);
        if (editMode != dbEditAdd)
            posVorher = pos;
        editMode = modus;
        reserviert = 0;
    }

    void Abbrechen()
    {
        if (editMode == dbEditAdd)
            pos = posVorher;
        editMode = dbEditNone;
        reserviert = 0;
    }

    int Naechste(int von, int schritt) const
    {
        int p = von;
        while (p >= 0 && p < zeilen && geloescht[size_t(p)])
            p += schritt;
        return p;
    }

    // The name table is made on the first lookup by name: loops that read by bound
    // fields never need it.
    // Field objects are made when a caller asks for one.
    const std::shared_ptr<FeldKern>& Feld(int c)
    {
        std::shared_ptr<FeldKern>& f = felder[size_t(c)];
        if (!f) {
            ZaehlerBestimmen();
            const Spalte& sp = spalten[size_t(c)];
            f = std::make_shared<FeldKern>();
            f->rs = this;
            f->index = c;
            f->name = sp.name;
            f->typ = sp.typ ? sp.typ : dbText;
            f->groesse = sp.groesse;
            f->attribute = (sp.zaehler ? dbAutoIncrField : 0) | (IstTextTyp(sp.typ) ? dbVariableField : dbFixedField);
            f->position = c;
            f->quellTabelle = sp.tabelle;
            f->quellFeld = sp.feld;
            f->gebunden = true;
        }
        return f;
    }

    int FeldIndex(const QString& name)
    {
        if (namen.Leer() && kopf)
            namen = kopf->namen;
        if (namen.Leer()) {
            for (int c = 0; c < Spalten(); ++c)
                namen.Eintragen(spalten[size_t(c)].name, spalten[size_t(c)].tabelle, c);
            if (kopf)
                kopf->namen = namen;
        }
        const int c = namen.Finden(name);
        if (c < 0)
            JetFehler(Fehler::NichtInAuflistung, QuelleRs);
        return c;
    }
};

void RecordsetSchliessen(RecordsetKern* rs) { rs->Schliessen(); }

// ---- Opening --------------------------------------------------------------------

Recordset Database::OpenRecordset(const QString& sql, int typ, int optionen)
{
    Objektpruefung(m_k.get());
    Verbindung& v = m_k->V();
    auto rs = std::make_shared<RecordsetKern>();
    rs->db = m_k;
    rs->sql = sql;

    // A bare name opens a table or a saved query.
    static const QRegularExpression nurName(QStringLiteral("^\\s*(?:\\[([^\\]]+)\\]|([^\\s\\[\\];,()'\"]+))\\s*;?\\s*$"));
    const auto m = nurName.match(sql);
    QString sqlite;
    bool istTabelle = false;
    if (m.hasMatch() && m.captured(2).compare(QLatin1String("select"), Qt::CaseInsensitive) != 0) {
        const QString name = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        QString echt;
        bool sicht = false;
        if (!TabelleVorhanden(v.db, name, &echt, &sicht))
            JetFehler(Fehler::TabelleNichtGefunden, QuelleRs, name);
        sqlite = QStringLiteral("SELECT * FROM ") + Bezeichner(echt);
        istTabelle = !sicht;
    } else {
        sqlite = Uebersetzt(sql);
    }
    if (typ == 0)
        typ = istTabelle ? dbOpenTable : dbOpenDynaset;
    rs->typ = typ;
    rs->vorwaerts = typ == dbOpenForwardOnly || (optionen & dbForwardOnly);
    const bool nurLesen = typ == dbOpenSnapshot || typ == dbOpenForwardOnly || (optionen & dbReadOnly) || v.nurLesen;
    rs->nurAnfuegen = (optionen & dbAppendOnly) && !nurLesen;

    sqlite3_stmt* s = nullptr;
    int versatz = 0;
    if (!nurLesen) {
        const QString mit = MitSchluessel(sqlite);
        if (!mit.isEmpty()) {
            try {
                s = v.Intern(mit.toUtf8(), Vorgang::Lesen, true);
                versatz = 1;
            } catch (const Laufzeitfehler&) {
                s = nullptr;
            }
        }
        if (s) {
            // Updatable only when every column is a column of one table.
            const char* t0 = sqlite3_column_table_name(s, 0);
            QString tabelle = t0 ? QString::fromUtf8(t0) : QString();
            bool eine = !tabelle.isEmpty() && sqlite3_stmt_readonly(s);
            for (int c = 1; eine && c < sqlite3_column_count(s); ++c) {
                const char* t = sqlite3_column_table_name(s, c);
                eine = t && tabelle.compare(QString::fromUtf8(t), Qt::CaseInsensitive) == 0;
            }
            if (eine) {
                rs->aktualisierbar = true;
                rs->tabelle = tabelle;
            } else {
                s = nullptr;
                versatz = 0;
            }
        }
    }
    if (!s)
        s = v.Intern(sqlite.toUtf8(), Vorgang::Lesen, true);
    Anweisung a(s);
    if (!sqlite3_stmt_readonly(s))
        JetFehler(Fehler::UngueltigeOperation, QuelleRs);

    // The columns change only when SQLite prepares the statement anew.
    const int vorbereitet = sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0);
    std::shared_ptr<Spaltenkopf>& kopf = v.umfaenge[s].kopf;
    if (!kopf || kopf->versatz != versatz || kopf->vorbereitet != vorbereitet) {
        auto neu = std::make_shared<Spaltenkopf>();
        neu->versatz = versatz;
        neu->vorbereitet = vorbereitet;
        const int n = sqlite3_column_count(s) - versatz;
        neu->spalten.resize(size_t(n));
        for (int c = 0; c < n; ++c) {
            Spalte& sp = neu->spalten[size_t(c)];
            sp.name = QString::fromUtf8(sqlite3_column_name(s, c + versatz));
            const char* decl = sqlite3_column_decltype(s, c + versatz);
            const JetTyp jt = TypAusDeklaration(decl ? QString::fromUtf8(decl) : QString());
            sp.typ = jt.typ;
            sp.groesse = jt.typ ? StandardGroesse(jt.typ, jt.groesse) : 0;
            if (const char* t = sqlite3_column_table_name(s, c + versatz))
                sp.tabelle = QString::fromUtf8(t);
            if (const char* f = sqlite3_column_origin_name(s, c + versatz))
                sp.feld = QString::fromUtf8(f);
        }
        kopf = std::move(neu);
    }
    rs->kopf = kopf;
    rs->spalten = kopf->spalten;
    const int n = rs->Spalten();
    if (!rs->nurAnfuegen)
        rs->ZeilenLesen(s, versatz);
    else
        rs->geloescht.clear();
    rs->felder.resize(size_t(n));
    rs->pos = 0;
    m_k->recordsets.push_back(rs.get());
    return Recordset(std::move(rs));
}

// ---- Recordset --------------------------------------------------------------------

#define RS_KERN()                \
    Objektpruefung(m_k.get());   \
    RecordsetKern& k = *m_k;     \
    k.Pruefen()

QString Recordset::Name() const { RS_KERN(); return k.sql; }
Database Recordset::Parent() const { RS_KERN(); return Database(k.db); }
int Recordset::Type() const { RS_KERN(); return k.typ; }
bool Recordset::Updatable() const { RS_KERN(); return k.aktualisierbar; }
int Recordset::EditMode() const { RS_KERN(); return k.editMode; }
bool Recordset::Eof() const { RS_KERN(); return k.zeilen == 0 || k.pos >= k.zeilen; }
bool Recordset::Bof() const { RS_KERN(); return k.zeilen == 0 || k.pos < 0; }
long Recordset::RecordCount() const { RS_KERN(); return k.zeilen - k.geloeschtAnzahl; }

void Recordset::MoveNext()
{
    RS_KERN();
    if (k.pos >= k.zeilen)
        JetFehler(Fehler::KeinAktuellerDatensatz, QuelleRs);
    k.Abbrechen();
    k.pos = k.Naechste(k.pos + 1, 1);
}

void Recordset::MovePrevious()
{
    RS_KERN();
    if (k.vorwaerts)
        JetFehler(Fehler::NichtUnterstuetzt, QuelleRs);
    if (k.pos < 0)
        JetFehler(Fehler::KeinAktuellerDatensatz, QuelleRs);
    k.Abbrechen();
    k.pos = k.Naechste(std::min(k.pos, k.zeilen) - 1, -1);
}

void Recordset::MoveFirst()
{
    RS_KERN();
    const int erste = k.Naechste(0, 1);
    if (k.vorwaerts && k.pos > erste)
        JetFehler(Fehler::NichtUnterstuetzt, QuelleRs);
    if (erste >= k.zeilen)
        JetFehler(Fehler::KeinAktuellerDatensatz, QuelleRs);
    k.Abbrechen();
    k.pos = erste;
}

void Recordset::MoveLast()
{
    RS_KERN();
    const int letzte = k.Naechste(k.zeilen - 1, -1);
    if (letzte < 0)
        JetFehler(Fehler::KeinAktuellerDatensatz, QuelleRs);
    k.Abbrechen();
    k.pos = letzte;
}

Fields Recordset::Fields() const
{
    RS_KERN();
    Dao::Fields f;
    f.m_rs = m_k;
    return f;
}

Field Recordset::Fields(const QString& name) const
{
    RS_KERN();
    return Field(k.Feld(k.FeldIndex(name)));
}

Field Recordset::Fields(int index) const
{
    RS_KERN();
    if (index < 0 || index >= k.Spalten())
        JetFehler(Fehler::NichtInAuflistung, QuelleRs);
    return Field(k.Feld(index));
}

int Recordset::Feldnummer(const QString& name) const
{
    RS_KERN();
    return k.FeldIndex(name);
}

Variant Recordset::Wert(int feldnummer) const
{
    RS_KERN();
    if (feldnummer < 0 || feldnummer >= k.Spalten())
        JetFehler(Fehler::NichtInAuflistung, QuelleRs);
    return k.Wert(feldnummer);
}

void Recordset::Edit() { RS_KERN(); k.Bearbeiten(dbEditInProgress); }
void Recordset::AddNew() { RS_KERN(); k.Bearbeiten(dbEditAdd); }
void Recordset::Update() { RS_KERN(); k.Aktualisieren(); }
void Recordset::CancelUpdate()
{
    RS_KERN();
    if (k.editMode == dbEditNone)
        JetFehler(Fehler::UpdateOhneEdit, QuelleRs);
    k.Abbrechen();
}

void Recordset::Delete()
{
    RS_KERN();
    if (!k.aktualisierbar || k.nurAnfuegen)
        JetFehler(Fehler::Schreibgeschuetzt, QuelleRs);
    k.Abbrechen();
    k.ZeilePruefen();
    sqlite3_stmt* s = k.Anweisung_(QByteArrayLiteral("D"), [&] {
        return QStringLiteral("DELETE FROM %1 WHERE rowid=?1").arg(Bezeichner(k.tabelle));
    });
    sqlite3_bind_int64(s, 1, k.schluessel[size_t(k.pos)]);
    k.Schreiben(s);
    if (sqlite3_changes(k.db->Db()) == 0)
        JetFehler(Fehler::DatensatzGeloescht, QuelleRs);
    k.geloescht[size_t(k.pos)] = 1;
    ++k.geloeschtAnzahl;
}

qint64 Recordset::LastModified() const
{
    RS_KERN();
    if (!k.lastModified)
        JetFehler(Fehler::KeinAktuellerDatensatz, QuelleRs);
    return k.lastModified;
}

qint64 Recordset::Bookmark() const
{
    RS_KERN();
    k.ZeilePruefen();
    return k.aktualisierbar ? k.schluessel[size_t(k.pos)] : k.pos + 1;
}

void Recordset::SetBookmark(qint64 lesezeichen)
{
    RS_KERN();
    if (k.vorwaerts)
        JetFehler(Fehler::NichtUnterstuetzt, QuelleRs);
    int ziel = -1;
    if (k.aktualisierbar) {
        for (int i = 0; i < k.zeilen && ziel < 0; ++i)
            if (k.schluessel[size_t(i)] == lesezeichen)
                ziel = i;
    } else if (lesezeichen >= 1 && lesezeichen <= k.zeilen) {
        ziel = int(lesezeichen - 1);
    }
    if (ziel < 0)
        JetFehler(3159, QuelleRs);
    k.Abbrechen();
    k.pos = ziel;
}

void Recordset::Close()
{
    Objektpruefung(m_k.get());
    m_k->Schliessen();
}

#undef RS_KERN

// ---- Fields of a recordset ---------------------------------------------------------

Variant Field::Value() const
{
    Objektpruefung(m_k.get());
    if (!m_k->gebunden || m_k->index < 0)
        JetFehler(Fehler::UngueltigeOperation, QuelleFeld);
    if (!m_k->rs)
        JetFehler(Fehler::ObjektUngueltig, QuelleFeld);
    return m_k->rs->Wert(m_k->index);
}

void Field::SetValue(const Variant& wert) const
{
    Objektpruefung(m_k.get());
    if (!m_k->gebunden || m_k->index < 0)
        JetFehler(Fehler::UngueltigeOperation, QuelleFeld);
    if (!m_k->rs)
        JetFehler(Fehler::ObjektUngueltig, QuelleFeld);
    m_k->rs->WertSetzen(m_k->index, wert);
}

int Fields::Count() const
{
    if (m_rs) {
        m_rs->Pruefen();
        return m_rs->Spalten();
    }
    if (m_td)
        return int(m_td->felder.size());
    Objektpruefung(m_ix.get());
    return int(m_ix->felder.size());
}

Field Fields::Item(int index) const
{
    const std::vector<std::shared_ptr<FeldKern>>* liste = nullptr;
    if (m_rs) {
        m_rs->Pruefen();
        if (index < 0 || index >= m_rs->Spalten())
            JetFehler(Fehler::NichtInAuflistung, QStringLiteral("DAO.Fields"));
        return Field(m_rs->Feld(index));
    }
    if (m_td) {
        liste = &m_td->felder;
    } else {
        Objektpruefung(m_ix.get());
        liste = &m_ix->felder;
    }
    if (index < 0 || index >= int(liste->size()))
        JetFehler(Fehler::NichtInAuflistung, QStringLiteral("DAO.Fields"));
    return Field((*liste)[size_t(index)]);
}

Field Fields::Item(const QString& name) const
{
    if (m_rs) {
        m_rs->Pruefen();
        return Field(m_rs->Feld(m_rs->FeldIndex(name)));
    }
    if (!m_td)
        Objektpruefung(m_ix.get());
    const auto& liste = m_td ? m_td->felder : m_ix->felder;
    const QString n = Faltung(name);
    for (const auto& f : liste)
        if (Faltung(f->name) == n)
            return Field(f);
    JetFehler(Fehler::NichtInAuflistung, QStringLiteral("DAO.Fields"));
}

}
