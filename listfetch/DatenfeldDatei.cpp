#include "listfetch/DatenfeldDatei.h"

#include "platform/core/AtomareDatei.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Laufzeitfehler.h"

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int Kopflaenge = 20;
constexpr quint16 TypVariantTabelle = 0x200C;
constexpr qint64 GroessteDatei = qint64(256) << 20;
// Dates the platform can hold: years 100 to 9999.
constexpr double KleinstesDatum = -657434.0;
constexpr double GroesstesDatum = 2958465.999999;

// One half of the header: a number with blanks around it, read and rounded to a whole number.
bool KopfzahlLesen(const QByteArray& text, qint64& wert)
{
    static const QRegularExpression muster(QStringLiteral(R"(^[ \t]*\+?(\d+(?:[.,]\d*)?)[ \t]*$)"));
    const auto treffer = muster.match(QString::fromLatin1(text));
    if (!treffer.hasMatch())
        return false;
    const double zahl = Plattform::RundeGerade(treffer.captured(1).replace(u',', u'.').toDouble());
    if (!(zahl >= 0 && zahl <= double(std::numeric_limits<int>::max() - 1)))
        return false;
    wert = qint64(zahl);
    return true;
}

class Leser {
public:
    Leser(const QByteArray& d, qsizetype start) : m_d(d), m_pos(start) {}
    qsizetype Rest() const { return m_d.size() - m_pos; }
    bool Genug(qint64 n) const { return n >= 0 && n <= Rest(); }
    template <class T>
    T Zahl()
    {
        T wert;
        std::memcpy(&wert, m_d.constData() + m_pos, sizeof(T));
        m_pos += qsizetype(sizeof(T));
        return qFromLittleEndian(wert);
    }
    QByteArray Bytes(qsizetype n)
    {
        const QByteArray b = m_d.mid(m_pos, n);
        m_pos += n;
        return b;
    }

private:
    const QByteArray& m_d;
    qsizetype m_pos;
};

bool ZelleLesen(Leser& l, Variant& v, QString& grund)
{
    auto kurz = [&] {
        grund = QStringLiteral("Die Datei endet mitten in einer Zelle.");
        return false;
    };
    if (!l.Genug(2))
        return kurz();
    const quint16 typ = l.Zahl<quint16>();
    switch (typ) {
    case 0: v = Variant(); return true;
    case 1: v = Variant::Null(); return true;
    case 2:
        if (!l.Genug(2)) return kurz();
        v = Variant(l.Zahl<qint16>());
        return true;
    case 3:
        if (!l.Genug(4)) return kurz();
        v = Variant(l.Zahl<qint32>());
        return true;
    case 4: {
        if (!l.Genug(4)) return kurz();
        const quint32 bits = l.Zahl<quint32>();
        float f;
        std::memcpy(&f, &bits, 4);
        v = Variant::Single(f);
        return true;
    }
    case 5:
    case 7: {
        if (!l.Genug(8)) return kurz();
        const quint64 bits = l.Zahl<quint64>();
        double d;
        std::memcpy(&d, &bits, 8);
        if (typ == 7) {
            if (!(d >= KleinstesDatum && d <= GroesstesDatum)) {
                grund = QStringLiteral("Ein Datum der Datei liegt außerhalb des gültigen Bereichs.");
                return false;
            }
            v = Variant::Datum(d);
        } else {
            v = Variant(d);
        }
        return true;
    }
    case 6:
        // Currency: ten-thousandths. The value keeps its amount as a double.
        if (!l.Genug(8)) return kurz();
        v = Variant(double(l.Zahl<qint64>()) / 10000.0);
        return true;
    case 8: {
        if (!l.Genug(2)) return kurz();
        const quint16 laenge = l.Zahl<quint16>();
        if (!l.Genug(laenge)) {
            grund = QStringLiteral("Ein Text der Datei ist länger als der Rest der Datei.");
            return false;
        }
        v = Variant(Plattform::AusCp1252(l.Bytes(laenge)));
        return true;
    }
    case 11:
        if (!l.Genug(2)) return kurz();
        v = Variant(l.Zahl<qint16>() != 0);
        return true;
    case 17:
        if (!l.Genug(1)) return kurz();
        v = Variant::Byte(l.Zahl<quint8>());
        return true;
    default:
        grund = QStringLiteral("Unbekannter Zelltyp %1 in der Datei.").arg(typ);
        return false;
    }
}

template <class T>
void Anhaengen(QByteArray& aus, T wert)
{
    wert = qToLittleEndian(wert);
    aus.append(reinterpret_cast<const char*>(&wert), sizeof(T));
}

void ZelleSchreiben(QByteArray& aus, const Variant& v)
{
    switch (v.Typ()) {
    case VarTyp::Empty: Anhaengen<quint16>(aus, 0); break;
    case VarTyp::Null: Anhaengen<quint16>(aus, 1); break;
    case VarTyp::Integer:
        Anhaengen<quint16>(aus, 2);
        Anhaengen<qint16>(aus, v.ToInteger());
        break;
    case VarTyp::Long:
        Anhaengen<quint16>(aus, 3);
        Anhaengen<qint32>(aus, v.ToLong());
        break;
    case VarTyp::Single: {
        Anhaengen<quint16>(aus, 4);
        const float f = float(v.ToDouble());
        quint32 bits;
        std::memcpy(&bits, &f, 4);
        Anhaengen<quint32>(aus, bits);
        break;
    }
    case VarTyp::Double:
    case VarTyp::Date: {
        Anhaengen<quint16>(aus, v.Typ() == VarTyp::Date ? 7 : 5);
        const double d = v.Typ() == VarTyp::Date ? v.ToDatum() : v.ToDouble();
        quint64 bits;
        std::memcpy(&bits, &d, 8);
        Anhaengen<quint64>(aus, bits);
        break;
    }
    case VarTyp::Currency:
        Anhaengen<quint16>(aus, 6);
        Anhaengen<qint64>(aus, qint64(std::llround(v.ToDouble() * 10000.0)));
        break;
    case VarTyp::String: {
        const QByteArray text = Plattform::ZuCp1252(v.ToString());
        if (text.size() > 0xFFFF)
            throw Laufzeitfehler(Fehlernummer::Ueberlauf, Laufzeitfehler::StandardBeschreibung(Fehlernummer::Ueberlauf),
                                 QStringLiteral("DatenfeldDatei"));
        Anhaengen<quint16>(aus, 8);
        Anhaengen<quint16>(aus, quint16(text.size()));
        aus.append(text);
        break;
    }
    case VarTyp::Boolean:
        Anhaengen<quint16>(aus, 11);
        Anhaengen<qint16>(aus, v.ToBool() ? -1 : 0);
        break;
    case VarTyp::Byte:
        Anhaengen<quint16>(aus, 17);
        Anhaengen<quint8>(aus, quint8(v.ToLong()));
        break;
    default:
        throw Laufzeitfehler(Fehlernummer::TypenUnvertraeglich,
                             Laufzeitfehler::StandardBeschreibung(Fehlernummer::TypenUnvertraeglich),
                             QStringLiteral("DatenfeldDatei"));
    }
}

}

DatenfeldDatei::DatenfeldDatei(const QStringList& feldnamen) : m_R(0), m_F(int(feldnamen.size()))
{
    for (const QString& name : feldnamen)
        m_Zellen.emplace_back(name);
    FeldindexAufbauen();
}

void DatenfeldDatei::Lesen(const QString& pfad, const QString& fehlertext, const QString& quelle)
{
    if (!Lesen(pfad))
        throw Laufzeitfehler(1, fehlertext, quelle);
}

bool DatenfeldDatei::Lesen(const QString& pfad, QString* grund)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        if (grund)
            *grund = QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(pfad);
        return false;
    }
    if (datei.size() > GroessteDatei) {
        if (grund)
            *grund = QStringLiteral("Die Datei %1 ist zu groß.").arg(pfad);
        return false;
    }
    return Dekodieren(datei.readAll(), grund);
}

bool DatenfeldDatei::Dekodieren(const QByteArray& daten, QString* grund)
{
    QString text;
    auto fehler = [&](const QString& t) {
        if (grund)
            *grund = t;
        return false;
    };
    if (daten.size() < Kopflaenge)
        return fehler(QStringLiteral("Die Datei ist kürzer als ihr Kopf."));
    qint64 R = 0, F = 0;
    if (!KopfzahlLesen(daten.left(10), R) || !KopfzahlLesen(daten.mid(10, 10), F))
        return fehler(QStringLiteral("Der Kopf der Datei ist nicht numerisch."));

    Leser l(daten, Kopflaenge);
    if (!l.Genug(4 + 16))
        return fehler(QStringLiteral("Die Datei enthält keine Tabelle."));
    const quint16 typ = l.Zahl<quint16>();
    const quint16 dimensionen = l.Zahl<quint16>();
    if (typ != TypVariantTabelle || dimensionen != 2)
        return fehler(QStringLiteral("Die Datei enthält keine Tabelle."));
    struct Grenze {
        quint32 anzahl;
        qint32 unten;
    } erste, zweite;
    erste.anzahl = l.Zahl<quint32>();
    erste.unten = l.Zahl<qint32>();
    zweite.anzahl = l.Zahl<quint32>();
    zweite.unten = l.Zahl<qint32>();
    // Fields start at 1, records at 0; that tells the two entries apart.
    Grenze felder, saetze;
    if (erste.unten == 1 && zweite.unten == 0) {
        felder = erste;
        saetze = zweite;
    } else if (erste.unten == 0 && zweite.unten == 1) {
        felder = zweite;
        saetze = erste;
    } else {
        return fehler(QStringLiteral("Die Grenzen der Tabelle sind ungültig."));
    }
    const qint64 Fa = felder.anzahl, Ra = saetze.anzahl;
    if (Fa < F || Ra < R + 1)
        return fehler(QStringLiteral("Die Tabelle ist kleiner, als der Kopf der Datei angibt."));

    // Cells are read as far as the header's counts go; each takes at least two bytes.
    const qint64 hoechstens = l.Rest() / 2;
    if (R > 0 && Fa > hoechstens / R)
        return fehler(QStringLiteral("Die Tabelle ist größer als die Datei."));
    const qint64 benoetigt = R * Fa + F;
    if (benoetigt > hoechstens)
        return fehler(QStringLiteral("Die Tabelle ist größer als die Datei."));

    std::vector<Variant> zellen;
    zellen.reserve(size_t(F * (R + 1)));
    for (qint64 k = 0; k < benoetigt; ++k) {
        Variant v;
        if (!ZelleLesen(l, v, text))
            return fehler(text);
        if (k % Fa < F)
            zellen.push_back(std::move(v));
    }
    m_R = int(R);
    m_F = int(F);
    m_Zellen.swap(zellen);
    m_Index.clear();
    m_IndexAufgebaut = false;
    return true;
}

const Variant& DatenfeldDatei::Zelle(int f, int r) const
{
    if (f < 1 || f > m_F || r < 0 || r > m_R)
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb,
                             Laufzeitfehler::StandardBeschreibung(Fehlernummer::IndexAusserhalb),
                             QStringLiteral("DatenfeldDatei"));
    return m_Zellen[size_t(r) * size_t(m_F) + size_t(f - 1)];
}

Variant& DatenfeldDatei::Zelle(int f, int r)
{
    return const_cast<Variant&>(std::as_const(*this).Zelle(f, r));
}

void DatenfeldDatei::FeldindexAufbauen()
{
    m_IndexAufgebaut = false;
    IndexAufbauen();
}

void DatenfeldDatei::IndexAufbauen() const
{
    if (m_IndexAufgebaut)
        return;
    QHash<QString, int> index;
    for (int f = 1; f <= m_F; ++f) {
        const QString name = Zelle(f, 0).ToString();
        const QString schluessel = Schluessel(name);
        if (index.contains(schluessel))
            throw Laufzeitfehler(457, QStringLiteral("Der Feldname \"%1\" kommt in der Datendatei doppelt vor.").arg(name),
                                 QStringLiteral("DatenfeldDatei"));
        index.insert(schluessel, f);
    }
    m_Index.swap(index);
    m_IndexAufgebaut = true;
}

bool DatenfeldDatei::FeldVorhanden(const QString& name) const
{
    IndexAufbauen();
    return m_Index.contains(Schluessel(name));
}

int DatenfeldDatei::Feldnummer(const QString& name) const
{
    IndexAufbauen();
    const auto it = m_Index.constFind(Schluessel(name));
    if (it == m_Index.constEnd())
        throw Laufzeitfehler(Fehlernummer::UngueltigerAufruf,
                             QStringLiteral("Das Feld \"%1\" fehlt in der Datendatei.").arg(name),
                             QStringLiteral("DatenfeldDatei"));
    return it.value();
}

int DatenfeldDatei::DatensatzAnfuegen()
{
    m_Zellen.resize(m_Zellen.size() + size_t(m_F));
    return ++m_R;
}

QByteArray DatenfeldDatei::Kodieren(Folge folge) const
{
    QByteArray aus;
    aus.append(QByteArray::number(m_R).rightJustified(10, ' '));
    aus.append(QByteArray::number(m_F).rightJustified(10, ' '));
    Anhaengen<quint16>(aus, TypVariantTabelle);
    Anhaengen<quint16>(aus, 2);
    auto felder = [&] {
        Anhaengen<quint32>(aus, quint32(m_F));
        Anhaengen<qint32>(aus, 1);
    };
    auto saetze = [&] {
        Anhaengen<quint32>(aus, quint32(m_R + 1));
        Anhaengen<qint32>(aus, 0);
    };
    if (folge == Folge::FelderZuerst) {
        felder();
        saetze();
    } else {
        saetze();
        felder();
    }
    for (const Variant& v : m_Zellen)
        ZelleSchreiben(aus, v);
    return aus;
}

bool DatenfeldDatei::Speichern(const QString& pfad, Folge folge, QString* fehler) const
{
    return Plattform::AtomarSchreiben(pfad, Kodieren(folge), fehler);
}
