// Table, field and index definitions, saved queries, and the Jet DDL the engine runs
// itself. A column's Jet kind and size live in its declared type; the Jet rules live
// in named CHECK constraints ("Q3163 <column>": size, "Q3315 <column>": no empty
// text, "Q3314 <column>": required where NOT NULL cannot be used, "Q3058 <column>":
// key column without null), so that every write, by recordset or by SQL, obeys them.
#include "DaoIntern.h"
#include "platform/jet/JetSql.h"
#include <QRegularExpression>
#include <algorithm>

namespace Dao {

namespace {
const QString QuelleTd = QStringLiteral("DAO.TableDef");
const QString QuelleFeld = QStringLiteral("DAO.Field");
const QString QuelleIx = QStringLiteral("DAO.Index");
const QString QuelleQd = QStringLiteral("DAO.QueryDef");
const QString QuelleDb = QStringLiteral("DAO.Database");

void Objektpruefung(const void* k)
{
    if (!k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
}

QString Text(sqlite3_stmt* s, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
}

void TextBinden(sqlite3_stmt* s, int i, const QString& t)
{
    const QByteArray u = t.toUtf8();
    sqlite3_bind_text(s, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

QString Regelname(long nummer, const QString& spalte)
{
    return Bezeichner(QStringLiteral("Q%1 %2").arg(nummer).arg(spalte));
}

bool HatRegel(const QString& tabellenSql, long nummer, const QString& spalte)
{
    return tabellenSql.contains(QStringLiteral("CONSTRAINT ") + Regelname(nummer, spalte), Qt::CaseInsensitive);
}

// Runs the engine's own DDL as one unit.
template <class F>
void Einheit(Verbindung& v, F&& schritte)
{
    const bool eigene = sqlite3_get_autocommit(v.db);
    v.Ausfuehren(eigene ? "BEGIN IMMEDIATE" : "SAVEPOINT qx_ddl", Vorgang::Schreiben);
    try {
        schritte();
        v.Ausfuehren(eigene ? "COMMIT" : "RELEASE qx_ddl", Vorgang::Schreiben);
    } catch (...) {
        sqlite3_exec(v.db, eigene ? "ROLLBACK" : "ROLLBACK TO qx_ddl; RELEASE qx_ddl", nullptr, nullptr, nullptr);
        throw;
    }
}

void Ddl(Verbindung& v, const QString& sql)
{
    const QByteArray u = sql.toUtf8();
    char* fehler = nullptr;
    const int rc = sqlite3_exec(v.db, u.constData(), nullptr, nullptr, &fehler);
    sqlite3_free(fehler);
    if (rc != SQLITE_OK)
        SqliteFehler(v.db, rc, Vorgang::Definieren, QuelleTd, v.pfad);
}

QString SpaltenDefinition(const FeldKern& f, bool anfuegen, bool inSchluessel)
{
    const QString n = Bezeichner(f.name);
    QString d = n + ' ' + DeklarationFuerTyp(f.typ, f.groesse);
    if (f.required && !anfuegen)
        d += QStringLiteral(" NOT NULL");
    if (f.required && anfuegen)
        d += QStringLiteral(" CONSTRAINT %1 CHECK (%2 IS NOT NULL)").arg(Regelname(3314, f.name), n);
    if (f.typ == dbText)
        d += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2)<=%3)").arg(Regelname(3163, f.name), n)
                 .arg(StandardGroesse(dbText, f.groesse));
    if (IstTextTyp(f.typ) && !f.leerErlaubt)
        d += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2)>0)").arg(Regelname(3315, f.name), n);
    if (inSchluessel && !f.required)
        d += QStringLiteral(" CONSTRAINT %1 CHECK (%2 IS NOT NULL)").arg(Regelname(3058, f.name), n);
    return d;
}

std::shared_ptr<IndexKern> Primaerindex(const TabelleKern& td)
{
    for (const auto& ix : td.indexe)
        if (ix->primary)
            return ix;
    return nullptr;
}

QString SqliteIndexname(const QString& tabelle, const QString& index) { return Jet::IndexName(tabelle, index); }

QString IndexSpalten(const IndexKern& ix)
{
    QStringList s;
    for (const auto& f : ix.felder)
        s << Bezeichner(f->name) + ((f->attribute & 1) ? QStringLiteral(" DESC") : QString());
    return s.join(',');
}

std::shared_ptr<FeldKern> FeldSuchen(const TabelleKern& td, const QString& name)
{
    const QString n = Faltung(name);
    for (const auto& f : td.felder)
        if (Faltung(f->name) == n)
            return f;
    return nullptr;
}
}

bool TabelleVorhanden(sqlite3* db, const QString& name, QString* echterName, bool* istSicht)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, type FROM " DAO_ALLE_SCHEMAEINTRAEGE " WHERE type IN ('table','view') AND name=?1 COLLATE NOCASE",
                       -1, &s, nullptr);
    TextBinden(s, 1, name);
    bool gefunden = false;
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        gefunden = true;
        if (echterName)
            *echterName = Text(s, 0);
        if (istSicht)
            *istSicht = Text(s, 1) == QLatin1String("view");
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        SqliteFehler(db, rc, Vorgang::Lesen, QuelleDb);
    return gefunden;
}

TabelleKern::~TabelleKern()
{
    for (auto& f : felder)
        if (f->td == this)
            f->td = nullptr;
    for (auto& ix : indexe)
        if (ix->td == this)
            ix->td = nullptr;
}

// ---- Reading a table definition ----------------------------------------------------

std::shared_ptr<TabelleKern> TabelleLesen(const std::shared_ptr<DatenbankKern>& db, const QString& name)
{
    Verbindung& v = db->V();
    QString echt;
    bool sicht = false;
    if (!TabelleVorhanden(v.db, name, &echt, &sicht) || sicht)
        return nullptr;
    auto td = std::make_shared<TabelleKern>();
    td->db = db;
    td->name = echt;
    QString sql;
    {
        Anweisung a(v.Intern("SELECT sql FROM " DAO_ALLE_SCHEMAEINTRAEGE " WHERE type='table' AND name=?1", Vorgang::Lesen));
        TextBinden(*a, 1, echt);
        if (sqlite3_step(*a) == SQLITE_ROW)
            sql = Text(*a, 0);
    }
    const bool autoinc = sql.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
    std::vector<std::pair<int, std::shared_ptr<FeldKern>>> schluessel;
    {
        Anweisung a(v.Intern("SELECT cid, name, type, \"notnull\", pk, hidden FROM pragma_table_xinfo(?1)", Vorgang::Lesen));
        TextBinden(*a, 1, echt);
        int position = 0;
        while (sqlite3_step(*a) == SQLITE_ROW) {
            if (sqlite3_column_int(*a, 5) != 0)
                continue;
            auto f = std::make_shared<FeldKern>();
            f->name = Text(*a, 1);
            const QString decl = Text(*a, 2);
            const JetTyp jt = TypAusDeklaration(decl);
            f->typ = jt.typ ? jt.typ : dbText;
            f->groesse = StandardGroesse(f->typ, jt.groesse);
            const int pk = sqlite3_column_int(*a, 4);
            const bool zaehler = autoinc && pk == 1 && decl.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            f->required = sqlite3_column_int(*a, 3) != 0 || HatRegel(sql, 3314, f->name);
            f->leerErlaubt = IstTextTyp(f->typ) && !HatRegel(sql, 3315, f->name);
            f->attribute = zaehler ? (dbAutoIncrField | dbFixedField) : IstTextTyp(f->typ) ? dbVariableField : dbFixedField;
            f->position = position++;
            f->quellTabelle = echt;
            f->quellFeld = f->name;
            f->td = td.get();
            if (pk > 0)
                schluessel.emplace_back(pk, f);
            td->felder.push_back(f);
        }
    }
    if (!schluessel.empty()) {
        static const QRegularExpression benannt(
            QStringLiteral("CONSTRAINT\\s+\"((?:[^\"]|\"\")*)\"\\s+PRIMARY\\s+KEY"), QRegularExpression::CaseInsensitiveOption);
        const auto m = benannt.match(sql);
        const bool nurZaehler = schluessel.size() == 1 && (schluessel[0].second->attribute & dbAutoIncrField);
        if (m.hasMatch() || !nurZaehler) {
            auto ix = std::make_shared<IndexKern>();
            ix->name = m.hasMatch() ? m.captured(1).replace(QLatin1String("\"\""), QLatin1String("\""))
                                    : QStringLiteral("PrimaryKey");
            ix->primary = ix->unique = ix->required = true;
            ix->angehaengt = true;
            ix->td = td.get();
            std::sort(schluessel.begin(), schluessel.end(), [](auto& a, auto& b) { return a.first < b.first; });
            for (auto& [nr, f] : schluessel) {
                auto xf = std::make_shared<FeldKern>(*f);
                xf->gebunden = true;
                xf->td = nullptr;
                ix->felder.push_back(xf);
            }
            td->indexe.push_back(ix);
        }
    }
    std::vector<std::shared_ptr<IndexKern>> weitere;
    {
        Anweisung a(v.Intern("SELECT name, \"unique\", origin FROM pragma_index_list(?1)", Vorgang::Lesen));
        TextBinden(*a, 1, echt);
        while (sqlite3_step(*a) == SQLITE_ROW) {
            const QString origin = Text(*a, 2);
            if (origin == QLatin1String("pk"))
                continue;
            const QString sqliteName = Text(*a, 0);
            auto ix = std::make_shared<IndexKern>();
            ix->name = Jet::JetIndexName(echt, sqliteName);
            if (ix->name.isEmpty())
                ix->name = sqliteName;
            ix->unique = sqlite3_column_int(*a, 1) != 0;
            ix->angehaengt = true;
            ix->td = td.get();
            Anweisung b(v.Intern("SELECT name, desc FROM pragma_index_xinfo(?1) WHERE key=1 ORDER BY seqno", Vorgang::Lesen));
            TextBinden(*b, 1, sqliteName);
            while (sqlite3_step(*b) == SQLITE_ROW) {
                auto xf = std::make_shared<FeldKern>();
                xf->name = Text(*b, 0);
                xf->attribute = sqlite3_column_int(*b, 1) ? 1 : 0;
                xf->gebunden = true;
                if (auto tf = FeldSuchen(*td, xf->name)) {
                    xf->typ = tf->typ;
                    xf->groesse = tf->groesse;
                }
                ix->felder.push_back(xf);
            }
            weitere.push_back(ix);
        }
    }
    // pragma_index_list gives the newest first.
    td->indexe.insert(td->indexe.end(), weitere.rbegin(), weitere.rend());
    return td;
}

// ---- Changing tables -----------------------------------------------------------------

void TabelleAnlegen(const std::shared_ptr<DatenbankKern>& db, TabelleKern& td)
{
    Verbindung& v = db->V();
    if (td.name.isEmpty() || td.felder.empty())
        JetFehler(3264, QuelleTd);
    if (TabelleVorhanden(v.db, td.name))
        JetFehler(3010, QuelleTd, td.name);
    const auto primaer = Primaerindex(td);
    QStringList teile;
    bool zaehlerSchluessel = false;
    for (const auto& f : td.felder) {
        const bool zaehler = f->attribute & dbAutoIncrField;
        const bool imSchluessel = primaer && std::any_of(primaer->felder.begin(), primaer->felder.end(),
                                                         [&](auto& x) { return Faltung(x->name) == Faltung(f->name); });
        if (zaehler) {
            if (f->typ != dbLong || (primaer && !(imSchluessel && primaer->felder.size() == 1)))
                JetFehler(Fehler::NichtUnterstuetzt, QuelleTd);
            // The counter is the table's rowid: AUTOINCREMENT never gives a number twice.
            QString d = Bezeichner(f->name) + QStringLiteral(" INTEGER");
            if (f->required)
                d += QStringLiteral(" NOT NULL");
            if (primaer)
                d += QStringLiteral(" CONSTRAINT ") + Bezeichner(primaer->name);
            d += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
            teile << d;
            zaehlerSchluessel = primaer != nullptr;
            continue;
        }
        QString d = SpaltenDefinition(*f, false, imSchluessel);
        // A single whole-number key would become the rowid and take a number for a null.
        if (imSchluessel && primaer->felder.size() == 1 && f->typ == dbLong)
            d.replace(Bezeichner(f->name) + QStringLiteral(" INTEGER"), Bezeichner(f->name) + QStringLiteral(" INT"));
        teile << d;
    }
    if (primaer && !zaehlerSchluessel) {
        for (const auto& x : primaer->felder)
            if (!FeldSuchen(td, x->name))
                JetFehler(Fehler::NichtInAuflistung, QuelleIx);
        teile << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)").arg(Bezeichner(primaer->name), IndexSpalten(*primaer));
    }
    Einheit(v, [&] {
        Ddl(v, QStringLiteral("CREATE %1TABLE %2 (\n  %3\n)")
                   .arg(db->temporaer.contains(Faltung(td.name)) ? QStringLiteral("TEMP ") : QString(),
                        Bezeichner(td.name), teile.join(QStringLiteral(",\n  "))));
        for (const auto& ix : td.indexe) {
            if (ix->primary)
                continue;
            if (ix->felder.empty())
                JetFehler(3264, QuelleIx);
            Ddl(v, QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                       .arg(ix->unique ? QStringLiteral("UNIQUE ") : QString(),
                            Bezeichner(SqliteIndexname(td.name, ix->name)), Bezeichner(td.name), IndexSpalten(*ix)));
        }
    });
    td.db = db;
    int position = 0;
    for (auto& f : td.felder) {
        f->td = &td;
        f->position = position++;
    }
    for (auto& ix : td.indexe) {
        ix->td = &td;
        ix->angehaengt = true;
    }
    db->SchemaGeaendert();
}

void SpalteAnfuegen(TabelleKern& td, const std::shared_ptr<FeldKern>& feld)
{
    if (feld->name.isEmpty())
        JetFehler(3264, QuelleFeld);
    if (FeldSuchen(td, feld->name))
        JetFehler(3191, QuelleFeld, feld->name);
    if (td.Angehaengt()) {
        if (feld->attribute & dbAutoIncrField)
            JetFehler(Fehler::NichtUnterstuetzt, QuelleFeld);
        Verbindung& v = td.db->V();
        Ddl(v, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(Bezeichner(td.name), SpaltenDefinition(*feld, true, false)));
        td.db->SchemaGeaendert();
    }
    feld->td = &td;
    feld->position = int(td.felder.size());
    td.felder.push_back(feld);
}

void SpalteLoeschen(TabelleKern& td, const QString& name)
{
    const auto f = FeldSuchen(td, name);
    if (!f)
        JetFehler(Fehler::NichtInAuflistung, QuelleFeld);
    if (td.Angehaengt()) {
        for (const auto& ix : td.indexe)
            for (const auto& x : ix->felder)
                if (Faltung(x->name) == Faltung(name))
                    JetFehler(3280, QuelleFeld);
        Verbindung& v = td.db->V();
        Ddl(v, QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(Bezeichner(td.name), Bezeichner(f->name)));
        td.db->SchemaGeaendert();
    }
    f->td = nullptr;
    td.felder.erase(std::find(td.felder.begin(), td.felder.end(), f));
}

void IndexAnlegen(TabelleKern& td, const std::shared_ptr<IndexKern>& ix)
{
    for (const auto& x : td.indexe)
        if (Faltung(x->name) == Faltung(ix->name))
            JetFehler(3375, QuelleIx, ix->name);
    if (ix->primary && Primaerindex(td))
        JetFehler(3283, QuelleIx);
    if (td.Angehaengt()) {
        // A key cannot be laid on an existing SQLite table.
        if (ix->primary)
            JetFehler(Fehler::NichtUnterstuetzt, QuelleIx);
        if (ix->felder.empty())
            JetFehler(3264, QuelleIx);
        for (const auto& x : ix->felder)
            if (!FeldSuchen(td, x->name))
                JetFehler(Fehler::NichtInAuflistung, QuelleIx);
        Verbindung& v = td.db->V();
        Ddl(v, QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                   .arg(ix->unique ? QStringLiteral("UNIQUE ") : QString(),
                        Bezeichner(SqliteIndexname(td.name, ix->name)), Bezeichner(td.name), IndexSpalten(*ix)));
        ix->angehaengt = true;
    }
    ix->td = &td;
    td.indexe.push_back(ix);
}

void IndexLoeschen(TabelleKern& td, const QString& name)
{
    auto it = std::find_if(td.indexe.begin(), td.indexe.end(), [&](auto& x) { return Faltung(x->name) == Faltung(name); });
    if (it == td.indexe.end())
        JetFehler(Fehler::NichtInAuflistung, QuelleIx);
    if (td.Angehaengt()) {
        if ((*it)->primary)
            JetFehler(Fehler::NichtUnterstuetzt, QuelleIx);
        Verbindung& v = td.db->V();
        QString sqliteName = SqliteIndexname(td.name, (*it)->name);
        sqlite3_stmt* s = v.Intern("SELECT name FROM sqlite_master WHERE type='index' AND name=?1 COLLATE NOCASE", Vorgang::Lesen);
        {
            Anweisung a(s);
            TextBinden(s, 1, sqliteName);
            if (sqlite3_step(s) != SQLITE_ROW)
                sqliteName = (*it)->name;
        }
        Ddl(v, QStringLiteral("DROP INDEX %1").arg(Bezeichner(sqliteName)));
    }
    (*it)->td = nullptr;
    td.indexe.erase(it);
}

void TabelleLoeschen(const std::shared_ptr<DatenbankKern>& db, const QString& name)
{
    Verbindung& v = db->V();
    QString echt;
    bool sicht = false;
    if (!TabelleVorhanden(v.db, name, &echt, &sicht) || sicht || IstSystemtabelle(echt))
        JetFehler(3376, QuelleTd, name);
    Ddl(v, QStringLiteral("DROP TABLE %1").arg(Bezeichner(echt)));
    db->SchemaGeaendert();
}

// ---- Jet DDL -------------------------------------------------------------------------

namespace {
struct Token {
    enum Art { Wort, Name, Zahl, Text, Zeichen, Ende } art = Ende;
    QString text;
    int anfang = 0, ende = 0;
    bool Ist(const char* w) const { return art == Wort && text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0; }
};

std::vector<Token> Zerlegen(const QString& s)
{
    std::vector<Token> t;
    int i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token k;
        k.anfang = i;
        if (c == '[' || c == '`') {
            const QChar zu = c == '[' ? QChar(']') : c;
            const int j = s.indexOf(zu, i + 1);
            if (j < 0)
                return {};
            k.art = Token::Name;
            k.text = s.mid(i + 1, j - i - 1);
            i = j + 1;
        } else if (c == '\'' || c == '"') {
            int j = i + 1;
            QString inhalt;
            while (j < s.size()) {
                if (s[j] == c) {
                    if (j + 1 < s.size() && s[j + 1] == c) {
                        inhalt += c;
                        j += 2;
                        continue;
                    }
                    break;
                }
                inhalt += s[j++];
            }
            if (j >= s.size())
                return {};
            k.art = Token::Text;
            k.text = inhalt;
            i = j + 1;
        } else if (c == '#') {
            const int j = s.indexOf('#', i + 1);
            if (j < 0)
                return {};
            k.art = Token::Text;
            k.text = s.mid(i, j - i + 1);
            i = j + 1;
        } else if (c.isDigit()) {
            int j = i;
            while (j < s.size() && (s[j].isDigit() || s[j] == '.'))
                ++j;
            k.art = Token::Zahl;
            k.text = s.mid(i, j - i);
            i = j;
        } else if (c.isLetter() || c == '_') {
            int j = i;
            while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == '_'))
                ++j;
            k.art = Token::Wort;
            k.text = s.mid(i, j - i);
            i = j;
        } else {
            k.art = Token::Zeichen;
            k.text = QString(c);
            ++i;
        }
        k.ende = i;
        t.push_back(k);
    }
    Token e;
    e.anfang = e.ende = int(s.size());
    t.push_back(e);
    return t;
}

class DdlLeser {
public:
    DdlLeser(std::vector<Token> t, long fehler) : m_t(std::move(t)), m_fehler(fehler) {}
    const Token& Jetzt() const { return m_t[std::min(m_i, m_t.size() - 1)]; }
    bool Nimm(const char* wort)
    {
        if (!Jetzt().Ist(wort))
            return false;
        ++m_i;
        return true;
    }
    bool NimmZeichen(QChar c)
    {
        if (Jetzt().art != Token::Zeichen || Jetzt().text != QString(c))
            return false;
        ++m_i;
        return true;
    }
    void Erwarte(const char* wort)
    {
        if (!Nimm(wort))
            Fehler();
    }
    void ErwarteZeichen(QChar c)
    {
        if (!NimmZeichen(c))
            Fehler();
    }
    QString Bezeichnung()
    {
        const Token& k = Jetzt();
        if (k.art != Token::Wort && k.art != Token::Name)
            Fehler();
        ++m_i;
        QString n = k.text;
        // owner.name is the table name alone
        while (NimmZeichen('.')) {
            const Token& w = Jetzt();
            if (w.art != Token::Wort && w.art != Token::Name)
                Fehler();
            n = w.text;
            ++m_i;
        }
        return n;
    }
    int Zahl()
    {
        if (Jetzt().art != Token::Zahl)
            Fehler();
        return m_t[m_i++].text.toInt();
    }
    bool AmEnde()
    {
        NimmZeichen(';');
        return Jetzt().art == Token::Ende;
    }
    [[noreturn]] void Fehler() const { JetFehler(m_fehler, QuelleDb); }
    void FehlerArt(long f) { m_fehler = f; }

    QStringList Spaltenliste()
    {
        QStringList s;
        ErwarteZeichen('(');
        do {
            s << Bezeichnung();
            if (!Nimm("ASC") && Nimm("DESC"))
                s.back().prepend('-');
        } while (NimmZeichen(','));
        ErwarteZeichen(')');
        return s;
    }

    // column definition: name type [(n[,m])] {constraint}
    std::shared_ptr<FeldKern> Spalte(std::vector<std::shared_ptr<IndexKern>>& indexe)
    {
        auto f = std::make_shared<FeldKern>();
        f->name = Bezeichnung();
        if (Jetzt().art != Token::Wort)
            JetFehler(3292, QuelleDb);
        QString wort = m_t[m_i++].text.toUpper();
        if (wort == "DOUBLE")
            Nimm("PRECISION");
        if ((wort == "CHARACTER" || wort == "CHAR") && Nimm("VARYING"))
            wort = "VARCHAR";
        int groesse = 0;
        if (NimmZeichen('(')) {
            groesse = Zahl();
            if (NimmZeichen(','))
                Zahl();
            ErwarteZeichen(')');
        }
        const bool zaehler = wort == "COUNTER" || wort == "AUTOINCREMENT" || wort == "IDENTITY";
        if (zaehler && NimmZeichen('(')) {
            Zahl();
            if (NimmZeichen(','))
                Zahl();
            ErwarteZeichen(')');
        }
        const JetTyp jt = zaehler ? JetTyp{dbLong, 4} : TypAusDeklaration(Jet::SpaltenTyp(wort, groesse ? groesse : -1));
        if (!jt.typ)
            JetFehler(3292, QuelleDb);
        f->typ = jt.typ;
        f->groesse = StandardGroesse(jt.typ, jt.groesse);
        f->leerErlaubt = IstTextTyp(f->typ);
        f->attribute = zaehler ? (dbAutoIncrField | dbFixedField) : IstTextTyp(f->typ) ? dbVariableField : dbFixedField;
        while (true) {
            QString name;
            if (Nimm("CONSTRAINT"))
                name = Bezeichnung();
            if (Nimm("NOT")) {
                Erwarte("NULL");
                f->required = true;
            } else if (name.isEmpty() && Nimm("NULL")) {
            } else if (Nimm("PRIMARY")) {
                Erwarte("KEY");
                auto ix = NeuerIndex(name.isEmpty() ? QStringLiteral("PrimaryKey") : name, {f->name});
                ix->primary = ix->unique = ix->required = true;
                indexe.push_back(ix);
            } else if (Nimm("UNIQUE")) {
                auto ix = NeuerIndex(name.isEmpty() ? f->name : name, {f->name});
                ix->unique = true;
                indexe.push_back(ix);
            } else if (name.isEmpty() && Nimm("WITH")) {
                if (!Nimm("COMPRESSION"))
                    Erwarte("COMP");
            } else if (!name.isEmpty()) {
                JetFehler(3289, QuelleDb);
            } else {
                break;
            }
        }
        return f;
    }

    static std::shared_ptr<IndexKern> NeuerIndex(const QString& name, const QStringList& spalten)
    {
        auto ix = std::make_shared<IndexKern>();
        ix->name = name;
        for (QString s : spalten) {
            auto f = std::make_shared<FeldKern>();
            if (s.startsWith('-')) {
                s = s.mid(1);
                f->attribute = 1;
            }
            f->name = s;
            f->gebunden = true;
            ix->felder.push_back(f);
        }
        return ix;
    }

    // [CONSTRAINT name] PRIMARY KEY (..) | UNIQUE (..) after the name was read
    std::shared_ptr<IndexKern> Tabellenregel(const QString& name)
    {
        if (Nimm("PRIMARY")) {
            Erwarte("KEY");
            auto ix = NeuerIndex(name.isEmpty() ? QStringLiteral("PrimaryKey") : name, Spaltenliste());
            ix->primary = ix->unique = ix->required = true;
            return ix;
        }
        if (Nimm("UNIQUE")) {
            const QStringList s = Spaltenliste();
            auto ix = NeuerIndex(name.isEmpty() ? s.join('_') : name, s);
            ix->unique = true;
            return ix;
        }
        JetFehler(3289, QuelleDb);
    }

private:
    std::vector<Token> m_t;
    size_t m_i = 0;
    long m_fehler;
};

std::shared_ptr<TabelleKern> TabelleOderFehler(const std::shared_ptr<DatenbankKern>& db, const QString& name)
{
    auto td = TabelleLesen(db, name);
    if (!td)
        JetFehler(Fehler::TabelleNichtGefunden, QuelleDb, name);
    return td;
}

// "SELECT … INTO t FROM …": the new table takes the kinds and sizes of the columns.
bool TabelleErstellen(const std::shared_ptr<DatenbankKern>& db, const QString& jetSql, const std::vector<Token>& t)
{
    int tiefe = 0;
    size_t into = 0;
    for (size_t i = 1; i < t.size(); ++i) {
        if (t[i].art == Token::Zeichen && t[i].text == "(")
            ++tiefe;
        else if (t[i].art == Token::Zeichen && t[i].text == ")")
            --tiefe;
        else if (tiefe == 0 && t[i].Ist("FROM"))
            break;
        else if (tiefe == 0 && t[i].Ist("INTO")) {
            into = i;
            break;
        }
    }
    if (!into || into + 1 >= t.size() || (t[into + 1].art != Token::Wort && t[into + 1].art != Token::Name))
        return false;
    const QString ziel = t[into + 1].text;
    const QString auswahl = jetSql.left(t[into].anfang) + ' ' + jetSql.mid(t[into + 1].ende);
    Verbindung& v = db->V();
    if (TabelleVorhanden(v.db, ziel))
        JetFehler(3010, QuelleDb, ziel);
    const QString sqlite = Uebersetzt(auswahl);
    const QByteArray u = sqlite.toUtf8();
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v2(v.db, u.constData(), int(u.size()), &s, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        SqliteFehler(v.db, rc, Vorgang::Schreiben, QuelleDb, v.pfad);
    }
    QStringList spalten;
    QStringList namen;
    for (int c = 0; c < sqlite3_column_count(s); ++c) {
        FeldKern f;
        f.name = QString::fromUtf8(sqlite3_column_name(s, c));
        QString n = f.name;
        for (int k = 1; namen.contains(n, Qt::CaseInsensitive); ++k)
            n = f.name + QString::number(k);
        f.name = n;
        namen << n;
        const char* decl = sqlite3_column_decltype(s, c);
        const JetTyp jt = TypAusDeklaration(decl ? QString::fromUtf8(decl) : QString());
        if (!jt.typ) {
            spalten << Bezeichner(f.name);   // an expression keeps the kinds of its values
            continue;
        }
        f.typ = jt.typ;
        f.groesse = StandardGroesse(jt.typ, jt.groesse);
        f.leerErlaubt = true;
        spalten << SpaltenDefinition(f, false, false);
    }
    sqlite3_finalize(s);
    Einheit(v, [&] {
        Ddl(v, QStringLiteral("CREATE %1TABLE %2 (%3)")
                   .arg(db->temporaer.contains(Faltung(ziel)) ? QStringLiteral("TEMP ") : QString(), Bezeichner(ziel),
                        spalten.join(',')));
        Ddl(v, QStringLiteral("INSERT INTO %1 %2").arg(Bezeichner(ziel), sqlite));
        db->recordsAffected = sqlite3_changes(v.db);
    });
    db->SchemaGeaendert();
    return true;
}
}

bool DdlAusfuehren(const std::shared_ptr<DatenbankKern>& db, const QString& jetSql)
{
    // Every statement passes here: the expression is compiled once, not per statement.
    static const QRegularExpression zwischenraum(QStringLiteral("\\s+"));
    const QString anfang = jetSql.trimmed().section(zwischenraum, 0, 0).toUpper();
    if (anfang != "CREATE" && anfang != "ALTER" && anfang != "DROP" && anfang != "SELECT")
        return false;
    std::vector<Token> t = Zerlegen(jetSql);
    if (t.empty())
        return false;
    if (anfang == "SELECT")
        return TabelleErstellen(db, jetSql, t);

    DdlLeser l(t, 3290);
    if (l.Nimm("CREATE")) {
        const bool eindeutig = l.Nimm("UNIQUE");
        if (l.Nimm("INDEX")) {
            l.FehlerArt(3291);
            auto ix = std::make_shared<IndexKern>();
            ix->name = l.Bezeichnung();
            l.Erwarte("ON");
            const QString tabelle = l.Bezeichnung();
            auto neu = DdlLeser::NeuerIndex(ix->name, l.Spaltenliste());
            neu->unique = eindeutig;
            if (l.Nimm("WITH")) {
                do {
                    if (l.Nimm("PRIMARY"))
                        neu->primary = neu->unique = neu->required = true;
                    else if (l.Nimm("DISALLOW"))
                        l.Erwarte("NULL"), neu->required = true;
                    else if (l.Nimm("IGNORE"))
                        l.Erwarte("NULL"), neu->ignoreNulls = true;
                    else
                        l.Fehler();
                } while (l.Nimm("AND"));
            }
            if (!l.AmEnde())
                l.Fehler();
            auto td = TabelleOderFehler(db, tabelle);
            IndexAnlegen(*td, neu);
            return true;
        }
        if (eindeutig || !l.Nimm("TABLE"))
            return false;
        TabelleKern td;
        td.name = l.Bezeichnung();
        l.ErwarteZeichen('(');
        do {
            if (l.Jetzt().Ist("CONSTRAINT")) {
                l.Nimm("CONSTRAINT");
                td.indexe.push_back(l.Tabellenregel(l.Bezeichnung()));
            } else if (l.Jetzt().Ist("PRIMARY") || l.Jetzt().Ist("UNIQUE")) {
                td.indexe.push_back(l.Tabellenregel({}));
            } else {
                td.felder.push_back(l.Spalte(td.indexe));
            }
        } while (l.NimmZeichen(','));
        l.ErwarteZeichen(')');
        if (!l.AmEnde())
            l.Fehler();
        TabelleAnlegen(db, td);
        td.db.reset();
        return true;
    }
    if (l.Nimm("DROP")) {
        l.FehlerArt(3295);
        if (l.Nimm("TABLE")) {
            const QString name = l.Bezeichnung();
            if (!l.AmEnde())
                l.Fehler();
            TabelleLoeschen(db, name);
            return true;
        }
        if (l.Nimm("INDEX")) {
            const QString name = l.Bezeichnung();
            l.Erwarte("ON");
            const QString tabelle = l.Bezeichnung();
            if (!l.AmEnde())
                l.Fehler();
            auto td = TabelleOderFehler(db, tabelle);
            IndexLoeschen(*td, name);
            return true;
        }
        return false;
    }
    if (l.Nimm("ALTER")) {
        l.FehlerArt(3293);
        if (!l.Nimm("TABLE"))
            return false;
        auto td = TabelleOderFehler(db, l.Bezeichnung());
        if (l.Nimm("ADD")) {
            if (l.Nimm("CONSTRAINT")) {
                auto ix = l.Tabellenregel(l.Bezeichnung());
                if (!l.AmEnde())
                    l.Fehler();
                IndexAnlegen(*td, ix);
                return true;
            }
            l.Nimm("COLUMN");
            std::vector<std::shared_ptr<IndexKern>> indexe;
            auto f = l.Spalte(indexe);
            if (!l.AmEnde() || !indexe.empty())
                l.Fehler();
            SpalteAnfuegen(*td, f);
            return true;
        }
        if (l.Nimm("DROP")) {
            if (l.Nimm("CONSTRAINT")) {
                const QString name = l.Bezeichnung();
                if (!l.AmEnde())
                    l.Fehler();
                IndexLoeschen(*td, name);
                return true;
            }
            l.Nimm("COLUMN");
            const QString name = l.Bezeichnung();
            if (!l.AmEnde())
                l.Fehler();
            SpalteLoeschen(*td, name);
            return true;
        }
        JetFehler(Fehler::NichtUnterstuetzt, QuelleDb);
    }
    return false;
}

// ---- Saved queries ---------------------------------------------------------------------

void AbfrageAnlegen(const std::shared_ptr<DatenbankKern>& db, const QString& name, const QString& jetSql, bool ersetzen)
{
    Verbindung& v = db->V();
    QString echt;
    bool sicht = false;
    const bool vorhanden = TabelleVorhanden(v.db, name, &echt, &sicht);
    if (vorhanden && (!ersetzen || !sicht))
        JetFehler(3012, QuelleQd, name);
    const QString sqlite = Uebersetzt(jetSql);
    Einheit(v, [&] {
        Ddl(v, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\"Name\" TEXT COLLATE NOCASE PRIMARY KEY, \"SQL\" TEXT NOT NULL)")
                   .arg(QLatin1String(AbfragenTabelle)));
        if (vorhanden)
            Ddl(v, QStringLiteral("DROP VIEW %1").arg(Bezeichner(echt)));
        Ddl(v, QStringLiteral("CREATE VIEW %1 AS %2").arg(Bezeichner(vorhanden ? echt : name), sqlite));
        Anweisung a(v.Intern(QStringLiteral("INSERT OR REPLACE INTO %1 (\"Name\", \"SQL\") VALUES (?1, ?2)")
                                 .arg(QLatin1String(AbfragenTabelle)).toUtf8(), Vorgang::Schreiben));
        TextBinden(*a, 1, vorhanden ? echt : name);
        TextBinden(*a, 2, jetSql);
        const int rc = sqlite3_step(*a);
        if (rc != SQLITE_DONE)
            SqliteFehler(v.db, rc, Vorgang::Schreiben, QuelleQd, v.pfad);
    });
}

namespace {
QStringList Namen(Verbindung& v, const char* sql)
{
    QStringList n;
    Anweisung a(v.Intern(sql, Vorgang::Lesen));
    while (sqlite3_step(*a) == SQLITE_ROW)
        n << Text(*a, 0);
    return n;
}

QStringList Tabellennamen(Verbindung& v)
{
    QStringList n = Namen(v, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name COLLATE NOCASE");
    n.erase(std::remove_if(n.begin(), n.end(), IstSystemtabelle), n.end());
    return n;
}

QStringList Abfragenamen(Verbindung& v)
{
    return Namen(v, "SELECT name FROM sqlite_master WHERE type='view' ORDER BY name COLLATE NOCASE");
}
}

int QueryDefs::Count() const
{
    Objektpruefung(m_db.get());
    return int(Abfragenamen(m_db->V()).size());
}

QueryDef QueryDefs::Item(int index) const
{
    Objektpruefung(m_db.get());
    const QStringList n = Abfragenamen(m_db->V());
    if (index < 0 || index >= n.size())
        JetFehler(Fehler::NichtInAuflistung, QStringLiteral("DAO.QueryDefs"));
    return Item(n[index]);
}

QueryDef QueryDefs::Item(const QString& name) const
{
    Objektpruefung(m_db.get());
    QString echt;
    bool sicht = false;
    if (!TabelleVorhanden(m_db->V().db, name, &echt, &sicht) || !sicht)
        JetFehler(Fehler::NichtInAuflistung, QStringLiteral("DAO.QueryDefs"));
    auto k = std::make_shared<AbfrageKern>();
    k->db = m_db;
    k->name = echt;
    return QueryDef(std::move(k));
}

void QueryDefs::Delete(const QString& name)
{
    QueryDef q = Item(name);
    Verbindung& v = m_db->V();
    Einheit(v, [&] {
        Ddl(v, QStringLiteral("DROP VIEW %1").arg(Bezeichner(q.Name())));
        if (TabelleVorhanden(v.db, QLatin1String(AbfragenTabelle))) {
            Anweisung a(v.Intern(QStringLiteral("DELETE FROM %1 WHERE \"Name\"=?1").arg(QLatin1String(AbfragenTabelle)).toUtf8(),
                                 Vorgang::Schreiben));
            TextBinden(*a, 1, q.Name());
            sqlite3_step(*a);
        }
    });
}

QString QueryDef::Name() const
{
    Objektpruefung(m_k.get());
    return m_k->name;
}

QString QueryDef::SQL() const
{
    Objektpruefung(m_k.get());
    Verbindung& v = m_k->db->V();
    if (TabelleVorhanden(v.db, QLatin1String(AbfragenTabelle))) {
        Anweisung a(v.Intern(QStringLiteral("SELECT \"SQL\" FROM %1 WHERE \"Name\"=?1").arg(QLatin1String(AbfragenTabelle)).toUtf8(),
                             Vorgang::Lesen));
        TextBinden(*a, 1, m_k->name);
        if (sqlite3_step(*a) == SQLITE_ROW)
            return Text(*a, 0);
    }
    // A view made by other means: its SQLite text.
    Anweisung a(v.Intern("SELECT sql FROM sqlite_master WHERE type='view' AND name=?1", Vorgang::Lesen));
    TextBinden(*a, 1, m_k->name);
    if (sqlite3_step(*a) == SQLITE_ROW) {
        const QString sql = Text(*a, 0);
        static const QRegularExpression kopf(QStringLiteral("^\\s*CREATE\\s+VIEW\\s+.*?\\s+AS\\s+"),
                                             QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        return QString(sql).remove(kopf);
    }
    return {};
}

void QueryDef::SetSQL(const QString& jetSql)
{
    Objektpruefung(m_k.get());
    AbfrageAnlegen(m_k->db, m_k->name, jetSql, true);
}

QueryDefs Database::QueryDefs() const
{
    if (!m_k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
    m_k->V();
    Dao::QueryDefs q;
    q.m_db = m_k;
    return q;
}

QueryDef Database::CreateQueryDef(const QString& name, const QString& jetSql)
{
    if (!m_k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
    AbfrageAnlegen(m_k, name, jetSql, false);
    return QueryDefs().Item(name);
}

// ---- Table definitions ----------------------------------------------------------------

TableDefs Database::TableDefs() const
{
    if (!m_k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
    m_k->V();
    Dao::TableDefs t;
    t.m_db = m_k;
    return t;
}

TableDef Database::CreateTableDef(const QString& name) const
{
    if (!m_k)
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt);
    auto k = std::make_shared<TabelleKern>();
    k->name = name;
    k->ersteller = m_k;
    return TableDef(std::move(k));
}

int TableDefs::Count() const
{
    Objektpruefung(m_db.get());
    return int(Tabellennamen(m_db->V()).size());
}

TableDef TableDefs::Item(int index) const
{
    Objektpruefung(m_db.get());
    const QStringList n = Tabellennamen(m_db->V());
    if (index < 0 || index >= n.size())
        JetFehler(Fehler::NichtInAuflistung, QStringLiteral("DAO.TableDefs"));
    return Item(n[index]);
}

TableDef TableDefs::Item(const QString& name) const
{
    Objektpruefung(m_db.get());
    auto td = TabelleLesen(m_db, name);
    if (!td || IstSystemtabelle(td->name))
        JetFehler(Fehler::NichtInAuflistung, QStringLiteral("DAO.TableDefs"));
    return TableDef(std::move(td));
}

void TableDefs::Append(const TableDef& tabelle)
{
    Objektpruefung(m_db.get());
    Objektpruefung(tabelle.m_k.get());
    if (tabelle.m_k->Angehaengt())
        JetFehler(3367, QStringLiteral("DAO.TableDefs"));
    TabelleAnlegen(m_db, *tabelle.m_k);
}

void TableDefs::Delete(const QString& name)
{
    Objektpruefung(m_db.get());
    if (!TabelleLesen(m_db, name))
        JetFehler(Fehler::NichtInAuflistung, QStringLiteral("DAO.TableDefs"));
    TabelleLoeschen(m_db, name);
}

QString TableDef::Name() const
{
    Objektpruefung(m_k.get());
    return m_k->name;
}

void TableDef::SetName(const QString& name)
{
    Objektpruefung(m_k.get());
    if (m_k->Angehaengt())
        JetFehler(Fehler::UngueltigeOperation, QuelleTd);
    m_k->name = name;
}

Field TableDef::CreateField(const QString& name, int typ, int groesse) const
{
    Objektpruefung(m_k.get());
    return Field::Create(name, typ, groesse);
}

Index TableDef::CreateIndex(const QString& name) const
{
    Objektpruefung(m_k.get());
    auto ix = std::make_shared<IndexKern>();
    ix->name = name;
    return Index(std::move(ix));
}

Fields TableDef::Fields() const
{
    Objektpruefung(m_k.get());
    Dao::Fields f;
    f.m_td = m_k;
    return f;
}

Indexes TableDef::Indexes() const
{
    Objektpruefung(m_k.get());
    Dao::Indexes i;
    i.m_td = m_k;
    return i;
}

long TableDef::RecordCount() const
{
    Objektpruefung(m_k.get());
    if (!m_k->Angehaengt())
        return 0;
    Verbindung& v = m_k->db->V();
    Anweisung a(v.Intern(("SELECT count(*) FROM " + Bezeichner(m_k->name)).toUtf8(), Vorgang::Lesen));
    const int rc = sqlite3_step(*a);
    if (rc != SQLITE_ROW)
        SqliteFehler(v.db, rc, Vorgang::Lesen, QuelleTd, v.pfad);
    return long(sqlite3_column_int64(*a, 0));
}

void Fields::Append(const Field& feld)
{
    Objektpruefung(feld.m_k.get());
    if (m_rs || feld.m_k->rs || feld.m_k->td)
        JetFehler(Fehler::UngueltigeOperation, QStringLiteral("DAO.Fields"));
    if (m_td) {
        SpalteAnfuegen(*m_td, feld.m_k);
        return;
    }
    Objektpruefung(m_ix.get());
    if (m_ix->angehaengt)
        JetFehler(Fehler::UngueltigeOperation, QStringLiteral("DAO.Fields"));
    feld.m_k->gebunden = true;
    m_ix->felder.push_back(feld.m_k);
}

void Fields::Delete(const QString& name)
{
    if (m_rs)
        JetFehler(Fehler::UngueltigeOperation, QStringLiteral("DAO.Fields"));
    if (m_td) {
        SpalteLoeschen(*m_td, name);
        return;
    }
    Objektpruefung(m_ix.get());
    if (m_ix->angehaengt)
        JetFehler(Fehler::UngueltigeOperation, QStringLiteral("DAO.Fields"));
    auto& l = m_ix->felder;
    auto it = std::find_if(l.begin(), l.end(), [&](auto& f) { return Faltung(f->name) == Faltung(name); });
    if (it == l.end())
        JetFehler(Fehler::NichtInAuflistung, QStringLiteral("DAO.Fields"));
    l.erase(it);
}

int Indexes::Count() const
{
    Objektpruefung(m_td.get());
    return int(m_td->indexe.size());
}

Index Indexes::Item(int index) const
{
    Objektpruefung(m_td.get());
    if (index < 0 || index >= int(m_td->indexe.size()))
        JetFehler(Fehler::NichtInAuflistung, QStringLiteral("DAO.Indexes"));
    return Index(m_td->indexe[size_t(index)]);
}

Index Indexes::Item(const QString& name) const
{
    Objektpruefung(m_td.get());
    for (const auto& ix : m_td->indexe)
        if (Faltung(ix->name) == Faltung(name))
            return Index(ix);
    JetFehler(Fehler::NichtInAuflistung, QStringLiteral("DAO.Indexes"));
}

void Indexes::Append(const Index& index)
{
    Objektpruefung(m_td.get());
    Objektpruefung(index.m_k.get());
    if (index.m_k->td)
        JetFehler(3367, QStringLiteral("DAO.Indexes"));
    IndexAnlegen(*m_td, index.m_k);
}

void Indexes::Delete(const QString& name)
{
    Objektpruefung(m_td.get());
    IndexLoeschen(*m_td, name);
}

// ---- Index ------------------------------------------------------------------------------

#define IX_LESEN(feld)          \
    Objektpruefung(m_k.get()); \
    return m_k->feld
#define IX_SETZEN(feld, wert)                                  \
    Objektpruefung(m_k.get());                                \
    if (m_k->angehaengt)                                      \
        JetFehler(Fehler::UngueltigeOperation, QuelleIx);     \
    m_k->feld = wert

QString Index::Name() const { IX_LESEN(name); }
void Index::SetName(const QString& name) { IX_SETZEN(name, name); }
bool Index::Primary() const { IX_LESEN(primary); }
void Index::SetPrimary(bool ja) { IX_SETZEN(primary, ja); if (ja) m_k->unique = m_k->required = true; }
bool Index::Unique() const { IX_LESEN(unique); }
void Index::SetUnique(bool ja) { IX_SETZEN(unique, ja); }
bool Index::Required() const { IX_LESEN(required); }
void Index::SetRequired(bool ja) { IX_SETZEN(required, ja); }
bool Index::IgnoreNulls() const { IX_LESEN(ignoreNulls); }
void Index::SetIgnoreNulls(bool ja) { IX_SETZEN(ignoreNulls, ja); }

Field Index::CreateField(const QString& name) const
{
    Objektpruefung(m_k.get());
    return Field::Create(name);
}

Fields Index::Fields() const
{
    Objektpruefung(m_k.get());
    Dao::Fields f;
    f.m_ix = m_k;
    return f;
}

#undef IX_LESEN
#undef IX_SETZEN

// ---- Field properties --------------------------------------------------------------------

Field Field::Create(const QString& name, int typ, int groesse)
{
    auto k = std::make_shared<FeldKern>();
    k->name = name;
    k->typ = typ;
    k->groesse = StandardGroesse(typ, groesse);
    k->attribute = IstTextTyp(typ) ? dbVariableField : dbFixedField;
    return Field(std::move(k));
}

namespace {
// Properties of a field in the database or in a recordset cannot change here.
void Aenderbar(const FeldKern& k)
{
    if (k.rs || (k.td && k.td->Angehaengt()) || (k.gebunden && k.index >= 0))
        JetFehler(Fehler::UngueltigeOperation, QuelleFeld);
}
}

#define FELD_LESEN(feld)        \
    Objektpruefung(m_k.get()); \
    return m_k->feld
#define FELD_SETZEN(feld, wert) \
    Objektpruefung(m_k.get()); \
    Aenderbar(*m_k);           \
    m_k->feld = wert

QString Field::Name() const { FELD_LESEN(name); }
void Field::SetName(const QString& name) { FELD_SETZEN(name, name); }
int Field::Type() const { FELD_LESEN(typ); }
void Field::SetType(int typ)
{
    FELD_SETZEN(typ, typ);
    m_k->groesse = StandardGroesse(typ, typ == dbText ? m_k->groesse : 0);
    m_k->attribute = (m_k->attribute & dbAutoIncrField) | (IstTextTyp(typ) ? dbVariableField : dbFixedField);
}
int Field::Size() const { FELD_LESEN(groesse); }
void Field::SetSize(int groesse)
{
    Objektpruefung(m_k.get());
    Aenderbar(*m_k);
    // Only a text has a size of its own.
    if (m_k->typ == dbText)
        m_k->groesse = groesse;
}
bool Field::Required() const { FELD_LESEN(required); }
void Field::SetRequired(bool ja) { FELD_SETZEN(required, ja); }
bool Field::AllowZeroLength() const { FELD_LESEN(leerErlaubt); }
void Field::SetAllowZeroLength(bool ja)
{
    Objektpruefung(m_k.get());
    Aenderbar(*m_k);
    if (IstTextTyp(m_k->typ))
        m_k->leerErlaubt = ja;
}
long Field::Attributes() const { FELD_LESEN(attribute); }
void Field::SetAttributes(long attribute) { FELD_SETZEN(attribute, attribute); }
QString Field::ValidationText() const { FELD_LESEN(gueltigkeitstext); }
void Field::SetValidationText(const QString& text) { FELD_SETZEN(gueltigkeitstext, text); }
int Field::OrdinalPosition() const { FELD_LESEN(position); }
QString Field::SourceTable() const { FELD_LESEN(quellTabelle); }
QString Field::SourceField() const { FELD_LESEN(quellFeld); }

#undef FELD_LESEN
#undef FELD_SETZEN

}
