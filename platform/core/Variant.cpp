#include "Variant.h"
#include "Datum.h"
#include "DeutschesFormat.h"
#include "Laufzeitfehler.h"
#include <QLocale>
#include <cmath>
#include <limits>

namespace Plattform {

double RundeGerade(double x)
{
    return std::nearbyint(x);  // the default rounding mode rounds halves to even
}

double Val(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            s.append(c);
    if (s.size() >= 2 && s[0] == '&') {
        const QChar art = s[1].toUpper();
        const int basis = art == 'H' ? 16 : 8;
        const int start = (art == 'H' || art == 'O') ? 2 : 1;
        quint64 wert = 0;
        int i = start;
        for (; i < s.size() && wert <= 0xFFFFFFFFull; ++i) {
            bool ok = false;
            const int z = QStringView(s).mid(i, 1).toInt(&ok, basis);
            if (!ok)
                break;
            wert = wert * basis + z;
        }
        if (i == start)
            return 0;
        // Up to 16 bits the literal is a signed 16-bit value, as the platform reads it.
        if (wert <= 0xFFFF)
            return static_cast<int16_t>(static_cast<uint16_t>(wert));
        return static_cast<int32_t>(static_cast<uint32_t>(wert));
    }
    int i = 0;
    QString zahl;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        zahl.append(s[i++]);
    bool punkt = false, ziffer = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isDigit() && c.unicode() < 128) {
            zahl.append(c);
            ziffer = true;
        } else if (c == '.' && !punkt) {
            zahl.append(c);
            punkt = true;
        } else {
            break;
        }
    }
    if (ziffer && i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        QString exp = QStringLiteral("e");
        int j = i + 1;
        if (j < s.size() && (s[j] == '-' || s[j] == '+'))
            exp.append(s[j++]);
        int k = j;
        while (k < s.size() && s[k].isDigit() && s[k].unicode() < 128)
            exp.append(s[k++]);
        if (k > j)
            zahl.append(exp);
    }
    if (!ziffer)
        return 0;
    return zahl.toDouble();
}

bool TextZuZahl(const QString& text, double& ergebnis)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    double d = DeutschesLocale().toDouble(t, &ok);
    if (!ok)
        d = QLocale::c().toDouble(t, &ok);
    if (!ok && (t.startsWith("&H", Qt::CaseInsensitive) || t.startsWith("&O", Qt::CaseInsensitive))) {
        d = Val(t);
        ok = true;
    }
    if (ok)
        ergebnis = d;
    return ok;
}

QString ZahlZuText(double d)
{
    if (d == std::trunc(d) && std::fabs(d) < 1e15)
        return QString::number(static_cast<qint64>(d));
    QString s = QString::number(d, 'g', 15);
    if (s.contains('e'))
        s = s.toUpper().replace("E+", "E+").replace('.', ',');
    else
        s.replace('.', ',');
    return s;
}

}

using Plattform::RundeGerade;

Variant::Variant(bool b) : m_typ(VarTyp::Boolean), m_b(b) {}
Variant::Variant(int16_t i) : m_typ(VarTyp::Integer), m_i(i) {}
Variant::Variant(int32_t l) : m_typ(VarTyp::Long), m_i(l) {}
Variant::Variant(double d) : m_typ(VarTyp::Double), m_d(d) {}
Variant::Variant(const QString& s) : m_typ(VarTyp::String), m_s(s) {}
Variant::Variant(const char* s) : m_typ(VarTyp::String), m_s(QString::fromUtf8(s)) {}

Variant::Variant(const Variant& o)
    : m_typ(o.m_typ), m_b(o.m_b), m_i(o.m_i), m_d(o.m_d), m_s(o.m_s),
      m_feld(o.m_feld ? std::make_unique<Feld>(*o.m_feld) : nullptr)
{
}

Variant::Variant(Variant&& o) noexcept = default;
Variant& Variant::operator=(Variant&& o) noexcept = default;
Variant::~Variant() = default;

Variant& Variant::operator=(const Variant& o)
{
    if (this != &o) {
        Variant kopie(o);
        *this = std::move(kopie);
    }
    return *this;
}

Variant Variant::Null()
{
    Variant v;
    v.m_typ = VarTyp::Null;
    return v;
}

Variant Variant::Integer(int i)
{
    if (i < -32768 || i > 32767)
        throw Laufzeitfehler(Fehlernummer::Ueberlauf);
    return Variant(static_cast<int16_t>(i));
}

Variant Variant::Long(qint64 l)
{
    if (l < std::numeric_limits<int32_t>::min() || l > std::numeric_limits<int32_t>::max())
        throw Laufzeitfehler(Fehlernummer::Ueberlauf);
    return Variant(static_cast<int32_t>(l));
}

Variant Variant::Single(float f)
{
    Variant v(static_cast<double>(f));
    v.m_typ = VarTyp::Single;
    return v;
}

Variant Variant::Byte(int b)
{
    if (b < 0 || b > 255)
        throw Laufzeitfehler(Fehlernummer::Ueberlauf);
    Variant v;
    v.m_typ = VarTyp::Byte;
    v.m_i = b;
    return v;
}

Variant Variant::Datum(double tage)
{
    Variant v(tage);
    v.m_typ = VarTyp::Date;
    return v;
}

Variant Variant::Array1(int lb, int ub)
{
    Variant v;
    v.m_typ = VarTyp::Array;
    v.m_feld = std::make_unique<Feld>();
    v.m_feld->grenzen = {{lb, ub}};
    v.m_feld->werte.resize(ub >= lb ? ub - lb + 1 : 0);
    return v;
}

Variant Variant::Array2(int lb1, int ub1, int lb2, int ub2)
{
    Variant v;
    v.m_typ = VarTyp::Array;
    v.m_feld = std::make_unique<Feld>();
    v.m_feld->grenzen = {{lb1, ub1}, {lb2, ub2}};
    const int n1 = ub1 >= lb1 ? ub1 - lb1 + 1 : 0, n2 = ub2 >= lb2 ? ub2 - lb2 + 1 : 0;
    v.m_feld->werte.resize(static_cast<size_t>(n1) * n2);
    return v;
}

bool Variant::IstZahl() const
{
    switch (m_typ) {
    case VarTyp::Integer:
    case VarTyp::Long:
    case VarTyp::Single:
    case VarTyp::Double:
    case VarTyp::Currency:
    case VarTyp::Byte:
    case VarTyp::Boolean:
        return true;
    default:
        return false;
    }
}

QString Variant::ToString() const
{
    switch (m_typ) {
    case VarTyp::Empty: return {};
    case VarTyp::Null: throw Laufzeitfehler(Fehlernummer::UnzulaessigesNull);
    case VarTyp::Integer:
    case VarTyp::Long:
    case VarTyp::Byte: return QString::number(m_i);
    case VarTyp::Boolean: return m_b ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    case VarTyp::Single: return Plattform::ZahlZuText(static_cast<double>(static_cast<float>(m_d)));
    case VarTyp::Double:
    case VarTyp::Currency: return Plattform::ZahlZuText(m_d);
    case VarTyp::Date: return Plattform::AllgemeinesDatum(m_d);
    case VarTyp::String: return m_s;
    case VarTyp::Array: throw Laufzeitfehler(Fehlernummer::TypenUnvertraeglich);
    }
    return {};
}

double Variant::ToDouble() const
{
    switch (m_typ) {
    case VarTyp::Empty: return 0;
    case VarTyp::Null: throw Laufzeitfehler(Fehlernummer::UnzulaessigesNull);
    case VarTyp::Integer:
    case VarTyp::Long:
    case VarTyp::Byte: return static_cast<double>(m_i);
    case VarTyp::Boolean: return m_b ? -1 : 0;
    case VarTyp::Single:
    case VarTyp::Double:
    case VarTyp::Currency:
    case VarTyp::Date: return m_d;
    case VarTyp::String: {
        double d = 0;
        if (Plattform::TextZuZahl(m_s, d))
            return d;
        const QString t = m_s.trimmed();
        if (t.compare("Wahr", Qt::CaseInsensitive) == 0 || t.compare("True", Qt::CaseInsensitive) == 0)
            return -1;
        if (t.compare("Falsch", Qt::CaseInsensitive) == 0 || t.compare("False", Qt::CaseInsensitive) == 0)
            return 0;
        throw Laufzeitfehler(Fehlernummer::TypenUnvertraeglich);
    }
    case VarTyp::Array: throw Laufzeitfehler(Fehlernummer::TypenUnvertraeglich);
    }
    return 0;
}

int16_t Variant::ToInteger() const
{
    const double r = RundeGerade(ToDouble());
    if (!(r >= -32768 && r <= 32767))
        throw Laufzeitfehler(Fehlernummer::Ueberlauf);
    return static_cast<int16_t>(r);
}

int32_t Variant::ToLong() const
{
    const double r = RundeGerade(ToDouble());
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw Laufzeitfehler(Fehlernummer::Ueberlauf);
    return static_cast<int32_t>(r);
}

bool Variant::ToBool() const
{
    if (m_typ == VarTyp::Boolean)
        return m_b;
    return ToDouble() != 0;
}

double Variant::ToDatum() const
{
    switch (m_typ) {
    case VarTyp::String: {
        double d = 0;
        if (Plattform::TextZuDatumLokal(m_s, d))
            return d;
        if (Plattform::TextZuZahl(m_s, d))
            return d;
        throw Laufzeitfehler(Fehlernummer::TypenUnvertraeglich);
    }
    default: return ToDouble();
    }
}

int Variant::Dimensionen() const { return m_feld ? static_cast<int>(m_feld->grenzen.size()) : 0; }

int Variant::LBound(int dim) const
{
    if (!m_feld || dim < 1 || dim > Dimensionen())
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb);
    return m_feld->grenzen[dim - 1].first;
}

int Variant::UBound(int dim) const
{
    if (!m_feld || dim < 1 || dim > Dimensionen())
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb);
    return m_feld->grenzen[dim - 1].second;
}

int Variant::Index(int i) const
{
    if (!m_feld || m_feld->grenzen.size() != 1)
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb);
    const auto [lb, ub] = m_feld->grenzen[0];
    if (i < lb || i > ub)
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb);
    return i - lb;
}

int Variant::Index(int i, int j) const
{
    if (!m_feld || m_feld->grenzen.size() != 2)
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb);
    const auto [lb1, ub1] = m_feld->grenzen[0];
    const auto [lb2, ub2] = m_feld->grenzen[1];
    if (i < lb1 || i > ub1 || j < lb2 || j > ub2)
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb);
    return (i - lb1) + (j - lb2) * (ub1 - lb1 + 1);
}

Variant& Variant::operator()(int i) { return m_feld->werte[Index(i)]; }
const Variant& Variant::operator()(int i) const { return m_feld->werte[Index(i)]; }
Variant& Variant::operator()(int i, int j) { return m_feld->werte[Index(i, j)]; }
const Variant& Variant::operator()(int i, int j) const { return m_feld->werte[Index(i, j)]; }

void Variant::ReDimPreserve(int ub)
{
    if (!m_feld)
        throw Laufzeitfehler(Fehlernummer::TypenUnvertraeglich);
    auto& g = m_feld->grenzen;
    if (g.size() == 1) {
        g[0].second = ub;
        m_feld->werte.resize(ub >= g[0].first ? ub - g[0].first + 1 : 0);
    } else {
        // The last dimension varies slowest, so its elements stay in place.
        const int n1 = g[0].second - g[0].first + 1;
        g[1].second = ub;
        const int n2 = ub >= g[1].first ? ub - g[1].first + 1 : 0;
        m_feld->werte.resize(static_cast<size_t>(std::max(n1, 0)) * n2);
    }
}

bool Variant::Gleich(const Variant& o) const
{
    if (m_typ != o.m_typ)
        return false;
    switch (m_typ) {
    case VarTyp::Empty:
    case VarTyp::Null: return true;
    case VarTyp::Boolean: return m_b == o.m_b;
    case VarTyp::Integer:
    case VarTyp::Long:
    case VarTyp::Byte: return m_i == o.m_i;
    case VarTyp::Single:
    case VarTyp::Double:
    case VarTyp::Currency:
    case VarTyp::Date: return m_d == o.m_d;
    case VarTyp::String: return m_s == o.m_s;
    case VarTyp::Array:
        return m_feld && o.m_feld && m_feld->grenzen == o.m_feld->grenzen && m_feld->werte == o.m_feld->werte;
    }
    return false;
}
