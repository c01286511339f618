// Collation "JET" and Jet Like patterns.
#include "platform/jet/JetText.h"

#include "platform/core/Laufzeitfehler.h"
#include "platform/jet/JetSql.h"

#include <QList>
#include <array>

namespace Jet::Intern {
namespace {

// One character folded for ordering: up to two base letters and an accent weight.
struct Faltung {
    char32_t basis[2] = {0, 0};
    quint8 n = 1;
    quint8 akzent = 0;
};

constexpr char32_t TabellenEnde = 0x250;   // Latin-1 and Latin Extended A/B

const std::array<Faltung, TabellenEnde>& Tabelle()
{
    static const std::array<Faltung, TabellenEnde> t = [] {
        std::array<Faltung, TabellenEnde> a{};
        for (char32_t c = 0; c < TabellenEnde; ++c) {
            Faltung& f = a[c];
            const QString d = QString(QChar(char16_t(c))).normalized(QString::NormalizationForm_D);
            f.basis[0] = QChar(d.at(0)).toCaseFolded().unicode();
            if (d.size() > 1 && d.at(1).unicode() >= 0x300 && d.at(1).unicode() < 0x370)
                f.akzent = quint8(d.at(1).unicode() - 0x2FF);
        }
        auto zwei = [&](char32_t c, char a1, char a2) {
            a[c].basis[0] = char32_t(a1);
            a[c].basis[1] = char32_t(a2);
            a[c].n = 2;
            a[c].akzent = 0x71;
        };
        auto eins = [&](char32_t c, char b, quint8 akzent) {
            a[c].basis[0] = char32_t(b);
            a[c].akzent = akzent;
        };
        zwei(0xDF, 's', 's');
        zwei(0xC6, 'a', 'e');
        zwei(0xE6, 'a', 'e');
        zwei(0x152, 'o', 'e');
        zwei(0x153, 'o', 'e');
        zwei(0xDE, 't', 'h');
        zwei(0xFE, 't', 'h');
        eins(0xD8, 'o', 0x72);
        eins(0xF8, 'o', 0x72);
        eins(0x110, 'd', 0x72);
        eins(0x111, 'd', 0x72);
        eins(0x141, 'l', 0x72);
        eins(0x142, 'l', 0x72);
        eins(0x131, 'i', 0x72);
        return a;
    }();
    return t;
}

Faltung Falten(char32_t c)
{
    if (c < TabellenEnde)
        return Tabelle()[c];
    Faltung f;
    if (c == 0x1E9E) {   // capital sharp s
        f.basis[0] = f.basis[1] = 's';
        f.n = 2;
        f.akzent = 0x71;
        return f;
    }
    f.basis[0] = QChar::toCaseFolded(uint(c));
    return f;
}

char32_t Lesen(const unsigned char*& p, const unsigned char* e)
{
    const unsigned char b = *p++;
    if (b < 0x80)
        return b;
    int mehr = 0;
    char32_t c = 0;
    if ((b & 0xE0) == 0xC0) {
        mehr = 1;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        mehr = 2;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        mehr = 3;
        c = b & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int i = 0; i < mehr; ++i) {
        if (p >= e || (*p & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (*p++ & 0x3F);
    }
    return c;
}

// Walks a text as a stream of folded base letters with their accent weights.
class Leser {
public:
    Leser(const char* t, int n)
        : m_p(reinterpret_cast<const unsigned char*>(t)), m_e(m_p + n) {}
    bool Naechstes(char32_t& basis, quint8& akzent)
    {
        if (m_rest) {
            basis = m_f.basis[m_f.n - m_rest--];
            akzent = m_f.akzent;
            return true;
        }
        if (m_p >= m_e)
            return false;
        m_f = Falten(Lesen(m_p, m_e));
        m_rest = m_f.n - 1;
        basis = m_f.basis[0];
        akzent = m_f.akzent;
        return true;
    }

private:
    const unsigned char* m_p;
    const unsigned char* m_e;
    Faltung m_f;
    int m_rest = 0;
};

}  // namespace

int KollationVergleich(const char* a, int na, const char* b, int nb)
{
    // Plain ASCII folds to lower case without accent: the common prefix of such
    // characters is compared directly, the rest (from the first other character on,
    // at the same place in both texts) by the full rule.
    const int n = na < nb ? na : nb;
    int i = 0;
    for (; i < n; ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
        if ((ca | cb) & 0x80)
            break;
        if (ca == cb)
            continue;
        if (unsigned(ca - 'A') < 26u)
            ca += 'a' - 'A';
        if (unsigned(cb - 'A') < 26u)
            cb += 'a' - 'A';
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (i == n && na == nb)
        return 0;
    a += i, na -= i, b += i, nb -= i;

    int akzentUnterschied = 0;
    Leser la(a, na), lb(b, nb);
    for (;;) {
        char32_t ba = 0, bb = 0;
        quint8 aa = 0, ab = 0;
        const bool hatA = la.Naechstes(ba, aa);
        const bool hatB = lb.Naechstes(bb, ab);
        if (!hatA || !hatB)
            return hatA ? 1 : hatB ? -1 : akzentUnterschied;
        if (ba != bb)
            return ba < bb ? -1 : 1;
        if (!akzentUnterschied && aa != ab)
            akzentUnterschied = aa < ab ? -1 : 1;
    }
}

struct Muster {
    struct Element {
        enum Art { Stern, Eins, Ziffer, Zeichen, Klasse } art = Zeichen;
        char32_t z = 0;
        bool negiert = false;
        std::vector<char32_t> einzeln;
        std::vector<std::pair<quint32, quint32>> bereiche;
    };
    std::vector<Element> elemente;
};

namespace {

std::u32string Gefaltet(const QString& s)
{
    std::u32string r;
    r.reserve(s.size());
    for (char32_t c : s.toUcs4())
        r.push_back(QChar::toCaseFolded(uint(c)));
    return r;
}

// Order key of one character for the ranges of a class: base letter, then accent.
quint32 Schluessel(char32_t c)
{
    const Faltung f = Falten(c);
    return (quint32(f.basis[0]) << 8) | f.akzent;
}

bool EinzelnPasst(const Muster::Element& e, char32_t c)
{
    switch (e.art) {
    case Muster::Element::Eins:
        return true;
    case Muster::Element::Ziffer:
        return c >= '0' && c <= '9';
    case Muster::Element::Zeichen:
        return e.z == c;
    case Muster::Element::Klasse: {
        bool drin = false;
        for (char32_t z : e.einzeln)
            drin = drin || z == c;
        const quint32 k = Schluessel(c);
        for (const auto& [von, bis] : e.bereiche)
            drin = drin || (k >= von && k <= bis);
        return drin != e.negiert;
    }
    case Muster::Element::Stern:
        break;
    }
    return false;
}

}  // namespace

std::shared_ptr<const Muster> MusterUebersetzen(const QString& muster)
{
    auto m = std::make_shared<Muster>();
    const std::u32string p = Gefaltet(muster);
    for (size_t i = 0; i < p.size(); ++i) {
        Muster::Element e;
        const char32_t c = p[i];
        if (c == '*') {
            if (!m->elemente.empty() && m->elemente.back().art == Muster::Element::Stern)
                continue;
            e.art = Muster::Element::Stern;
        } else if (c == '?') {
            e.art = Muster::Element::Eins;
        } else if (c == '#') {
            e.art = Muster::Element::Ziffer;
        } else if (c == '[') {
            const size_t zu = p.find(U']', i + 1);
            if (zu == std::u32string::npos)
                throw Laufzeitfehler(93, QStringLiteral("Ungültige Musterzeichenfolge"), QStringLiteral("Jet"));
            std::u32string innen = p.substr(i + 1, zu - i - 1);
            i = zu;
            if (innen.empty())
                continue;   // "[]" stands for nothing
            e.art = Muster::Element::Klasse;
            size_t k = 0;
            if (innen[0] == '!') {
                e.negiert = true;
                k = 1;
            }
            if (k == innen.size()) {   // "[!]"
                e.art = Muster::Element::Eins;
                m->elemente.push_back(e);
                continue;
            }
            for (; k < innen.size(); ++k) {
                if (k + 2 < innen.size() && innen[k + 1] == '-') {
                    e.bereiche.emplace_back(Schluessel(innen[k]), Schluessel(innen[k + 2]));
                    k += 2;
                } else {
                    e.einzeln.push_back(innen[k]);
                }
            }
        } else {
            e.art = Muster::Element::Zeichen;
            e.z = c;
        }
        m->elemente.push_back(std::move(e));
    }
    return m;
}

bool MusterPasst(const Muster& m, const QString& text)
{
    const std::u32string t = Gefaltet(text);
    const auto& el = m.elemente;
    size_t ti = 0, pi = 0, sternP = std::string::npos, sternT = 0;
    while (ti < t.size()) {
        if (pi < el.size() && el[pi].art == Muster::Element::Stern) {
            sternP = pi++;
            sternT = ti;
        } else if (pi < el.size() && EinzelnPasst(el[pi], t[ti])) {
            ++pi;
            ++ti;
        } else if (sternP != std::string::npos) {
            pi = sternP + 1;
            ti = ++sternT;
        } else {
            return false;
        }
    }
    while (pi < el.size() && el[pi].art == Muster::Element::Stern)
        ++pi;
    return pi == el.size();
}

}  // namespace Jet::Intern

namespace Jet {

int Vergleichen(const QString& a, const QString& b)
{
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return Intern::KollationVergleich(ua.constData(), ua.size(), ub.constData(), ub.size());
}

bool Wie(const QString& text, const QString& muster)
{
    return Intern::MusterPasst(*Intern::MusterUebersetzen(muster), text);
}

}  // namespace Jet
