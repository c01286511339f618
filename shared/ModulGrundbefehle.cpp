#include "ModulGrundbefehle.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace ModulGrundbefehle {
namespace {

constexpr qint64 kTagSek = 86400;

// Seconds on a running scale; for days before day zero the fraction counts forward.
qint64 Linear(double v)
{
    const double t = std::trunc(v);
    return static_cast<qint64>(t) * kTagSek + std::llround(std::fabs(v - t) * kTagSek);
}

double AusLinear(qint64 lin)
{
    qint64 tag = lin / kTagSek, sek = lin % kTagSek;
    if (sek < 0) {
        sek += kTagSek;
        --tag;
    }
    const double f = static_cast<double>(sek) / kTagSek;
    return tag >= 0 ? tag + f : tag - f;
}

// One number of a date text by character position (1-based), read by the leading-number rule.
int Teil(const QString& text, int von, int laenge)
{
    if (von < 1 || von > text.size())
        return 0;
    const double v = Plattform::RundeGerade(Plattform::Val(text.mid(von - 1, laenge)));
    if (std::fabs(v) > 1e6)
        throw Laufzeitfehler(Fehlernummer::Ueberlauf);
    return static_cast<int>(v);
}

bool HatZiffer(const QString& text)
{
    for (QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

Laufzeitfehler KeinDatum(const QString& text)
{
    return Laufzeitfehler(1,
                          QStringLiteral("Der Datumsausdruck \"%1\" wurde gefunden. Das Format kann nicht erkannt werden.")
                              .arg(text),
                          QStringLiteral("TextZuDatum"));
}

QString Vierstellig(int jahr) { return QString::number(jahr).rightJustified(4, QLatin1Char('0')); }

}  // namespace

Variant NichtNegativ(const Variant& wert)
{
    double zahl = 0;
    if (wert.IstZahl() || wert.IstDatum())
        zahl = wert.ToDouble();
    else if (!wert.IstText() || !Plattform::TextZuZahl(wert.RohText(), zahl))
        return wert;
    return zahl < 0 ? Variant(int16_t(0)) : wert;
}

double GetWochenanfang(double datum)
{
    while (Plattform::Wochentag(datum) != 2)
        datum = datum >= 1 ? datum - 1 : AusLinear(Linear(datum) - kTagSek);
    return datum;
}

QString GetDateiname(const QString& pfad)
{
    const int i = static_cast<int>(std::max(pfad.lastIndexOf(QLatin1Char('\\')), pfad.lastIndexOf(QLatin1Char('/'))));
    return i < 0 ? pfad : pfad.mid(i + 1);
}

QString GetPfad(const QString& pfad)
{
    const int i = static_cast<int>(std::max(pfad.lastIndexOf(QLatin1Char('\\')), pfad.lastIndexOf(QLatin1Char('/'))));
    return i < 0 ? QString() : pfad.left(i);
}

QString SQLDatum(double datum)
{
    return QStringLiteral("#%1/%2/%3#")
        .arg(Plattform::Monat(datum))
        .arg(Plattform::Tag(datum))
        .arg(Vierstellig(Plattform::Jahr(datum)));
}

QString SQLDatumUhrzeit(double datum)
{
    return QStringLiteral("#%1/%2/%3 %4:%5:%6#")
        .arg(Plattform::Monat(datum))
        .arg(Plattform::Tag(datum))
        .arg(Vierstellig(Plattform::Jahr(datum)))
        .arg(Plattform::Stunde(datum))
        .arg(Plattform::Minute(datum), 2, 10, QLatin1Char('0'))
        .arg(Plattform::Sekunde(datum), 2, 10, QLatin1Char('0'));
}

QString SQLBoolean(bool wert) { return wert ? QStringLiteral("-1") : QStringLiteral("0"); }

QString SQLText(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString LikeMaskieren(const QString& text)
{
    QString aus;
    for (const QChar c : text) {
        if (c == QLatin1Char('[') || c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#'))
            aus += QLatin1Char('[') + QString(c) + QLatin1Char(']');
        else
            aus += c;
    }
    return aus;
}

Variant NullErsetzen(const Variant& wert, const Variant& ersatz) { return wert.IstNull() ? ersatz : wert; }

bool DateiVorhanden(const QString& pfad)
{
    if (pfad.isEmpty())
        return false;
    const QString name = GetDateiname(pfad);
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        const QString ordner = pfad.size() > name.size() ? pfad.left(pfad.size() - name.size()) : QStringLiteral(".");
        return !QDir(ordner).entryList({name}, QDir::Files).isEmpty();
    }
    const QFileInfo fi(pfad);
    return fi.isFile() && !fi.isHidden();
}

bool OrdnerVorhanden(const QString& ordner)
{
    const bool ok = !ordner.isEmpty() && QDir::setCurrent(ordner);
    QDir::setCurrent(Plattform::Programmordner());
    return ok;
}

QString BackslashAnhaengen(const QString& text)
{
    if (text.endsWith(QLatin1Char('/')))
        return text;
    if (text.endsWith(QLatin1Char('\\')))
        return text.left(text.size() - 1) + QLatin1Char('/');
    return text + QLatin1Char('/');
}

QString SlashAnhaengen(const QString& text) { return text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/'); }

void SetzeArbeitsOrdner()
{
    const QString ordner = Plattform::Programmordner();
    if (!QDir::setCurrent(ordner))
        throw Laufzeitfehler(Fehlernummer::PfadNichtGefunden, {}, QStringLiteral("SetzeArbeitsOrdner"));
}

double DatumMitZeit(double tag, double zeit) { return AusLinear(Linear(tag) + Linear(zeit)); }

double TextZuDatum(const QString& text)
{
    const bool punkt = text.contains(QLatin1Char('.'));
    const bool doppelpunkt = text.contains(QLatin1Char(':'));
    if (!punkt && !doppelpunkt && !text.contains(QLatin1Char('/')) && text.size() == 14) {
        if (!HatZiffer(text.left(8)))
            throw KeinDatum(text);
        const double tag = Plattform::DateSerial(Teil(text, 1, 4), Teil(text, 5, 2), Teil(text, 7, 2));
        const double zeit = Plattform::TimeSerial(Teil(text, 9, 2), Teil(text, 11, 2), Teil(text, 13, 2));
        return DatumMitZeit(tag, zeit);
    }
    if (punkt) {
        // Day, month and year by position: dd.mm.yyyy
        if (!HatZiffer(text.mid(0, 2) + text.mid(3, 2) + text.mid(6, 4)))
            throw KeinDatum(text);
        const double tag = Plattform::DateSerial(Teil(text, 7, 4), Teil(text, 4, 2), Teil(text, 1, 2));
        if (!doppelpunkt)
            return tag;
        const int b = static_cast<int>(text.indexOf(QLatin1Char(' '))) + 1;
        if (b == 0)
            return tag;
        return DatumMitZeit(tag, Plattform::TimeSerial(Teil(text, b + 1, 2), Teil(text, b + 4, 2), Teil(text, b + 7, 2)));
    }
    double ergebnis = 0;
    if (!Plattform::TextZuDatumLokal(text, ergebnis))
        throw KeinDatum(text);
    return ergebnis;
}

bool IstDatum(const QString& text)
{
    try {
        TextZuDatum(text);
        return true;
    } catch (...) {
        return false;
    }
}

QString DatumZuZeitstempel(double datum)
{
    return QString::asprintf("%04d%02d%02d%02d%02d%02d", Plattform::Jahr(datum), Plattform::Monat(datum),
                             Plattform::Tag(datum), Plattform::Stunde(datum), Plattform::Minute(datum),
                             Plattform::Sekunde(datum));
}

QString TextVorTrennzeichen(const QString& text, const QString& trennzeichen)
{
    const qsizetype i = text.indexOf(trennzeichen, 0, Qt::CaseInsensitive);
    return i < 0 ? text : text.left(i);
}

Variant NurDatum(double datum) { return Variant::Datum(Plattform::NurTag(datum)); }
Variant NurUhrzeit(double datum) { return Variant::Datum(Plattform::NurZeit(datum)); }

}
