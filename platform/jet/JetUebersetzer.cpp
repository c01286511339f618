// Writes the parsed Jet statement as SQLite SQL; caches the results by statement text.
#include "platform/jet/JetSql.h"

#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/jet/JetParser.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <limits>
#include <sqlite3.h>

namespace Jet {
namespace Intern {
namespace {

[[noreturn]] void Werfen(long nummer, const QString& text, int pos)
{
    throw Laufzeitfehler(nummer, QStringLiteral("%1 (Position %2).").arg(text).arg(pos + 1), QStringLiteral("Jet"));
}

bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// SQLite precedence, higher binds tighter.
enum Rang { Oder = 1, Und = 2, Nicht = 3, Gleichheit = 4, Relation = 5, Bit = 7, Summe = 8, Produkt = 9,
            Verkettung = 10, Unaer = 11, Primaer = 12 };

enum class Typ { Unbekannt, Text, Zahl };

struct Sql {
    QString text;
    int rang = Primaer;
    Typ typ = Typ::Unbekannt;
    bool spalte = false;   // a plain column: its own collation applies
};

QString P(const Sql& s, int rang)
{
    return s.rang < rang ? QLatin1Char('(') + s.text + QLatin1Char(')') : s.text;
}

// Text compared against a literal or an expression: compare as Jet does.
QString MitKollation(const Sql& s)
{
    return P(s, Primaer) + QStringLiteral(" COLLATE JET");
}

bool Textartig(const Sql& s)
{
    return s.typ == Typ::Text && !s.spalte;
}

QString Bezeichner(const QString& name)
{
    static const QRegularExpression einfach(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (einfach.match(name).hasMatch()) {
        const QByteArray u = name.toUtf8();
        if (!sqlite3_keyword_check(u.constData(), u.size()))
            return name;
    }
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QString TextLiteral(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString Zahltext(double d)
{
    return QString::number(d, 'g', 17);
}

struct Funktion {
    const char* jet;
    const char* sqlite;
    int min, max;
    Typ typ;
};

const Funktion* FunktionSuchen(const QString& name)
{
    static const Funktion tabelle[] = {
        {"date", "JetDate", 0, 0, Typ::Zahl},
        {"now", "JetNow", 0, 0, Typ::Zahl},
        {"time", "JetTime", 0, 0, Typ::Zahl},
        {"dateanz", "JetDateAnz", 0, 0, Typ::Zahl},
        {"dateadd", "JetDateAdd", 3, 3, Typ::Zahl},
        {"datediff", "JetDateDiff", 3, 5, Typ::Zahl},
        {"datepart", "JetDatePart", 2, 4, Typ::Zahl},
        {"dateserial", "JetDateSerial", 3, 3, Typ::Zahl},
        {"timeserial", "JetTimeSerial", 3, 3, Typ::Zahl},
        {"datevalue", "JetDateValue", 1, 1, Typ::Zahl},
        {"timevalue", "JetTimeValue", 1, 1, Typ::Zahl},
        {"cdate", "JetCDate", 1, 1, Typ::Zahl},
        {"cvdate", "JetCDate", 1, 1, Typ::Zahl},
        {"year", "JetYear", 1, 1, Typ::Zahl},
        {"month", "JetMonth", 1, 1, Typ::Zahl},
        {"day", "JetDay", 1, 1, Typ::Zahl},
        {"hour", "JetHour", 1, 1, Typ::Zahl},
        {"minute", "JetMinute", 1, 1, Typ::Zahl},
        {"second", "JetSecond", 1, 1, Typ::Zahl},
        {"weekday", "JetWeekday", 1, 2, Typ::Zahl},
        {"weekdayname", "JetWeekdayName", 1, 3, Typ::Text},
        {"monthname", "JetMonthName", 1, 2, Typ::Text},
        {"format", "JetFormat", 1, 4, Typ::Text},
        {"val", "JetVal", 1, 1, Typ::Zahl},
        {"str", "JetStr", 1, 1, Typ::Text},
        {"cstr", "JetCStr", 1, 1, Typ::Text},
        {"cint", "JetCInt", 1, 1, Typ::Zahl},
        {"clng", "JetCLng", 1, 1, Typ::Zahl},
        {"cbyte", "JetCByte", 1, 1, Typ::Zahl},
        {"cdbl", "JetCDbl", 1, 1, Typ::Zahl},
        {"csng", "JetCDbl", 1, 1, Typ::Zahl},
        {"ccur", "JetCCur", 1, 1, Typ::Zahl},
        {"cbool", "JetCBool", 1, 1, Typ::Zahl},
        {"mid", "JetMid", 2, 3, Typ::Text},
        {"left", "JetLeft", 2, 2, Typ::Text},
        {"right", "JetRight", 2, 2, Typ::Text},
        {"instr", "JetInStr", 2, 4, Typ::Zahl},
        {"instrrev", "JetInStrRev", 2, 4, Typ::Zahl},
        {"lcase", "JetLCase", 1, 1, Typ::Text},
        {"ucase", "JetUCase", 1, 1, Typ::Text},
        {"len", "JetLen", 1, 1, Typ::Zahl},
        {"trim", "JetTrim", 1, 1, Typ::Text},
        {"ltrim", "JetLTrim", 1, 1, Typ::Text},
        {"rtrim", "JetRTrim", 1, 1, Typ::Text},
        {"space", "JetSpace", 1, 1, Typ::Text},
        {"string", "JetString", 2, 2, Typ::Text},
        {"replace", "JetReplace", 3, 6, Typ::Text},
        {"strcomp", "JetStrComp", 2, 3, Typ::Zahl},
        {"chr", "JetChr", 1, 1, Typ::Text},
        {"chrw", "JetChrW", 1, 1, Typ::Text},
        {"asc", "JetAsc", 1, 1, Typ::Zahl},
        {"abs", "JetAbs", 1, 1, Typ::Zahl},
        {"sgn", "JetSgn", 1, 1, Typ::Zahl},
        {"int", "JetInt", 1, 1, Typ::Zahl},
        {"fix", "JetFix", 1, 1, Typ::Zahl},
        {"round", "JetRound", 1, 2, Typ::Zahl},
        {"sqr", "JetSqr", 1, 1, Typ::Zahl},
        {"hex", "JetHex", 1, 1, Typ::Text},
        {"isnumeric", "JetIsNumeric", 1, 1, Typ::Zahl},
        {"isdate", "JetIsDate", 1, 1, Typ::Zahl},
        {"count", "count", 1, 1, Typ::Zahl},
        {"sum", "sum", 1, 1, Typ::Zahl},
        {"avg", "avg", 1, 1, Typ::Zahl},
        {"min", "min", 1, 1, Typ::Unbekannt},
        {"max", "max", 1, 1, Typ::Unbekannt},
        {"first", "JetFirst", 1, 1, Typ::Unbekannt},
        {"last", "JetLast", 1, 1, Typ::Unbekannt},
    };
    for (const Funktion& f : tabelle)
        if (Gleich(name, QLatin1String(f.jet)))
            return &f;
    return nullptr;
}

bool Wahrheitswertig(const Ausdruck& a)
{
    switch (a.art) {
    case Ausdruck::Vergleich:
    case Ausdruck::Wie:
    case Ausdruck::IstNull:
    case Ausdruck::Zwischen:
    case Ausdruck::InListe:
    case Ausdruck::InAbfrage:
    case Ausdruck::Existiert:
        return true;
    case Ausdruck::Unaer:
        return a.text == QLatin1String("NOT");
    case Ausdruck::Binaer:
        return a.text == QLatin1String("AND") || a.text == QLatin1String("OR") || a.text == QLatin1String("XOR") ||
               a.text == QLatin1String("EQV") || a.text == QLatin1String("IMP");
    case Ausdruck::Funktion:
        return Gleich(a.text, QStringLiteral("isnull"));
    default:
        return false;
    }
}

struct Blatt {
    const Quelle* quelle;
};

void Blaetter(const Quelle& q, std::vector<const Quelle*>& v, bool& aussen, std::vector<const Ausdruck*>& bedingungen)
{
    if (q.art == Quelle::Verbund) {
        if (q.verbund == Quelle::Links || q.verbund == Quelle::Rechts)
            aussen = true;
        Blaetter(*q.links, v, aussen, bedingungen);
        Blaetter(*q.rechts, v, aussen, bedingungen);
        if (q.bedingung)
            bedingungen.push_back(q.bedingung.get());
    } else {
        v.push_back(&q);
    }
}

QString Bezug(const Quelle& q)
{
    return q.alias.isEmpty() ? q.name : q.alias;
}

// ---- a formatted day as a range on its date column ----------------------
// "Format(Beginn,'YYYYMMDD')='20261224'" and the times of day beside it select rows
// of one range of Beginn; written as that range in front of the conditions as they
// stand, the index on the column finds them instead of a Jet call per row.

std::atomic<bool> g_tagesbereiche{true};

constexpr qint64 TagSek = 86400;

// Days and seconds of the day a condition can hold for; beyond them it is never true.
struct Kasten {
    qint64 tagVon = std::numeric_limits<qint64>::min(), tagBis = std::numeric_limits<qint64>::max();
    qint64 sekVon = 0, sekBis = TagSek - 1;
    bool Leer() const { return tagVon > tagBis || sekVon > sekBis; }
};

Kasten Schnitt(Kasten a, const Kasten& b)
{
    a.tagVon = std::max(a.tagVon, b.tagVon);
    a.tagBis = std::min(a.tagBis, b.tagBis);
    a.sekVon = std::max(a.sekVon, b.sekVon);
    a.sekBis = std::min(a.sekBis, b.sekBis);
    return a;
}

Kasten Huelle(Kasten a, const Kasten& b)
{
    if (a.Leer())
        return b;
    if (b.Leer())
        return a;
    a.tagVon = std::min(a.tagVon, b.tagVon);
    a.tagBis = std::max(a.tagBis, b.tagBis);
    a.sekVon = std::min(a.sekVon, b.sekVon);
    a.sekBis = std::max(a.sekBis, b.sekBis);
    return a;
}

bool GleicheSpalte(const Ausdruck& a, const Ausdruck& b)
{
    return a.art == Ausdruck::Spalte && b.art == Ausdruck::Spalte && Gleich(a.text, b.text) && Gleich(a.tabelle, b.tabelle);
}

// The column of Format(column,'muster'), else null.
const Ausdruck* FormatSpalte(const Ausdruck& a, QLatin1String muster)
{
    if (a.art != Ausdruck::Funktion || a.stern || !Gleich(a.text, QStringLiteral("format")) || a.kinder.size() != 2)
        return nullptr;
    const Ausdruck& s = *a.kinder[0];
    const Ausdruck& m = *a.kinder[1];
    if (s.art != Ausdruck::Spalte || m.art != Ausdruck::Text || !Gleich(m.text, muster))
        return nullptr;
    return &s;
}

bool Ziffern(const QString& t, int n, qint64& wert)
{
    if (t.size() != n)
        return false;
    wert = 0;
    for (QChar z : t) {
        if (z < QLatin1Char('0') || z > QLatin1Char('9'))
            return false;
        wert = wert * 10 + (z.unicode() - '0');
    }
    return true;
}

// The comparison "Format(spalte, muster) op 'ziffern'" in either order; op as seen from Format.
bool FormatVergleich(const Ausdruck& a, const Ausdruck& spalte, QLatin1String muster, int stellen, QString& op,
                     qint64& wert)
{
    if (a.art != Ausdruck::Vergleich)
        return false;
    const Ausdruck* l = a.kinder[0].get();
    const Ausdruck* r = a.kinder[1].get();
    op = a.text;
    const Ausdruck* f = FormatSpalte(*l, muster);
    if (!f) {
        f = FormatSpalte(*r, muster);
        std::swap(l, r);
        if (op.startsWith(QLatin1Char('<')) && op != QLatin1String("<>"))
            op.replace(0, 1, QLatin1Char('>'));
        else if (op.startsWith(QLatin1Char('>')))
            op.replace(0, 1, QLatin1Char('<'));
    }
    return f && GleicheSpalte(*f, spalte) && r->art == Ausdruck::Text && Ziffern(r->text, stellen, wert);
}

// The seconds of the day whose "HHNNSS" text stands in the relation to the six digits.
// Digits of equal length compare as the numbers they spell, under the collation too, and
// that number grows with the second.
void Sekunden(const QString& op, qint64 wert, Kasten& k)
{
    auto code = [](qint64 x) { return x / 3600 * 10000 + x / 60 % 60 * 100 + x % 60; };
    auto erste = [&](qint64 w) {   // the first second whose number is w or more; TagSek for none
        qint64 von = 0, bis = TagSek;
        while (von < bis) {
            const qint64 mitte = (von + bis) / 2;
            if (code(mitte) < w)
                von = mitte + 1;
            else
                bis = mitte;
        }
        return von;
    };
    qint64 von = 0, bis = TagSek - 1;
    if (op == QLatin1String(">="))
        von = erste(wert);
    else if (op == QLatin1String(">"))
        von = erste(wert + 1);
    else if (op == QLatin1String("<="))
        bis = erste(wert + 1) - 1;
    else if (op == QLatin1String("<"))
        bis = erste(wert) - 1;
    else if (op == QLatin1String("=")) {
        von = erste(wert);
        bis = von < TagSek && code(von) == wert ? von : -1;
    }
    k.sekVon = std::max(k.sekVon, von);
    k.sekBis = std::min(k.sekBis, bis);
}

// Where a row can lie for the condition to be true (Null and false both drop the row).
Kasten Grenzen(const Ausdruck& a, const Ausdruck& spalte)
{
    Kasten k;
    QString op;
    qint64 wert = 0;
    if (a.art == Ausdruck::Binaer && a.text == QLatin1String("AND"))
        return Schnitt(Grenzen(*a.kinder[0], spalte), Grenzen(*a.kinder[1], spalte));
    if (a.art == Ausdruck::Binaer && a.text == QLatin1String("OR"))
        return Huelle(Grenzen(*a.kinder[0], spalte), Grenzen(*a.kinder[1], spalte));
    if (FormatVergleich(a, spalte, QLatin1String("yyyymmdd"), 8, op, wert)) {
        if (op != QLatin1String("="))
            return k;
        const QDate d(int(wert / 10000), int(wert / 100 % 100), int(wert % 100));
        if (!d.isValid()) {   // no day is written so
            k.tagVon = 1;
            k.tagBis = 0;
            return k;
        }
        const double tag = Plattform::AusQDate(d);
        if (Plattform::FormatDatum(tag, QStringLiteral("yyyymmdd")).toLongLong() != wert)
            return k;
        k.tagVon = k.tagBis = qint64(tag);
        return k;
    }
    if (FormatVergleich(a, spalte, QLatin1String("hhnnss"), 6, op, wert)) {
        Sekunden(op, wert, k);
        return k;
    }
    if (a.art == Ausdruck::Zwischen && !a.negiert && FormatSpalte(*a.kinder[0], QLatin1String("hhnnss")) &&
        GleicheSpalte(*FormatSpalte(*a.kinder[0], QLatin1String("hhnnss")), spalte)) {
        qint64 u = 0, o = 0;
        if (a.kinder[1]->art == Ausdruck::Text && Ziffern(a.kinder[1]->text, 6, u) && a.kinder[2]->art == Ausdruck::Text &&
            Ziffern(a.kinder[2]->text, 6, o)) {
            Sekunden(QStringLiteral(">="), u, k);
            Sekunden(QStringLiteral("<="), o, k);
        }
    }
    return k;
}

// The top-level conditions joined by And.
void Teile(const Ausdruck& a, std::vector<const Ausdruck*>& v)
{
    if (a.art == Ausdruck::Binaer && a.text == QLatin1String("AND")) {
        Teile(*a.kinder[0], v);
        Teile(*a.kinder[1], v);
    } else {
        v.push_back(&a);
    }
}

bool NurTabellen(const Quelle& q)
{
    if (q.art == Quelle::Verbund)
        return NurTabellen(*q.links) && NurTabellen(*q.rechts);
    return q.art == Quelle::Tabelle;
}

class Schreiber {
public:
    QString Anweisung(const Intern::Anweisung& a)
    {
        m_parameter = a.parameter;
        switch (a.art) {
        case Intern::Anweisung::Auswahl:
            if (!a.abfrage->into.isEmpty())
                return QStringLiteral("CREATE TABLE ") + Bezeichner(a.abfrage->into) + QStringLiteral(" AS ") +
                       Abfrage(*a.abfrage);
            return Abfrage(*a.abfrage);
        case Intern::Anweisung::Einfuegen:
            return Einfuegen(a);
        case Intern::Anweisung::Aendern:
            return Aendern(a);
        case Intern::Anweisung::Loeschen:
            return Loeschen(a);
        case Intern::Anweisung::TabelleAnlegen:
            return TabelleAnlegen(a);
        case Intern::Anweisung::IndexAnlegen: {
            QStringList s, ohneNull;
            for (const auto& [name, ab] : a.indexSpalten) {
                s << Bezeichner(name) + (ab ? QStringLiteral(" DESC") : QString());
                ohneNull << Bezeichner(name) + QStringLiteral(" IS NOT NULL");
            }
            return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)%5")
                .arg(a.indexEindeutig ? QStringLiteral("UNIQUE ") : QString(),
                     Bezeichner(IndexName(a.tabelle, a.indexName)), Bezeichner(a.tabelle), s.join(QStringLiteral(", ")),
                     a.indexOhneNull ? QStringLiteral(" WHERE ") + ohneNull.join(QStringLiteral(" AND ")) : QString());
        }
        case Intern::Anweisung::SichtAnlegen:
            return QStringLiteral("CREATE VIEW ") + Bezeichner(a.tabelle) + QStringLiteral(" AS ") + Abfrage(*a.abfrage);
        case Intern::Anweisung::TabelleAendern: {
            const Spaltendefinition& d = a.definitionen.front();
            if (a.aenderung == QLatin1String("DROP"))
                return QStringLiteral("ALTER TABLE ") + Bezeichner(a.tabelle) + QStringLiteral(" DROP COLUMN ") +
                       Bezeichner(d.name);
            if (SpaltenTyp(d.typ, d.groesse).contains(QLatin1String("AUTOINCREMENT")) || d.primaer || d.eindeutig)
                Werfen(3000, QStringLiteral("Ein Zählerfeld, ein Primärschlüssel oder ein eindeutiges Feld kann "
                                            "einer Tabelle nicht nachträglich hinzugefügt werden"),
                       d.pos);
            return QStringLiteral("ALTER TABLE ") + Bezeichner(a.tabelle) + QStringLiteral(" ADD COLUMN ") +
                   Bezeichner(d.name) + QLatin1Char(' ') + SpaltenTyp(d.typ, d.groesse) +
                   (d.nichtNull ? QStringLiteral(" NOT NULL") : QString());
        }
        case Intern::Anweisung::Entfernen:
            if (a.objektart == QLatin1String("INDEX"))
                return QStringLiteral("DROP INDEX ") + Bezeichner(IndexName(a.tabelle, a.indexName));
            return QStringLiteral("DROP ") + a.objektart + QLatin1Char(' ') + Bezeichner(a.tabelle);
        }
        return {};
    }

private:
    // ---- queries ----------------------------------------------------------
    QString Abfrage(const Intern::Abfrage& q)
    {
        if (!q.vereinigung)
            return Kern(q, true);
        QString s;
        for (const Intern::Abfrage* m = &q; m; m = m->vereinigung.get()) {
            if (!m->top.isEmpty())
                Werfen(3000, QStringLiteral("'TOP' in einer UNION-Abfrage wird von dieser Datenbank nicht unterstützt"),
                       m->pos);
            s += Kern(*m, false);
            if (m->vereinigung)
                s += m->vereinigungAlle ? QStringLiteral(" UNION ALL ") : QStringLiteral(" UNION ");
            else
                s += Ordnung(*m);
        }
        return s;
    }

    QString Ordnung(const Intern::Abfrage& q)
    {
        QString s;
        if (!q.ordnung.empty()) {
            QStringList o;
            for (const Sortierung& t : q.ordnung)
                o << Gruppenwert(*t.ausdruck) + (t.absteigend ? QStringLiteral(" DESC") : QString());
            s += QStringLiteral(" ORDER BY ") + o.join(QStringLiteral(", "));
        }
        if (q.topProzent)   // rounded up, as the engine does
            s += QStringLiteral(" LIMIT (SELECT (count(*) * %1 + 99) / 100 FROM (%2))").arg(q.top, Kern(q, false));
        else if (!q.top.isEmpty())
            s += QStringLiteral(" LIMIT ") + q.top;
        return s;
    }

    QString Gruppenwert(const Ausdruck& a)
    {
        const Sql w = Wert(a);
        return Textartig(w) ? MitKollation(w) : w.text;
    }

    QString Kern(const Intern::Abfrage& q, bool mitOrdnung)
    {
        int ausdruckNr = 1000;
        QString s = QStringLiteral("SELECT ");
        const bool eineTabelle = q.von.size() == 1 && q.von.front()->art == Quelle::Tabelle;
        if (q.distinct || (q.distinctRow && !eineTabelle))
            s += QStringLiteral("DISTINCT ");
        QStringList spalten;
        for (const Spaltenangabe& sp : q.spalten) {
            const Sql w = Wert(*sp.ausdruck);
            QString t = w.text;
            if (!sp.alias.isEmpty())
                t += QStringLiteral(" AS ") + Bezeichner(sp.alias);
            else if (sp.ausdruck->art != Ausdruck::Spalte && sp.ausdruck->art != Ausdruck::Stern)
                t += QStringLiteral(" AS Expr%1").arg(ausdruckNr++);
            spalten << t;
        }
        s += spalten.join(QStringLiteral(", "));
        QString vonText;
        if (!q.von.empty()) {
            QStringList v;
            for (const QuelleP& qu : q.von)
                v << QuelleSql(*qu);
            vonText = v.join(QStringLiteral(", "));
            s += QStringLiteral(" FROM ") + vonText;
        }
        if (q.wo) {
            const Sql wo = Bedingung(*q.wo);
            const QString bereich = Tagesbereich(q, vonText, mitOrdnung);
            s += QStringLiteral(" WHERE ") + (bereich.isEmpty() ? wo.text : bereich + P(wo, Und + 1));
        }
        if (!q.gruppe.empty()) {
            QStringList g;
            for (const AusdruckP& a : q.gruppe)
                g << Gruppenwert(*a);
            s += QStringLiteral(" GROUP BY ") + g.join(QStringLiteral(", "));
        }
        if (q.haben)
            s += QStringLiteral(" HAVING ") + Bedingung(*q.haben).text;
        if (mitOrdnung)
            s += Ordnung(q);
        return s;
    }

    // The range in front of a Where whose day is a formatted date column's (see Grenzen), or
    // nothing. Only where the statement orders its rows: without an order the rows would
    // come in the order of the other plan. A column holding a text or a binary value (a
    // date as text, which Format reads) widens the range to all the column's values, so
    // the conditions as they stand decide alone, as before.
    QString Tagesbereich(const Intern::Abfrage& q, const QString& vonText, bool mitOrdnung)
    {
        if (!g_tagesbereiche.load(std::memory_order_relaxed) || !mitOrdnung || q.ordnung.empty() || q.von.empty() ||
            m_ziel)
            return {};
        for (const QuelleP& qu : q.von)
            if (!NurTabellen(*qu))
                return {};
        std::vector<const Ausdruck*> teile;
        Teile(*q.wo, teile);
        const Ausdruck* spalte = nullptr;
        QString op;
        qint64 wert = 0;
        for (const Ausdruck* t : teile) {
            if (t->art != Ausdruck::Vergleich)
                continue;
            const Ausdruck* f = FormatSpalte(*t->kinder[0], QLatin1String("yyyymmdd"));
            if (!f)
                f = FormatSpalte(*t->kinder[1], QLatin1String("yyyymmdd"));
            if (f && FormatVergleich(*t, *f, QLatin1String("yyyymmdd"), 8, op, wert) && op == QLatin1String("=")) {
                spalte = f;
                break;
            }
        }
        if (!spalte)
            return {};
        if (spalte->tabelle.isEmpty())
            for (const QString& p : m_parameter)
                if (Gleich(p, spalte->text))
                    return {};
        // A Where may name a result column; the range's own queries could not.
        for (const Spaltenangabe& sp : q.spalten)
            if (Gleich(sp.alias, spalte->text))
                return {};
        const Kasten k = Grenzen(*q.wo, *spalte);
        // From day 2 on a value's day is its whole part (rounded to the second); before,
        // negative values count their time backwards.
        if (k.Leer() || k.tagVon < 2 || k.tagBis > 2958465)
            return {};
        // Format rounds to the second: one second more on each side.
        const double unten = double(k.tagVon) + double(k.sekVon - 1) / TagSek;
        const double oben = double(k.tagBis) + double(k.sekBis + 1) / TagSek;
        const QString c = Wert(*spalte).text;
        const QString texte = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2 >= '')").arg(vonText, c);
        return QStringLiteral("%2 >= (CASE WHEN %3 THEN (SELECT min(%2) FROM %1) ELSE %4 END)"
                              " AND %2 <= (CASE WHEN %3 THEN (SELECT max(%2) FROM %1) ELSE %5 END) AND ")
            .arg(vonText, c, texte, Zahltext(unten), Zahltext(oben));
    }

    QString QuelleSql(const Quelle& q)
    {
        switch (q.art) {
        case Quelle::Tabelle: {
            if (m_ziel == &q)
                return Bezeichner(q.name) + QStringLiteral(" AS ") + ZielAlias;
            QString s = Bezeichner(q.name);
            if (!q.alias.isEmpty())
                s += QStringLiteral(" AS ") + Bezeichner(q.alias);
            return s;
        }
        case Quelle::Unterabfrage: {
            QString s = QLatin1Char('(') + Abfrage(*q.abfrage) + QLatin1Char(')');
            if (!q.alias.isEmpty())
                s += QStringLiteral(" AS ") + Bezeichner(q.alias);
            return s;
        }
        case Quelle::Verbund: {
            QString rechts = QuelleSql(*q.rechts);
            if (q.rechts->art == Quelle::Verbund)
                rechts = QLatin1Char('(') + rechts + QLatin1Char(')');
            const char* art = q.verbund == Quelle::Links    ? " LEFT JOIN "
                              : q.verbund == Quelle::Rechts ? " RIGHT JOIN "
                                                            : " INNER JOIN ";
            return QuelleSql(*q.links) + QLatin1String(art) + rechts + QStringLiteral(" ON ") +
                   Bedingung(*q.bedingung).text;
        }
        }
        return {};
    }

    // ---- data statements --------------------------------------------------
    QString Einfuegen(const Intern::Anweisung& a)
    {
        QString s = QStringLiteral("INSERT INTO ") + Bezeichner(a.tabelle);
        if (!a.spalten.empty()) {
            QStringList sp;
            for (const QString& n : a.spalten)
                sp << Bezeichner(n);
            s += QStringLiteral(" (") + sp.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        if (a.abfrage) {
            if (!a.abfrage->into.isEmpty())
                Werfen(3134, QStringLiteral("Syntaxfehler in der INSERT INTO-Anweisung"), a.abfrage->pos);
            return s + QLatin1Char(' ') + Abfrage(*a.abfrage);
        }
        QStringList w;
        for (const AusdruckP& e : a.werte)
            w << Wert(*e).text;
        return s + QStringLiteral(" VALUES (") + w.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

    static bool NurZiel(const Ausdruck& a, const QString& ziel)
    {
        if (a.abfrage)
            return false;
        if (a.art == Ausdruck::Spalte || a.art == Ausdruck::Stern)
            return Gleich(a.tabelle, ziel);
        for (const AusdruckP& k : a.kinder)
            if (!NurZiel(*k, ziel))
                return false;
        return true;
    }

    QString Aendern(const Intern::Anweisung& a)
    {
        const Quelle& q = *a.quelle;
        if (q.art == Quelle::Unterabfrage)
            Werfen(3073, QStringLiteral("Operation muss eine aktualisierbare Abfrage verwenden"), q.pos);
        if (q.art == Quelle::Tabelle) {
            QString s = QStringLiteral("UPDATE ") + Bezeichner(q.name);
            if (!q.alias.isEmpty())
                s += QStringLiteral(" AS ") + Bezeichner(q.alias);
            QStringList z;
            for (const Zuweisung& zu : a.zuweisungen)
                z << Bezeichner(zu.spalte) + QStringLiteral(" = ") + Wert(*zu.wert).text;
            s += QStringLiteral(" SET ") + z.join(QStringLiteral(", "));
            if (a.wo)
                s += QStringLiteral(" WHERE ") + Bedingung(*a.wo).text;
            return s;
        }

        // A join: the table whose columns are set is the one that changes.
        std::vector<const Quelle*> blaetter;
        std::vector<const Ausdruck*> bedingungen;
        bool aussen = false;
        Blaetter(q, blaetter, aussen, bedingungen);
        QString zielBezug = a.zuweisungen.front().tabelle;
        for (const Zuweisung& zu : a.zuweisungen)
            if (!Gleich(zu.tabelle, zielBezug))
                Werfen(3000, QStringLiteral("Die Änderung mehrerer Tabellen in einer Anweisung wird von dieser "
                                            "Datenbank nicht unterstützt"),
                       zu.pos);
        const Quelle* ziel = nullptr;
        for (const Quelle* b : blaetter)
            if (zielBezug.isEmpty() ? b == blaetter.front() : Gleich(Bezug(*b), zielBezug))
                ziel = b;
        if (!ziel || ziel->art != Quelle::Tabelle)
            Werfen(3144, QStringLiteral("Syntaxfehler in UPDATE-Anweisung"), a.zuweisungen.front().pos);
        zielBezug = Bezug(*ziel);

        QString s = QStringLiteral("UPDATE ") + Bezeichner(ziel->name);
        if (!ziel->alias.isEmpty())
            s += QStringLiteral(" AS ") + Bezeichner(ziel->alias);

        if (!aussen) {
            QStringList z;
            for (const Zuweisung& zu : a.zuweisungen)
                z << Bezeichner(zu.spalte) + QStringLiteral(" = ") + Wert(*zu.wert).text;
            QStringList andere, wo;
            for (const Quelle* b : blaetter)
                if (b != ziel)
                    andere << QuelleSql(*b);
            for (const Ausdruck* b : bedingungen)
                wo << P(Bedingung(*b), Und);
            if (a.wo)
                wo << P(Bedingung(*a.wo), Und);
            return s + QStringLiteral(" SET ") + z.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                   andere.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + wo.join(QStringLiteral(" AND "));
        }

        // Outer joins: the rows to change are found by the whole join; the target
        // takes an alias inside it so that it does not clash with the table changed.
        const QString zielRef = Bezeichner(zielBezug);
        QStringList z;
        for (const Zuweisung& zu : a.zuweisungen) {
            if (NurZiel(*zu.wert, zielBezug)) {
                z << Bezeichner(zu.spalte) + QStringLiteral(" = ") + Wert(*zu.wert).text;
                continue;
            }
            Umbenennen u(*this, ziel, zielBezug);
            QString sub = QStringLiteral("(SELECT ") + Wert(*zu.wert).text + QStringLiteral(" FROM ") + QuelleSql(q) +
                          QStringLiteral(" WHERE ") + ZielAlias + QStringLiteral(".rowid = ") + zielRef +
                          QStringLiteral(".rowid");
            if (a.wo)
                sub += QStringLiteral(" AND ") + P(Bedingung(*a.wo), Und);
            z << Bezeichner(zu.spalte) + QStringLiteral(" = ") + sub + QStringLiteral(" LIMIT 1)");
        }
        Umbenennen u(*this, ziel, zielBezug);
        QString auswahl = QStringLiteral("SELECT ") + ZielAlias + QStringLiteral(".rowid FROM ") + QuelleSql(q);
        if (a.wo)
            auswahl += QStringLiteral(" WHERE ") + Bedingung(*a.wo).text;
        return s + QStringLiteral(" SET ") + z.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + zielRef +
               QStringLiteral(".rowid IN (") + auswahl + QLatin1Char(')');
    }

    QString Loeschen(const Intern::Anweisung& a)
    {
        const Quelle& q = *a.quelle;
        if (q.art == Quelle::Tabelle) {
            QString s = QStringLiteral("DELETE FROM ") + Bezeichner(q.name);
            if (!q.alias.isEmpty())
                s += QStringLiteral(" AS ") + Bezeichner(q.alias);
            if (a.wo)
                s += QStringLiteral(" WHERE ") + Bedingung(*a.wo).text;
            return s;
        }
        const QString tabelleFehlt = QStringLiteral("Geben Sie die Tabelle an, die die zu löschenden Datensätze enthält");
        if (q.art != Quelle::Verbund || a.loeschZiel.isEmpty() || a.loeschZiel == QLatin1String("*"))
            Werfen(3128, tabelleFehlt, a.pos);
        std::vector<const Quelle*> blaetter;
        std::vector<const Ausdruck*> bedingungen;
        bool aussen = false;
        Blaetter(q, blaetter, aussen, bedingungen);
        const Quelle* ziel = nullptr;
        for (const Quelle* b : blaetter)
            if (Gleich(Bezug(*b), a.loeschZiel))
                ziel = b;
        if (!ziel || ziel->art != Quelle::Tabelle)
            Werfen(3128, tabelleFehlt, a.pos);
        QString s = QStringLiteral("DELETE FROM ") + Bezeichner(ziel->name) + QStringLiteral(" WHERE rowid IN (SELECT ") +
                    Bezeichner(Bezug(*ziel)) + QStringLiteral(".rowid FROM ") + QuelleSql(q);
        if (a.wo)
            s += QStringLiteral(" WHERE ") + Bedingung(*a.wo).text;
        return s + QLatin1Char(')');
    }

    QString TabelleAnlegen(const Intern::Anweisung& a)
    {
        QStringList teile;
        const Spaltendefinition* zaehler = nullptr;
        for (const Spaltendefinition& d : a.definitionen) {
            const QString typ = SpaltenTyp(d.typ, d.groesse);
            const bool istZaehler = typ.contains(QLatin1String("AUTOINCREMENT"));
            if (istZaehler) {
                if (zaehler)
                    Werfen(3000, QStringLiteral("Eine Tabelle kann nur ein Zählerfeld haben"), d.pos);
                zaehler = &d;
            }
            QString t = Bezeichner(d.name) + QLatin1Char(' ') + typ;
            if (d.nichtNull)
                t += QStringLiteral(" NOT NULL");
            if (d.primaer && !istZaehler)
                t += (d.einschraenkung.isEmpty() ? QString()
                                                 : QStringLiteral(" CONSTRAINT ") + Bezeichner(d.einschraenkung)) +
                     QStringLiteral(" PRIMARY KEY");
            if (d.eindeutig)
                t += QStringLiteral(" UNIQUE");
            teile << t;
        }
        if (!a.primaerSchluessel.empty()) {
            const bool nurZaehler = zaehler && a.primaerSchluessel.size() == 1 &&
                                    Gleich(a.primaerSchluessel.front(), zaehler->name);
            if (zaehler && !nurZaehler)
                Werfen(3000, QStringLiteral("Ein Zählerfeld muss der Primärschlüssel der Tabelle sein"), a.pos);
            if (!zaehler) {
                QStringList k;
                for (const QString& n : a.primaerSchluessel)
                    k << Bezeichner(n);
                teile << QStringLiteral("CONSTRAINT ") + Bezeichner(a.schluesselName) + QStringLiteral(" PRIMARY KEY (") +
                             k.join(QStringLiteral(", ")) + QLatin1Char(')');
            }
        }
        for (const auto& e : a.eindeutigeSchluessel) {
            QStringList k;
            for (const QString& n : e)
                k << Bezeichner(n);
            teile << QStringLiteral("UNIQUE (") + k.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        return QStringLiteral("CREATE TABLE ") + Bezeichner(a.tabelle) + QStringLiteral(" (") +
               teile.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

    // ---- expressions ------------------------------------------------------
    // Inside an outer-join update the target is reached through its alias.
    static inline const QString ZielAlias = QStringLiteral("__ziel");
    struct Umbenennen {
        Umbenennen(Schreiber& s, const Quelle* ziel, const QString& bezug) : m_s(s)
        {
            m_s.m_ziel = ziel;
            m_s.m_zielBezug = bezug;
        }
        ~Umbenennen()
        {
            m_s.m_ziel = nullptr;
            m_s.m_zielBezug.clear();
        }
        Schreiber& m_s;
    };

    QString Qualifizierer(const QString& tabelle) const
    {
        if (m_ziel && Gleich(tabelle, m_zielBezug))
            return ZielAlias;
        return Bezeichner(tabelle);
    }

    Sql Bedingung(const Ausdruck& a) { return Ausdrucken(a, true); }
    Sql Wert(const Ausdruck& a) { return Ausdrucken(a, false); }

    Sql Ausdrucken(const Ausdruck& a, bool bedingung)
    {
        if (Wahrheitswertig(a)) {
            Sql s = Logik(a);
            if (bedingung)
                return s;
            // A truth value used as a value is -1/0, as the engine stores yes/no.
            return {QStringLiteral("-(") + s.text + QLatin1Char(')'), Unaer, Typ::Zahl};
        }
        return Wertausdruck(a);
    }

    Sql Logik(const Ausdruck& a)
    {
        switch (a.art) {
        case Ausdruck::Vergleich: {
            Sql l = Wert(*a.kinder[0]);
            Sql r = Wert(*a.kinder[1]);
            const int rang = (a.text == QLatin1String("=") || a.text == QLatin1String("<>")) ? Gleichheit : Relation;
            QString lt = P(l, rang), rt = P(r, rang + 1);
            if (Textartig(r))
                rt = MitKollation(r);
            else if (Textartig(l))
                lt = MitKollation(l);
            return {lt + QLatin1Char(' ') + a.text + QLatin1Char(' ') + rt, rang, Typ::Zahl};
        }
        case Ausdruck::Wie: {
            const QString t = QStringLiteral("JetLike(") + Wert(*a.kinder[0]).text + QStringLiteral(", ") +
                              Wert(*a.kinder[1]).text + QLatin1Char(')');
            if (a.negiert)
                return {QStringLiteral("NOT ") + t, Nicht, Typ::Zahl};
            return {t, Primaer, Typ::Zahl};
        }
        case Ausdruck::IstNull:
            return {P(Wert(*a.kinder[0]), Relation) + (a.negiert ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL")),
                    Gleichheit, Typ::Zahl};
        case Ausdruck::Zwischen: {
            Sql l = Wert(*a.kinder[0]);
            Sql u = Wert(*a.kinder[1]);
            Sql o = Wert(*a.kinder[2]);
            QString lt = P(l, Relation);
            if (!l.spalte && (Textartig(l) || Textartig(u) || Textartig(o)))
                lt = MitKollation(l);
            return {lt + (a.negiert ? QStringLiteral(" NOT BETWEEN ") : QStringLiteral(" BETWEEN ")) + P(u, Relation) +
                        QStringLiteral(" AND ") + P(o, Relation),
                    Gleichheit, Typ::Zahl};
        }
        case Ausdruck::InListe: {
            Sql l = Wert(*a.kinder[0]);
            QStringList e;
            bool text = Textartig(l);
            for (size_t i = 1; i < a.kinder.size(); ++i) {
                Sql w = Wert(*a.kinder[i]);
                text = text || Textartig(w);
                e << w.text;
            }
            const QString lt = (text && !l.spalte) ? MitKollation(l) : P(l, Relation);
            return {lt + (a.negiert ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) + e.join(QStringLiteral(", ")) +
                        QLatin1Char(')'),
                    Gleichheit, Typ::Zahl};
        }
        case Ausdruck::InAbfrage:
            return {P(Wert(*a.kinder[0]), Relation) + (a.negiert ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) +
                        Abfrage(*a.abfrage) + QLatin1Char(')'),
                    Gleichheit, Typ::Zahl};
        case Ausdruck::Existiert:
            return {QStringLiteral("EXISTS (") + Abfrage(*a.abfrage) + QLatin1Char(')'), Primaer, Typ::Zahl};
        case Ausdruck::Unaer:
            return {QStringLiteral("NOT ") + P(Bedingung(*a.kinder[0]), Nicht), Nicht, Typ::Zahl};
        case Ausdruck::Funktion: {   // IsNull(x)
            if (a.kinder.size() != 1)
                ArgumentFehler(a);
            return {P(Wert(*a.kinder[0]), Relation) + QStringLiteral(" IS NULL"), Gleichheit, Typ::Zahl};
        }
        case Ausdruck::Binaer: {
            Sql l = Bedingung(*a.kinder[0]);
            Sql r = Bedingung(*a.kinder[1]);
            if (a.text == QLatin1String("AND"))
                return {P(l, Und) + QStringLiteral(" AND ") + P(r, Und + 1), Und, Typ::Zahl};
            if (a.text == QLatin1String("OR"))
                return {P(l, Oder) + QStringLiteral(" OR ") + P(r, Oder + 1), Oder, Typ::Zahl};
            if (a.text == QLatin1String("IMP"))
                return {QStringLiteral("NOT ") + P(l, Nicht) + QStringLiteral(" OR ") + P(r, Oder + 1), Oder, Typ::Zahl};
            const QString op = a.text == QLatin1String("XOR") ? QStringLiteral(" <> ") : QStringLiteral(" = ");
            return {QStringLiteral("(") + l.text + QStringLiteral(") <> 0") + op + QStringLiteral("((") + r.text +
                        QStringLiteral(") <> 0)"),
                    Gleichheit, Typ::Zahl};
        }
        default:
            break;
        }
        return Wertausdruck(a);
    }

    [[noreturn]] void ArgumentFehler(const Ausdruck& a)
    {
        Werfen(3075, QStringLiteral("Falsche Anzahl von Argumenten für die Funktion '%1' in Abfrageausdruck").arg(a.text),
               a.pos);
    }

    Sql Wertausdruck(const Ausdruck& a)
    {
        switch (a.art) {
        case Ausdruck::Zahl:
            return {a.text, Primaer, Typ::Zahl};
        case Ausdruck::Text:
            return {TextLiteral(a.text), Primaer, Typ::Text};
        case Ausdruck::Datum: {
            const QString t = Zahltext(a.wert);
            return {t, t.startsWith(QLatin1Char('-')) ? Unaer : Primaer, Typ::Zahl};
        }
        case Ausdruck::Wahrheit:
            return {a.text, a.text.startsWith(QLatin1Char('-')) ? Unaer : Primaer, Typ::Zahl};
        case Ausdruck::Null:
            return {QStringLiteral("NULL"), Primaer, Typ::Unbekannt};
        case Ausdruck::Spalte: {
            if (a.tabelle.isEmpty())
                for (size_t i = 0; i < m_parameter.size(); ++i)
                    if (Gleich(m_parameter[i], a.text))
                        return {QStringLiteral("?%1").arg(i + 1), Primaer, Typ::Unbekannt};
            Sql s;
            s.text = a.tabelle.isEmpty() ? Bezeichner(a.text) : Qualifizierer(a.tabelle) + QLatin1Char('.') + Bezeichner(a.text);
            s.spalte = true;
            return s;
        }
        case Ausdruck::Stern:
            return {a.tabelle.isEmpty() ? QStringLiteral("*") : Qualifizierer(a.tabelle) + QStringLiteral(".*"), Primaer,
                    Typ::Unbekannt};
        case Ausdruck::Unterabfrage:
            return {QLatin1Char('(') + Abfrage(*a.abfrage) + QLatin1Char(')'), Primaer, Typ::Unbekannt};
        case Ausdruck::Funktion:
            return FunktionSql(a);
        case Ausdruck::Unaer: {
            Sql x = Wert(*a.kinder[0]);
            if (a.text == QLatin1String("+"))
                return x;
            if (a.text == QLatin1String("-")) {
                const bool klammern = x.rang < Primaer || x.text.startsWith(QLatin1Char('-'));
                return {QLatin1Char('-') + (klammern ? QLatin1Char('(') + x.text + QLatin1Char(')') : x.text), Unaer,
                        Typ::Zahl};
            }
            return Logik(a);
        }
        case Ausdruck::Binaer:
            return BinaerSql(a);
        default:
            break;
        }
        return Logik(a);
    }

    void KetteSammeln(const Ausdruck& a, QStringList& teile)
    {
        if (a.art == Ausdruck::Binaer && a.text == QLatin1String("&")) {
            KetteSammeln(*a.kinder[0], teile);
            KetteSammeln(*a.kinder[1], teile);
        } else {
            teile << Wert(a).text;
        }
    }

    Sql BinaerSql(const Ausdruck& a)
    {
        const QString& op = a.text;
        if (op == QLatin1String("&")) {
            QStringList teile;
            KetteSammeln(a, teile);
            return {QStringLiteral("JetVerketten(") + teile.join(QStringLiteral(", ")) + QLatin1Char(')'), Primaer, Typ::Text};
        }
        Sql l = Wert(*a.kinder[0]);
        Sql r = Wert(*a.kinder[1]);
        auto aufruf = [&](const char* name, Typ typ) {
            return Sql{QLatin1String(name) + QLatin1Char('(') + l.text + QStringLiteral(", ") + r.text + QLatin1Char(')'),
                       Primaer, typ};
        };
        auto binaer = [&](const QString& sqlOp, int rang, Typ typ) {
            return Sql{P(l, rang) + QLatin1Char(' ') + sqlOp + QLatin1Char(' ') + P(r, rang + 1), rang, typ};
        };
        if (op == QLatin1String("+")) {
            // + joins two texts and adds when a number takes part; otherwise each row decides.
            if (l.typ == Typ::Text && r.typ == Typ::Text)
                return binaer(QStringLiteral("||"), Verkettung, Typ::Text);
            if (l.typ == Typ::Zahl || r.typ == Typ::Zahl)
                return binaer(QStringLiteral("+"), Summe, Typ::Zahl);
            return aufruf("JetPlus", Typ::Unbekannt);
        }
        if (op == QLatin1String("-"))
            return binaer(op, Summe, Typ::Zahl);
        if (op == QLatin1String("*"))
            return binaer(op, Produkt, Typ::Zahl);
        if (op == QLatin1String("/"))
            return {QStringLiteral("CAST(") + l.text + QStringLiteral(" AS REAL) / ") + P(r, Produkt + 1), Produkt, Typ::Zahl};
        if (op == QLatin1String("\\"))
            return aufruf("JetGanzDiv", Typ::Zahl);
        if (op == QLatin1String("MOD"))
            return aufruf("JetMod", Typ::Zahl);
        if (op == QLatin1String("^"))
            return aufruf("JetPotenz", Typ::Zahl);
        return Logik(a);
    }

    Sql FunktionSql(const Ausdruck& a)
    {
        const int n = int(a.kinder.size());
        if (Gleich(a.text, QStringLiteral("iif"))) {
            if (n != 3)
                ArgumentFehler(a);
            Sql d = Wert(*a.kinder[1]);
            Sql s = Wert(*a.kinder[2]);
            return {QStringLiteral("CASE WHEN ") + Bedingung(*a.kinder[0]).text + QStringLiteral(" THEN ") + d.text +
                        QStringLiteral(" ELSE ") + s.text + QStringLiteral(" END"),
                    Primaer, d.typ == s.typ ? d.typ : Typ::Unbekannt};
        }
        if (Gleich(a.text, QStringLiteral("switch"))) {
            if (n == 0 || n % 2)
                ArgumentFehler(a);
            QString t = QStringLiteral("CASE");
            for (int i = 0; i < n; i += 2)
                t += QStringLiteral(" WHEN ") + Bedingung(*a.kinder[i]).text + QStringLiteral(" THEN ") +
                     Wert(*a.kinder[i + 1]).text;
            return {t + QStringLiteral(" END"), Primaer, Typ::Unbekannt};
        }
        if (Gleich(a.text, QStringLiteral("nz"))) {
            if (n < 1 || n > 2)
                ArgumentFehler(a);
            Sql x = Wert(*a.kinder[0]);
            // Without a replacement a query gets the empty text.
            Sql e = n == 2 ? Wert(*a.kinder[1]) : Sql{QStringLiteral("''"), Primaer, Typ::Text};
            return {QStringLiteral("ifnull(") + x.text + QStringLiteral(", ") + e.text + QLatin1Char(')'), Primaer,
                    x.typ == e.typ ? x.typ : Typ::Unbekannt};
        }
        const Funktion* f = FunktionSuchen(a.text);
        if (!f)
            Werfen(3085, QStringLiteral("Undefinierte Funktion '%1' in Ausdruck").arg(a.text), a.pos);
        if (a.stern) {
            if (!Gleich(a.text, QStringLiteral("count")))
                ArgumentFehler(a);
            return {QStringLiteral("count(*)"), Primaer, Typ::Zahl};
        }
        if (n < f->min || n > f->max)
            ArgumentFehler(a);
        QStringList args;
        Typ typ = f->typ;
        for (const AusdruckP& k : a.kinder) {
            Sql w = Wert(*k);
            if (f->typ == Typ::Unbekannt)
                typ = w.typ;
            args << w.text;
        }
        return {QLatin1String(f->sqlite) + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')'), Primaer, typ};
    }

    const Quelle* m_ziel = nullptr;
    QString m_zielBezug;
    std::vector<QString> m_parameter;
};

struct Uebersetzung {
    QString sql;
    QStringList parameter;
};

struct Cache {
    QMutex sperre;
    QHash<QString, Uebersetzung> eintraege;
    CacheStatistik statistik;
};

Cache& DerCache()
{
    static Cache c;
    return c;
}

constexpr int CacheGroesse = 4096;

}  // namespace
}  // namespace Intern

namespace {
Intern::Uebersetzung Holen(const QString& jetSql)
{
    Intern::Cache& c = Intern::DerCache();
    {
        QMutexLocker l(&c.sperre);
        auto it = c.eintraege.constFind(jetSql);
        if (it != c.eintraege.constEnd()) {
            ++c.statistik.treffer;
            return *it;
        }
    }
    const auto anweisung = Intern::Parsen(jetSql);
    Intern::Uebersetzung u;
    u.sql = Intern::Schreiber().Anweisung(*anweisung);
    for (const QString& p : anweisung->parameter)
        u.parameter << p;
    QMutexLocker l(&c.sperre);
    ++c.statistik.uebersetzungen;
    if (c.eintraege.size() >= Intern::CacheGroesse)
        c.eintraege.clear();
    c.eintraege.insert(jetSql, u);
    return u;
}
}  // namespace

void TagesbereicheNutzen(bool an)
{
    Intern::g_tagesbereiche.store(an);
    CacheLeeren();
}

QString Uebersetzen(const QString& jetSql)
{
    return Holen(jetSql).sql;
}

QStringList Parameter(const QString& jetSql)
{
    return Holen(jetSql).parameter;
}

CacheStatistik Statistik()
{
    Intern::Cache& c = Intern::DerCache();
    QMutexLocker l(&c.sperre);
    CacheStatistik s = c.statistik;
    s.eintraege = int(c.eintraege.size());
    return s;
}

void CacheLeeren()
{
    Intern::Cache& c = Intern::DerCache();
    QMutexLocker l(&c.sperre);
    c.eintraege.clear();
    c.statistik = {};
}

}  // namespace Jet
