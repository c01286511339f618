// Lexer and recursive-descent parser of the Jet dialect.
#include "platform/jet/JetParser.h"

#include "platform/core/Laufzeitfehler.h"
#include "platform/jet/JetSql.h"

#include <QRegularExpression>

namespace Jet::Intern {
namespace {

const QString FehlerQuelle = QStringLiteral("Jet");

[[noreturn]] void Werfen(long nummer, const QString& text)
{
    throw Laufzeitfehler(nummer, text, FehlerQuelle);
}

QString MitPosition(const QString& text, int pos)
{
    return QStringLiteral("%1 (Position %2).").arg(text).arg(pos + 1);
}

bool IstNamenszeichen(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Words that end an expression or a name list; unbracketed they are no names.
bool Reserviert(const QString& w)
{
    static const char* const woerter[] = {
        "select", "from", "where", "group", "by", "having", "order", "union", "into", "and", "or",
        "not", "xor", "eqv", "imp", "mod", "like", "is", "in", "between", "on", "as", "join",
        "inner", "left", "right", "outer", "full", "set", "values", "null", "true", "false",
        "distinct", "distinctrow", "top", "asc", "desc", "exists", "all", "insert", "update",
        "delete", "percent", "with", "parameters", "transform", "pivot", "procedure"};
    for (const char* r : woerter)
        if (w.compare(QLatin1String(r), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

class Lexer {
public:
    Lexer(const QString& ganz, int von, int bis) : m_s(ganz), m_i(von), m_bis(bis) {}

    std::vector<Token> Alle()
    {
        std::vector<Token> v;
        for (;;) {
            Token t = Naechstes();
            v.push_back(t);
            if (t.art == Token::Ende)
                return v;
        }
    }

private:
    [[noreturn]] void Fehler(const QString& art, int pos)
    {
        QString auszug = m_s.mid(pos, m_bis - pos).trimmed();
        Werfen(3075, MitPosition(QStringLiteral("%1 in Abfrageausdruck '%2'").arg(art, auszug), pos));
    }

    Token Naechstes()
    {
        while (m_i < m_bis && m_s[m_i].isSpace())
            ++m_i;
        Token t;
        t.pos = m_i;
        if (m_i >= m_bis) {
            t.art = Token::Ende;
            t.ende = m_i;
            return t;
        }
        const QChar c = m_s[m_i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            t.art = Token::Text;
            int i = m_i + 1;
            for (;;) {
                if (i >= m_bis)
                    Fehler(QStringLiteral("Syntaxfehler in Zeichenfolge"), m_i);
                if (m_s[i] == c) {
                    if (i + 1 < m_bis && m_s[i + 1] == c) {
                        t.text += c;
                        i += 2;
                        continue;
                    }
                    break;
                }
                t.text += m_s[i++];
            }
            m_i = i + 1;
        } else if (c == QLatin1Char('[')) {
            t.art = Token::Klammer;
            const int zu = m_s.indexOf(QLatin1Char(']'), m_i + 1);
            if (zu < 0 || zu >= m_bis)
                Fehler(QStringLiteral("Fehlende ), ] oder fehlendes Element"), m_i);
            t.text = m_s.mid(m_i + 1, zu - m_i - 1);
            m_i = zu + 1;
        } else if (c == QLatin1Char('#')) {
            t.art = Token::Datum;
            const int zu = m_s.indexOf(QLatin1Char('#'), m_i + 1);
            if (zu < 0 || zu >= m_bis)
                Fehler(QStringLiteral("Syntaxfehler im Datum"), m_i);
            t.text = m_s.mid(m_i + 1, zu - m_i - 1);
            m_i = zu + 1;
        } else if (c.isDigit() || (c == QLatin1Char('.') && m_i + 1 < m_bis && m_s[m_i + 1].isDigit())) {
            t.art = Token::Zahl;
            int i = m_i;
            while (i < m_bis && m_s[i].isDigit())
                ++i;
            if (i < m_bis && m_s[i] == QLatin1Char('.')) {
                ++i;
                while (i < m_bis && m_s[i].isDigit())
                    ++i;
            }
            if (i < m_bis && (m_s[i] == QLatin1Char('e') || m_s[i] == QLatin1Char('E'))) {
                int k = i + 1;
                if (k < m_bis && (m_s[k] == QLatin1Char('+') || m_s[k] == QLatin1Char('-')))
                    ++k;
                if (k < m_bis && m_s[k].isDigit()) {
                    while (k < m_bis && m_s[k].isDigit())
                        ++k;
                    i = k;
                }
            }
            if (i < m_bis && IstNamenszeichen(m_s[i]))
                Fehler(QStringLiteral("Syntaxfehler (fehlender Operator)"), m_i);
            t.text = m_s.mid(m_i, i - m_i);
            m_i = i;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            t.art = Token::Name;
            int i = m_i;
            while (i < m_bis && IstNamenszeichen(m_s[i]))
                ++i;
            t.text = m_s.mid(m_i, i - m_i);
            m_i = i;
        } else {
            t.art = Token::Zeichen;
            static const char* const doppelt[] = {"<=", ">=", "<>"};
            for (const char* d : doppelt) {
                if (m_s.mid(m_i, 2) == QLatin1String(d)) {
                    t.text = QLatin1String(d);
                    m_i += 2;
                    t.ende = m_i;
                    return t;
                }
            }
            if (!QStringLiteral("=<>+-*/\\^&(),.;").contains(c))
                Fehler(QStringLiteral("Syntaxfehler (fehlender Operator)"), m_i);
            t.text = c;
            ++m_i;
        }
        t.ende = m_i;
        return t;
    }

    const QString& m_s;
    int m_i;
    int m_bis;
};

class Parser {
public:
    Parser(const QString& ganz, int von, int bis) : m_s(ganz), m_tok(Lexer(ganz, von, bis).Alle()) {}

    std::unique_ptr<Anweisung> Ganz()
    {
        auto a = AnweisungLesen();
        NimmZeichen(";");
        if (T().art != Token::Ende)
            Werfen(3142, MitPosition(QStringLiteral("Zeichen nach Ende der SQL-Anweisung gefunden"), T().pos));
        return a;
    }

    // A whole query: members joined by UNION, the last one's ORDER BY for all.
    std::unique_ptr<Abfrage> AbfrageGanz()
    {
        auto erste = AbfrageKern();
        Abfrage* letzte = erste.get();
        while (IstWort("union")) {
            ++m_i;
            bool alle = NimmWort("all");
            if (!letzte->ordnung.empty() || !letzte->into.isEmpty())
                Werfen(3141, MitPosition(Select3141(), T().pos));
            letzte->vereinigung = AbfrageKern();
            letzte->vereinigungAlle = alle;
            letzte = letzte->vereinigung.get();
        }
        return erste;
    }

    bool AmEnde() const { return T().art == Token::Ende; }

private:
    // ---- tokens -----------------------------------------------------------
    const Token& T(int vor = 0) const
    {
        const size_t k = m_i + vor;
        return k < m_tok.size() ? m_tok[k] : m_tok.back();
    }
    bool IstWort(const char* w, int vor = 0) const
    {
        const Token& t = T(vor);
        return t.art == Token::Name && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool IstZeichen(const char* z, int vor = 0) const
    {
        const Token& t = T(vor);
        return t.art == Token::Zeichen && t.text == QLatin1String(z);
    }
    bool NimmWort(const char* w)
    {
        if (!IstWort(w))
            return false;
        ++m_i;
        return true;
    }
    bool NimmZeichen(const char* z)
    {
        if (!IstZeichen(z))
            return false;
        ++m_i;
        return true;
    }
    // A name: a plain word that is not reserved, or a bracketed name.
    bool IstName(int vor = 0) const
    {
        const Token& t = T(vor);
        return t.art == Token::Klammer || (t.art == Token::Name && !Reserviert(t.text));
    }
    QString Name(long nummer, const QString& text)
    {
        if (!IstName())
            Werfen(nummer, MitPosition(text, T().pos));
        return m_tok[m_i++].text;
    }

    static QString Select3141()
    {
        return QStringLiteral("Die SELECT-Anweisung enthält ein reserviertes Wort oder einen Argumentnamen, "
                              "das/der falsch geschrieben ist oder fehlt, oder die Interpunktion ist falsch");
    }
    static QString From3131() { return QStringLiteral("Syntaxfehler in FROM-Klausel"); }

    [[noreturn]] void Nicht_unterstuetzt(const QString& was) const
    {
        Werfen(3000, MitPosition(QStringLiteral("'%1' wird von dieser Datenbank nicht unterstützt").arg(was), T().pos));
    }

    // 3075 with the expression around the fault.
    [[noreturn]] void Ausdrucksfehler(const QString& art = QStringLiteral("Syntaxfehler (fehlender Operator)"),
                                      int pos = -1) const
    {
        if (pos < 0)
            pos = T().pos;
        int ende = m_s.size();
        int tiefe = 0;
        for (size_t k = m_i; k < m_tok.size(); ++k) {
            const Token& t = m_tok[k];
            if (t.art == Token::Ende) {
                ende = t.pos;
                break;
            }
            if (t.art == Token::Zeichen && t.text == QLatin1String("("))
                ++tiefe;
            else if (t.art == Token::Zeichen && t.text == QLatin1String(")"))
                --tiefe;
            else if (tiefe <= 0 && t.art == Token::Zeichen && t.text == QLatin1String(";")) {
                ende = t.pos;
                break;
            } else if (tiefe <= 0 && t.art == Token::Name && k > m_i) {
                static const char* const klauseln[] = {"from", "where", "group", "having", "order",
                                                        "union", "into", "set", "values"};
                bool klausel = false;
                for (const char* w : klauseln)
                    klausel = klausel || t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
                if (klausel) {
                    ende = t.pos;
                    break;
                }
            }
        }
        const int start = qMin(m_ausdruckStart, pos);
        const QString auszug = m_s.mid(start, qMax(ende, pos) - start).trimmed();
        Werfen(3075, MitPosition(QStringLiteral("%1 in Abfrageausdruck '%2'").arg(art, auszug), pos));
    }

    AusdruckP Neu(Ausdruck::Art art, int pos, const QString& text = {})
    {
        auto a = std::make_unique<Ausdruck>();
        a->art = art;
        a->pos = pos;
        a->text = text;
        return a;
    }

    // ---- statements -------------------------------------------------------
    std::unique_ptr<Anweisung> AnweisungLesen()
    {
        if (IstWort("parameters")) {
            // PARAMETERS name type, …; statement
            const QString fehler = QStringLiteral("Syntaxfehler in der PARAMETERS-Deklaration");
            ++m_i;
            std::vector<QString> namen;
            do {
                namen.push_back(Name(3000, fehler));
                if (T().art != Token::Name)
                    Werfen(3000, MitPosition(fehler, T().pos));
                const int typPos = T().pos;
                const QString typ = m_tok[m_i++].text;
                int groesse = -1;
                if (NimmZeichen("(")) {
                    groesse = Groesse(3000, fehler);
                    if (!NimmZeichen(")"))
                        Werfen(3000, MitPosition(fehler, T().pos));
                }
                try {
                    SpaltenTyp(typ, groesse);
                } catch (const Laufzeitfehler&) {
                    Werfen(3000, MitPosition(fehler, typPos));
                }
            } while (NimmZeichen(","));
            if (!NimmZeichen(";") || IstWort("parameters"))
                Werfen(3000, MitPosition(fehler, T().pos));
            auto a = AnweisungLesen();
            a->parameter = std::move(namen);
            return a;
        }
        if (IstWort("select")) {
            auto a = std::make_unique<Anweisung>();
            a->art = Anweisung::Auswahl;
            a->pos = T().pos;
            a->abfrage = AbfrageGanz();
            return a;
        }
        if (IstWort("insert"))
            return Einfuegen();
        if (IstWort("update"))
            return Aendern();
        if (IstWort("delete"))
            return Loeschen();
        if (IstWort("create"))
            return Anlegen();
        if (IstWort("alter"))
            return TabelleAendern();
        if (IstWort("drop"))
            return Entfernen();
        if (IstWort("transform") || IstWort("procedure") || IstWort("execute"))
            Nicht_unterstuetzt(T().text);
        Werfen(3129, MitPosition(QStringLiteral("Ungültige SQL-Anweisung; 'DELETE', 'INSERT', 'PROCEDURE', "
                                                "'SELECT' oder 'UPDATE' erwartet"),
                                 T().pos));
    }

    std::unique_ptr<Abfrage> AbfrageKern()
    {
        auto q = std::make_unique<Abfrage>();
        q->pos = T().pos;
        if (!NimmWort("select"))
            Werfen(3141, MitPosition(Select3141(), T().pos));
        for (;;) {
            if (NimmWort("all"))
                continue;
            if (NimmWort("distinct")) {
                q->distinct = true;
                continue;
            }
            if (NimmWort("distinctrow")) {
                q->distinctRow = true;
                continue;
            }
            if (IstWort("top")) {
                ++m_i;
                if (T().art != Token::Zahl || T().text.contains(QLatin1Char('.')))
                    Werfen(3141, MitPosition(Select3141(), T().pos));
                q->top = m_tok[m_i++].text;
                q->topProzent = NimmWort("percent");
                continue;
            }
            break;
        }
        do {
            Spaltenangabe s;
            m_ausdruckStart = T().pos;
            if (IstZeichen("*")) {
                s.ausdruck = Neu(Ausdruck::Stern, T().pos);
                ++m_i;
            } else {
                s.ausdruck = AusdruckLesen();
                if (NimmWort("as"))
                    s.alias = Name(3141, Select3141());
            }
            q->spalten.push_back(std::move(s));
        } while (NimmZeichen(","));
        if (NimmWort("into"))
            q->into = Name(3141, Select3141());
        if (NimmWort("from")) {
            do
                q->von.push_back(QuelleVerbund());
            while (NimmZeichen(","));
        }
        if (NimmWort("where"))
            q->wo = KlauselAusdruck();
        if (IstWort("group")) {
            ++m_i;
            if (!NimmWort("by"))
                Werfen(3141, MitPosition(Select3141(), T().pos));
            do
                q->gruppe.push_back(KlauselAusdruck());
            while (NimmZeichen(","));
        }
        if (NimmWort("having"))
            q->haben = KlauselAusdruck();
        if (IstWort("order")) {
            ++m_i;
            if (!NimmWort("by"))
                Werfen(3138, MitPosition(QStringLiteral("Syntaxfehler in ORDER BY-Klausel"), T().pos));
            do {
                Sortierung s;
                s.ausdruck = KlauselAusdruck();
                if (NimmWort("desc"))
                    s.absteigend = true;
                else
                    NimmWort("asc");
                q->ordnung.push_back(std::move(s));
            } while (NimmZeichen(","));
        }
        if (!AmEnde() && !IstZeichen(";") && !IstZeichen(")") && !IstWort("union"))
            Werfen(3141, MitPosition(Select3141(), T().pos));
        return q;
    }

    QuelleP QuelleVerbund()
    {
        QuelleP links = QuellePrimaer();
        for (;;) {
            Quelle::Verbundart art;
            const int pos = T().pos;
            if (IstWort("inner") && IstWort("join", 1)) {
                art = Quelle::Inner;
                m_i += 2;
            } else if ((IstWort("left") || IstWort("right")) && (IstWort("join", 1) || (IstWort("outer", 1) && IstWort("join", 2)))) {
                art = IstWort("left") ? Quelle::Links : Quelle::Rechts;
                m_i += IstWort("outer", 1) ? 3 : 2;
            } else if (IstWort("join") || IstWort("full") || IstWort("cross")) {
                Werfen(3131, MitPosition(From3131(), T().pos));
            } else {
                return links;
            }
            QuelleP rechts = QuellePrimaer();
            if (!NimmWort("on"))
                Werfen(3131, MitPosition(QStringLiteral("JOIN-Ausdruck nicht unterstützt"), T().pos));
            auto v = std::make_unique<Quelle>();
            v->art = Quelle::Verbund;
            v->verbund = art;
            v->pos = pos;
            v->links = std::move(links);
            v->rechts = std::move(rechts);
            v->bedingung = KlauselAusdruck();
            links = std::move(v);
        }
    }

    void AliasLesen(Quelle& q)
    {
        if (NimmWort("as"))
            q.alias = Name(3131, From3131());
        else if (IstName())
            q.alias = m_tok[m_i++].text;
    }

    QuelleP QuellePrimaer()
    {
        const Ebene e(*this, true);
        auto q = std::make_unique<Quelle>();
        q->pos = T().pos;
        if (IstZeichen("(")) {
            ++m_i;
            if (IstWort("select")) {
                q->art = Quelle::Unterabfrage;
                q->abfrage = AbfrageGanz();
                if (!NimmZeichen(")"))
                    Werfen(3131, MitPosition(From3131(), T().pos));
                AliasLesen(*q);
                return q;
            }
            QuelleP innen = QuelleVerbund();
            if (!NimmZeichen(")"))
                Werfen(3131, MitPosition(From3131(), T().pos));
            return innen;
        }
        static const QRegularExpression auswahl(QStringLiteral("^\\s*select\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
        if (T().art == Token::Klammer && IstZeichen(".", 1) && auswahl.match(T().text).hasMatch()) {
            // [ Select … ]. as t1: the bracketed derived table.
            const Token& k = T();
            Parser innen(m_s, k.pos + 1, k.ende - 1);
            q->art = Quelle::Unterabfrage;
            q->abfrage = innen.AbfrageGanz();
            if (!innen.AmEnde())
                Werfen(3131, MitPosition(From3131(), innen.T().pos));
            m_i += 2;
            AliasLesen(*q);
            return q;
        }
        q->art = Quelle::Tabelle;
        q->name = Name(3131, From3131());
        AliasLesen(*q);
        return q;
    }

    std::unique_ptr<Anweisung> Einfuegen()
    {
        auto a = std::make_unique<Anweisung>();
        a->art = Anweisung::Einfuegen;
        a->pos = T().pos;
        const QString fehler = QStringLiteral("Syntaxfehler in der INSERT INTO-Anweisung");
        ++m_i;
        if (!NimmWort("into"))
            Werfen(3134, MitPosition(fehler, T().pos));
        a->tabelle = Name(3134, fehler);
        if (NimmZeichen("(")) {
            do {
                QString n = Name(3134, fehler);
                if (NimmZeichen("."))   // T.col
                    n = Name(3134, fehler);
                a->spalten.push_back(n);
            } while (NimmZeichen(","));
            if (!NimmZeichen(")"))
                Werfen(3134, MitPosition(fehler, T().pos));
        }
        if (NimmWort("values")) {
            if (!NimmZeichen("("))
                Werfen(3134, MitPosition(fehler, T().pos));
            do
                a->werte.push_back(KlauselAusdruck());
            while (NimmZeichen(","));
            if (!NimmZeichen(")"))
                Werfen(3134, MitPosition(fehler, T().pos));
            if (!a->spalten.empty() && a->spalten.size() != a->werte.size())
                Werfen(3346, MitPosition(QStringLiteral("Anzahl der Abfragewerte und Anzahl der Zielfelder "
                                                        "sind unterschiedlich"),
                                         a->pos));
        } else if (IstWort("select")) {
            a->abfrage = AbfrageGanz();
        } else {
            Werfen(3134, MitPosition(fehler, T().pos));
        }
        return a;
    }

    std::unique_ptr<Anweisung> Aendern()
    {
        auto a = std::make_unique<Anweisung>();
        a->art = Anweisung::Aendern;
        a->pos = T().pos;
        const QString fehler = QStringLiteral("Syntaxfehler in UPDATE-Anweisung");
        ++m_i;
        if (!IstName() && !IstZeichen("("))
            Werfen(3144, MitPosition(fehler, T().pos));
        a->quelle = QuelleVerbund();
        if (!NimmWort("set"))
            Werfen(3144, MitPosition(fehler, T().pos));
        do {
            Zuweisung z;
            z.pos = T().pos;
            z.spalte = Name(3144, fehler);
            if (NimmZeichen(".")) {
                z.tabelle = z.spalte;
                z.spalte = Name(3144, fehler);
            }
            if (!NimmZeichen("="))
                Werfen(3144, MitPosition(fehler, T().pos));
            z.wert = KlauselAusdruck();
            a->zuweisungen.push_back(std::move(z));
        } while (NimmZeichen(","));
        if (NimmWort("where"))
            a->wo = KlauselAusdruck();
        return a;
    }

    std::unique_ptr<Anweisung> Loeschen()
    {
        auto a = std::make_unique<Anweisung>();
        a->art = Anweisung::Loeschen;
        a->pos = T().pos;
        const QString fehler = QStringLiteral("Syntaxfehler in der DELETE-Anweisung");
        ++m_i;
        if (NimmZeichen("*")) {
            a->loeschZiel = QStringLiteral("*");
        } else if (IstName() && IstZeichen(".", 1) && IstZeichen("*", 2)) {
            a->loeschZiel = T().text;
            m_i += 3;
            if (IstZeichen(","))
                Nicht_unterstuetzt(QStringLiteral("DELETE mit mehreren Tabellen"));
        }
        if (!NimmWort("from"))
            Werfen(3000, MitPosition(fehler, T().pos));
        a->quelle = QuelleVerbund();
        if (IstZeichen(","))
            Werfen(3128, MitPosition(QStringLiteral("Geben Sie die Tabelle an, die die zu löschenden "
                                                    "Datensätze enthält"),
                                     T().pos));
        if (NimmWort("where"))
            a->wo = KlauselAusdruck();
        return a;
    }

    // ---- DDL --------------------------------------------------------------
    int Groesse(long nummer, const QString& fehler)
    {
        if (T().art != Token::Zahl || T().text.contains(QLatin1Char('.')))
            Werfen(nummer, MitPosition(fehler, T().pos));
        return m_tok[m_i++].text.toInt();
    }

    Spaltendefinition Spalte(long nummer, const QString& fehler)
    {
        Spaltendefinition d;
        d.pos = T().pos;
        d.name = Name(nummer, fehler);
        if (T().art != Token::Name)
            Werfen(3292, MitPosition(QStringLiteral("Syntaxfehler in Felddefinition"), T().pos));
        const int typPos = T().pos;
        d.typ = m_tok[m_i++].text;
        if (NimmZeichen("(")) {
            d.groesse = Groesse(3292, QStringLiteral("Syntaxfehler in Felddefinition"));
            if (NimmZeichen(","))   // counter (seed, step), decimal (precision, scale)
                Groesse(3292, QStringLiteral("Syntaxfehler in Felddefinition"));
            if (!NimmZeichen(")"))
                Werfen(3292, MitPosition(QStringLiteral("Syntaxfehler in Felddefinition"), T().pos));
        }
        try {
            SpaltenTyp(d.typ, d.groesse);
        } catch (const Laufzeitfehler& f) {
            Werfen(f.Nummer, MitPosition(QStringLiteral("Syntaxfehler in Felddefinition"), typPos));
        }
        for (;;) {
            if (IstWort("not") && IstWort("null", 1)) {
                m_i += 2;
                d.nichtNull = true;
            } else if (NimmWort("null")) {
            } else if (IstWort("constraint")) {
                ++m_i;
                d.einschraenkung = Name(3289, QStringLiteral("Syntaxfehler in der CONSTRAINT-Klausel"));
            } else if (IstWort("primary") && IstWort("key", 1)) {
                m_i += 2;
                d.primaer = true;
            } else if (NimmWort("unique")) {
                d.eindeutig = true;
            } else if (IstWort("with") && (IstWort("compression", 1) || IstWort("comp", 1))) {
                m_i += 2;
            } else if (IstWort("references") || IstWort("default")) {
                Nicht_unterstuetzt(T().text);
            } else {
                return d;
            }
        }
    }

    std::vector<QString> Namensliste(long nummer, const QString& fehler)
    {
        std::vector<QString> v;
        if (!NimmZeichen("("))
            Werfen(nummer, MitPosition(fehler, T().pos));
        do
            v.push_back(Name(nummer, fehler));
        while (NimmZeichen(","));
        if (!NimmZeichen(")"))
            Werfen(nummer, MitPosition(fehler, T().pos));
        return v;
    }

    std::unique_ptr<Anweisung> Anlegen()
    {
        auto a = std::make_unique<Anweisung>();
        a->pos = T().pos;
        ++m_i;
        if (NimmWort("table")) {
            const QString fehler = QStringLiteral("Syntaxfehler in der CREATE TABLE-Anweisung");
            a->art = Anweisung::TabelleAnlegen;
            a->tabelle = Name(3290, fehler);
            if (!NimmZeichen("("))
                Werfen(3290, MitPosition(fehler, T().pos));
            do {
                if (NimmWort("constraint")) {
                    const QString cfehler = QStringLiteral("Syntaxfehler in der CONSTRAINT-Klausel");
                    const QString name = Name(3289, cfehler);
                    if (IstWort("primary") && IstWort("key", 1)) {
                        m_i += 2;
                        if (!a->primaerSchluessel.empty())
                            Werfen(3289, MitPosition(cfehler, T().pos));
                        a->schluesselName = name;
                        a->primaerSchluessel = Namensliste(3289, cfehler);
                    } else if (NimmWort("unique")) {
                        a->eindeutigeSchluessel.push_back(Namensliste(3289, cfehler));
                    } else {
                        Nicht_unterstuetzt(QStringLiteral("CONSTRAINT ") + T().text);
                    }
                } else {
                    a->definitionen.push_back(Spalte(3290, fehler));
                }
            } while (NimmZeichen(","));
            if (!NimmZeichen(")"))
                Werfen(3290, MitPosition(fehler, T().pos));
            return a;
        }
        if (IstWort("unique") || IstWort("index")) {
            const QString fehler = QStringLiteral("Syntaxfehler in der CREATE INDEX-Anweisung");
            a->art = Anweisung::IndexAnlegen;
            a->indexEindeutig = NimmWort("unique");
            if (!NimmWort("index"))
                Werfen(3000, MitPosition(fehler, T().pos));
            a->indexName = Name(3000, fehler);
            if (!NimmWort("on"))
                Werfen(3000, MitPosition(fehler, T().pos));
            a->tabelle = Name(3000, fehler);
            if (!NimmZeichen("("))
                Werfen(3000, MitPosition(fehler, T().pos));
            do {
                const QString s = Name(3000, fehler);
                bool ab = NimmWort("desc");
                if (!ab)
                    NimmWort("asc");
                a->indexSpalten.emplace_back(s, ab);
            } while (NimmZeichen(","));
            if (!NimmZeichen(")"))
                Werfen(3000, MitPosition(fehler, T().pos));
            if (NimmWort("with")) {
                do {
                    if (NimmWort("primary"))
                        a->indexEindeutig = true;
                    else if (IstWort("disallow") && IstWort("null", 1))
                        Nicht_unterstuetzt(QStringLiteral("WITH DISALLOW NULL"));
                    else if (IstWort("ignore") && IstWort("null", 1)) {
                        m_i += 2;
                        a->indexOhneNull = true;
                    }
                    else
                        Werfen(3000, MitPosition(fehler, T().pos));
                } while (T().art == Token::Name);
            }
            return a;
        }
        if (NimmWort("view")) {
            a->art = Anweisung::SichtAnlegen;
            a->tabelle = Name(3000, QStringLiteral("Syntaxfehler in der CREATE VIEW-Anweisung"));
            if (!NimmWort("as"))
                Werfen(3000, MitPosition(QStringLiteral("Syntaxfehler in der CREATE VIEW-Anweisung"), T().pos));
            a->abfrage = AbfrageGanz();
            return a;
        }
        Werfen(3000, MitPosition(QStringLiteral("Syntaxfehler in der CREATE-Anweisung"), T().pos));
    }

    std::unique_ptr<Anweisung> TabelleAendern()
    {
        auto a = std::make_unique<Anweisung>();
        a->art = Anweisung::TabelleAendern;
        a->pos = T().pos;
        const QString fehler = QStringLiteral("Syntaxfehler in der ALTER TABLE-Anweisung");
        ++m_i;
        if (!NimmWort("table"))
            Werfen(3293, MitPosition(fehler, T().pos));
        a->tabelle = Name(3293, fehler);
        if (NimmWort("add")) {
            if (IstWort("constraint") || IstWort("primary"))
                Nicht_unterstuetzt(QStringLiteral("ALTER TABLE … ADD CONSTRAINT"));
            NimmWort("column");
            a->aenderung = QStringLiteral("ADD");
            a->definitionen.push_back(Spalte(3293, fehler));
        } else if (NimmWort("drop")) {
            if (IstWort("constraint"))
                Nicht_unterstuetzt(QStringLiteral("ALTER TABLE … DROP CONSTRAINT"));
            NimmWort("column");
            a->aenderung = QStringLiteral("DROP");
            Spaltendefinition d;
            d.pos = T().pos;
            d.name = Name(3293, fehler);
            a->definitionen.push_back(d);
        } else if (IstWort("alter")) {
            Nicht_unterstuetzt(QStringLiteral("ALTER TABLE … ALTER COLUMN"));
        } else {
            Werfen(3293, MitPosition(fehler, T().pos));
        }
        return a;
    }

    std::unique_ptr<Anweisung> Entfernen()
    {
        auto a = std::make_unique<Anweisung>();
        a->art = Anweisung::Entfernen;
        a->pos = T().pos;
        const QString fehler = QStringLiteral("Syntaxfehler in der DROP TABLE- oder DROP INDEX-Anweisung");
        ++m_i;
        if (NimmWort("table")) {
            a->objektart = QStringLiteral("TABLE");
            a->tabelle = Name(3295, fehler);
        } else if (NimmWort("view")) {
            a->objektart = QStringLiteral("VIEW");
            a->tabelle = Name(3295, fehler);
        } else if (NimmWort("index")) {
            a->objektart = QStringLiteral("INDEX");
            a->indexName = Name(3295, fehler);
            if (!NimmWort("on"))
                Werfen(3295, MitPosition(fehler, T().pos));
            a->tabelle = Name(3295, fehler);
        } else {
            Werfen(3295, MitPosition(fehler, T().pos));
        }
        return a;
    }

    // ---- expressions ------------------------------------------------------
    AusdruckP KlauselAusdruck()
    {
        m_ausdruckStart = T().pos;
        return AusdruckLesen();
    }

    AusdruckP AusdruckLesen() { return Imp(); }

    AusdruckP Binaer(const QString& op, AusdruckP l, AusdruckP r, int pos)
    {
        Tiefer();
        auto a = Neu(Ausdruck::Binaer, pos, op);
        a->kinder.push_back(std::move(l));
        a->kinder.push_back(std::move(r));
        return a;
    }

    AusdruckP Imp()
    {
        const Ebene e(*this, true);
        AusdruckP l = Eqv();
        while (IstWort("imp")) {
            const int p = T().pos;
            ++m_i;
            l = Binaer(QStringLiteral("IMP"), std::move(l), Eqv(), p);
        }
        return l;
    }
    AusdruckP Eqv()
    {
        const Ebene e(*this, false);
        AusdruckP l = Xor();
        while (IstWort("eqv")) {
            const int p = T().pos;
            ++m_i;
            l = Binaer(QStringLiteral("EQV"), std::move(l), Xor(), p);
        }
        return l;
    }
    AusdruckP Xor()
    {
        const Ebene e(*this, false);
        AusdruckP l = Oder();
        while (IstWort("xor")) {
            const int p = T().pos;
            ++m_i;
            l = Binaer(QStringLiteral("XOR"), std::move(l), Oder(), p);
        }
        return l;
    }
    AusdruckP Oder()
    {
        const Ebene e(*this, false);
        AusdruckP l = Und();
        while (IstWort("or")) {
            const int p = T().pos;
            ++m_i;
            l = Binaer(QStringLiteral("OR"), std::move(l), Und(), p);
        }
        return l;
    }
    AusdruckP Und()
    {
        const Ebene e(*this, false);
        AusdruckP l = Nicht();
        while (IstWort("and")) {
            const int p = T().pos;
            ++m_i;
            l = Binaer(QStringLiteral("AND"), std::move(l), Nicht(), p);
        }
        return l;
    }
    AusdruckP Nicht()
    {
        const Ebene e(*this, true);
        if (IstWort("not")) {
            auto a = Neu(Ausdruck::Unaer, T().pos, QStringLiteral("NOT"));
            ++m_i;
            a->kinder.push_back(Nicht());
            return a;
        }
        return Vergleich();
    }

    AusdruckP Vergleich()
    {
        const Ebene e(*this, false);
        AusdruckP l = Verkettung();
        for (;;) {
            Tiefer();
            const int p = T().pos;
            if (T().art == Token::Zeichen &&
                (T().text == QLatin1String("=") || T().text == QLatin1String("<>") || T().text == QLatin1String("<") ||
                 T().text == QLatin1String(">") || T().text == QLatin1String("<=") || T().text == QLatin1String(">="))) {
                auto a = Neu(Ausdruck::Vergleich, p, m_tok[m_i++].text);
                a->kinder.push_back(std::move(l));
                a->kinder.push_back(Verkettung());
                l = std::move(a);
                continue;
            }
            bool nicht = false;
            int vor = 0;
            if (IstWort("not") && (IstWort("like", 1) || IstWort("in", 1) || IstWort("between", 1))) {
                nicht = true;
                vor = 1;
            }
            if (IstWort("like", vor)) {
                m_i += vor + 1;
                auto a = Neu(Ausdruck::Wie, p);
                a->negiert = nicht;
                a->kinder.push_back(std::move(l));
                a->kinder.push_back(Verkettung());
                l = std::move(a);
                continue;
            }
            if (IstWort("between", vor)) {
                m_i += vor + 1;
                auto a = Neu(Ausdruck::Zwischen, p);
                a->negiert = nicht;
                a->kinder.push_back(std::move(l));
                a->kinder.push_back(Verkettung());
                if (!NimmWort("and"))
                    Ausdrucksfehler();
                a->kinder.push_back(Verkettung());
                l = std::move(a);
                continue;
            }
            if (IstWort("in", vor)) {
                m_i += vor + 1;
                if (!NimmZeichen("("))
                    Ausdrucksfehler();
                if (IstWort("select")) {
                    auto a = Neu(Ausdruck::InAbfrage, p);
                    a->negiert = nicht;
                    a->kinder.push_back(std::move(l));
                    a->abfrage = AbfrageGanz();
                    if (!NimmZeichen(")"))
                        Ausdrucksfehler(QStringLiteral("Fehlende ), ] oder fehlendes Element"));
                    l = std::move(a);
                    continue;
                }
                auto a = Neu(Ausdruck::InListe, p);
                a->negiert = nicht;
                a->kinder.push_back(std::move(l));
                do
                    a->kinder.push_back(AusdruckLesen());
                while (NimmZeichen(","));
                if (!NimmZeichen(")"))
                    Ausdrucksfehler(QStringLiteral("Fehlende ), ] oder fehlendes Element"));
                l = std::move(a);
                continue;
            }
            if (IstWort("is")) {
                ++m_i;
                auto a = Neu(Ausdruck::IstNull, p);
                a->negiert = NimmWort("not");
                if (!NimmWort("null"))
                    Ausdrucksfehler();
                a->kinder.push_back(std::move(l));
                l = std::move(a);
                continue;
            }
            return l;
        }
    }

    AusdruckP Verkettung()
    {
        const Ebene e(*this, false);
        AusdruckP l = Summe();
        while (IstZeichen("&")) {
            const int p = T().pos;
            ++m_i;
            l = Binaer(QStringLiteral("&"), std::move(l), Summe(), p);
        }
        return l;
    }
    AusdruckP Summe()
    {
        const Ebene e(*this, false);
        AusdruckP l = Rest();
        while (IstZeichen("+") || IstZeichen("-")) {
            const int p = T().pos;
            const QString op = m_tok[m_i++].text;
            l = Binaer(op, std::move(l), Rest(), p);
        }
        return l;
    }
    AusdruckP Rest()
    {
        const Ebene e(*this, false);
        AusdruckP l = GanzDivision();
        while (IstWort("mod")) {
            const int p = T().pos;
            ++m_i;
            l = Binaer(QStringLiteral("MOD"), std::move(l), GanzDivision(), p);
        }
        return l;
    }
    AusdruckP GanzDivision()
    {
        const Ebene e(*this, false);
        AusdruckP l = Produkt();
        while (IstZeichen("\\")) {
            const int p = T().pos;
            ++m_i;
            l = Binaer(QStringLiteral("\\"), std::move(l), Produkt(), p);
        }
        return l;
    }
    AusdruckP Produkt()
    {
        const Ebene e(*this, false);
        AusdruckP l = Vorzeichen();
        while (IstZeichen("*") || IstZeichen("/")) {
            const int p = T().pos;
            const QString op = m_tok[m_i++].text;
            l = Binaer(op, std::move(l), Vorzeichen(), p);
        }
        return l;
    }
    AusdruckP Vorzeichen()
    {
        const Ebene e(*this, true);
        if (IstZeichen("-") || IstZeichen("+")) {
            auto a = Neu(Ausdruck::Unaer, T().pos, m_tok[m_i++].text);
            a->kinder.push_back(Vorzeichen());
            return a;
        }
        return Potenz();
    }
    AusdruckP Potenz()
    {
        const Ebene e(*this, false);
        AusdruckP l = Primaer();
        while (IstZeichen("^")) {
            const int p = T().pos;
            ++m_i;
            AusdruckP r;
            if (IstZeichen("-") || IstZeichen("+")) {
                r = Neu(Ausdruck::Unaer, T().pos, m_tok[m_i++].text);
                r->kinder.push_back(Primaer());
            } else {
                r = Primaer();
            }
            l = Binaer(QStringLiteral("^"), std::move(l), std::move(r), p);
        }
        return l;
    }

    AusdruckP SpalteOderStern(const QString& erster, int pos)
    {
        if (IstZeichen(".")) {
            ++m_i;
            if (IstZeichen("*")) {
                ++m_i;
                auto a = Neu(Ausdruck::Stern, pos);
                a->tabelle = erster;
                return a;
            }
            if (!IstName())
                Ausdrucksfehler();
            auto a = Neu(Ausdruck::Spalte, pos, m_tok[m_i++].text);
            a->tabelle = erster;
            if (IstZeichen("."))
                Ausdrucksfehler();
            return a;
        }
        return Neu(Ausdruck::Spalte, pos, erster);
    }

    AusdruckP Primaer()
    {
        const Token& t = T();
        const int pos = t.pos;
        switch (t.art) {
        case Token::Zahl: {
            ++m_i;
            return Neu(Ausdruck::Zahl, pos, t.text);
        }
        case Token::Text: {
            ++m_i;
            return Neu(Ausdruck::Text, pos, t.text);
        }
        case Token::Datum: {
            double w = 0;
            if (!DatumsLiteral(t.text, w))
                Ausdrucksfehler(QStringLiteral("Syntaxfehler im Datum"), pos);
            ++m_i;
            auto a = Neu(Ausdruck::Datum, pos, t.text);
            a->wert = w;
            return a;
        }
        case Token::Klammer: {
            ++m_i;
            return SpalteOderStern(t.text, pos);
        }
        case Token::Zeichen: {
            if (t.text == QLatin1String("(")) {
                ++m_i;
                if (IstWort("select")) {
                    auto a = Neu(Ausdruck::Unterabfrage, pos);
                    a->abfrage = AbfrageGanz();
                    if (!NimmZeichen(")"))
                        Ausdrucksfehler(QStringLiteral("Fehlende ), ] oder fehlendes Element"));
                    return a;
                }
                const int start = m_ausdruckStart;
                AusdruckP innen = AusdruckLesen();
                m_ausdruckStart = start;
                if (!NimmZeichen(")"))
                    Ausdrucksfehler(QStringLiteral("Fehlende ), ] oder fehlendes Element"));
                return innen;
            }
            Ausdrucksfehler();
        }
        case Token::Name: {
            const QString& w = t.text;
            auto ist = [&](const char* k) { return w.compare(QLatin1String(k), Qt::CaseInsensitive) == 0; };
            if (ist("true") || ist("yes")) {
                ++m_i;
                return Neu(Ausdruck::Wahrheit, pos, QStringLiteral("-1"));
            }
            if (ist("false") || ist("no")) {
                ++m_i;
                return Neu(Ausdruck::Wahrheit, pos, QStringLiteral("0"));
            }
            if (ist("null")) {
                ++m_i;
                return Neu(Ausdruck::Null, pos);
            }
            if (ist("exists")) {
                ++m_i;
                if (!NimmZeichen("(") || !IstWort("select"))
                    Ausdrucksfehler();
                auto a = Neu(Ausdruck::Existiert, pos);
                a->abfrage = AbfrageGanz();
                if (!NimmZeichen(")"))
                    Ausdrucksfehler(QStringLiteral("Fehlende ), ] oder fehlendes Element"));
                return a;
            }
            // A word before "(" names a function, reserved or not (Left, Right, Asc).
            if (IstZeichen("(", 1) && !ist("not") && !ist("select")) {
                m_i += 2;
                auto a = Neu(Ausdruck::Funktion, pos, w);
                if (NimmZeichen(")"))
                    return a;
                if (IstZeichen("*") && IstZeichen(")", 1)) {
                    m_i += 2;
                    a->stern = true;
                    return a;
                }
                const int start = m_ausdruckStart;
                do
                    a->kinder.push_back(AusdruckLesen());
                while (NimmZeichen(","));
                m_ausdruckStart = start;
                if (!NimmZeichen(")"))
                    Ausdrucksfehler(QStringLiteral("Fehlende ), ] oder fehlendes Element"));
                return a;
            }
            if (Reserviert(w))
                Ausdrucksfehler();
            ++m_i;
            return SpalteOderStern(w, pos);
        }
        case Token::Ende:
            Ausdrucksfehler();
        }
        Ausdrucksfehler();
    }

    const QString& m_s;
    std::vector<Token> m_tok;
    size_t m_i = 0;
    int m_ausdruckStart = 0;
    // Nesting and operator chains deeper than any real query are refused before parsing,
    // translating or freeing the tree could exhaust the stack.
    static constexpr int MaximaleTiefe = 200;
    int m_tiefe = 0;
    void Tiefer()
    {
        if (++m_tiefe > MaximaleTiefe)
            Ausdrucksfehler(QStringLiteral("Ausdruck zu tief verschachtelt"), T().pos);
    }
    // Restores the depth when the rule ends; a nesting rule counts one level itself.
    struct Ebene {
        Parser& p;
        const int vorher;
        Ebene(Parser& parser, bool verschachtelt) : p(parser), vorher(parser.m_tiefe)
        {
            if (verschachtelt)
                p.Tiefer();
        }
        ~Ebene() { p.m_tiefe = vorher; }
    };
};

}  // namespace

std::unique_ptr<Anweisung> Parsen(const QString& text)
{
    Parser p(text, 0, text.size());
    return p.Ganz();
}

}  // namespace Jet::Intern
