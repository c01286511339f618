#include "Datum.h"
#include "Laufzeitfehler.h"
#include <QRegularExpression>
#include <cmath>

namespace Plattform {
namespace {
constexpr qint64 kJulianTagNull = 2415019;  // 30.12.1899
constexpr qint64 kTagSek = 86400;

// A date value as whole days and seconds of the day (rounded to whole seconds).
void Zerlegen(double v, qint64& tag, qint64& sek)
{
    const double t = std::trunc(v);
    tag = static_cast<qint64>(t);
    sek = std::llround(std::fabs(v - t) * kTagSek);
    if (sek >= kTagSek) {
        sek -= kTagSek;
        tag += 1;
    }
}

double Zusammensetzen(qint64 tag, qint64 sek)
{
    const double f = static_cast<double>(sek) / kTagSek;
    return tag >= 0 ? tag + f : tag - f;
}

// Seconds on a linear scale (time always runs forward).
qint64 Linear(double v)
{
    qint64 tag, sek;
    Zerlegen(v, tag, sek);
    return tag * kTagSek + sek;
}

double AusLinear(qint64 lin)
{
    qint64 tag = lin / kTagSek;
    qint64 sek = lin % kTagSek;
    if (sek < 0) {
        sek += kTagSek;
        tag -= 1;
    }
    return Zusammensetzen(tag, sek);
}

qint64 FloorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

QDate TagZuQDate(qint64 tag) { return QDate::fromJulianDay(tag + kJulianTagNull); }

double AusJMT(int j, int m, int t)
{
    const qint64 monate = static_cast<qint64>(j) * 12 + (m - 1);
    const int jahr = static_cast<int>(FloorDiv(monate, 12));
    const int monat = static_cast<int>(monate - static_cast<qint64>(jahr) * 12) + 1;
    if (jahr < 100 || jahr > 9999)
        throw Laufzeitfehler(Fehlernummer::UngueltigerAufruf);
    const qint64 tag = QDate(jahr, monat, 1).toJulianDay() - kJulianTagNull + (t - 1);
    const QDate ergebnis = TagZuQDate(tag);
    if (ergebnis.year() < 100 || ergebnis.year() > 9999)
        throw Laufzeitfehler(Fehlernummer::UngueltigerAufruf);
    return static_cast<double>(tag);
}
}

double DateSerial(int jahr, int monat, int tag)
{
    if (jahr >= 0 && jahr < 100)
        jahr += jahr < 30 ? 2000 : 1900;
    return AusJMT(jahr, monat, tag);
}

double TimeSerial(int stunde, int minute, int sekunde)
{
    const qint64 s = static_cast<qint64>(stunde) * 3600 + static_cast<qint64>(minute) * 60 + sekunde;
    return AusLinear(s);
}

double AusQDate(const QDate& d) { return static_cast<double>(d.toJulianDay() - kJulianTagNull); }

double AusQDateTime(const QDateTime& dt)
{
    const QDateTime lokal = dt.toLocalTime();
    return Zusammensetzen(lokal.date().toJulianDay() - kJulianTagNull, lokal.time().msecsSinceStartOfDay() / 1000);
}

QDate ZuQDate(double datum)
{
    qint64 tag, sek;
    Zerlegen(datum, tag, sek);
    return TagZuQDate(tag);
}

QTime ZuQTime(double datum)
{
    qint64 tag, sek;
    Zerlegen(datum, tag, sek);
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(sek * 1000));
}

void ZuQDateUndQTime(double datum, QDate& tag, QTime& zeit)
{
    qint64 t, sek;
    Zerlegen(datum, t, sek);
    tag = TagZuQDate(t);
    zeit = QTime::fromMSecsSinceStartOfDay(static_cast<int>(sek * 1000));
}

QDateTime ZuQDateTime(double datum)
{
    QDate tag;
    QTime zeit;
    ZuQDateUndQTime(datum, tag, zeit);
    return QDateTime(tag, zeit);
}

int Jahr(double datum) { return ZuQDate(datum).year(); }
int Monat(double datum) { return ZuQDate(datum).month(); }
int Tag(double datum) { return ZuQDate(datum).day(); }
int Stunde(double datum) { return ZuQTime(datum).hour(); }
int Minute(double datum) { return ZuQTime(datum).minute(); }
int Sekunde(double datum) { return ZuQTime(datum).second(); }

int Wochentag(double datum, int ersterTag)
{
    if (ersterTag < 1 || ersterTag > 7)
        ersterTag = 1;
    const int sonntagEins = ZuQDate(datum).dayOfWeek() % 7 + 1;
    return (sonntagEins - ersterTag + 7) % 7 + 1;
}

double NurTag(double datum)
{
    qint64 tag, sek;
    Zerlegen(datum, tag, sek);
    return static_cast<double>(tag);
}

void TagUndSekunde(double datum, qint64& tag, qint64& sek) { Zerlegen(datum, tag, sek); }

double NurZeit(double datum)
{
    qint64 tag, sek;
    Zerlegen(datum, tag, sek);
    return Zusammensetzen(0, sek);
}

double DatumAddieren(const QString& intervall, double anzahl, double datum)
{
    const QString iv = intervall.trimmed().toLower();
    const qint64 n = static_cast<qint64>(std::nearbyint(anzahl));
    auto monateAddieren = [&](qint64 monate) {
        qint64 tag, sek;
        Zerlegen(datum, tag, sek);
        const QDate d = TagZuQDate(tag);
        const qint64 gesamt = static_cast<qint64>(d.year()) * 12 + (d.month() - 1) + monate;
        const int j = static_cast<int>(FloorDiv(gesamt, 12));
        const int m = static_cast<int>(gesamt - static_cast<qint64>(j) * 12) + 1;
        if (j < 100 || j > 9999)
            throw Laufzeitfehler(Fehlernummer::UngueltigerAufruf);
        const int t = std::min(d.day(), QDate(j, m, 1).daysInMonth());
        return Zusammensetzen(QDate(j, m, t).toJulianDay() - kJulianTagNull, sek);
    };
    qint64 sekunden = 0;
    if (iv == "yyyy")
        return monateAddieren(n * 12);
    if (iv == "q")
        return monateAddieren(n * 3);
    if (iv == "m")
        return monateAddieren(n);
    if (iv == "y" || iv == "d" || iv == "w")
        sekunden = n * kTagSek;
    else if (iv == "ww")
        sekunden = n * 7 * kTagSek;
    else if (iv == "h")
        sekunden = n * 3600;
    else if (iv == "n")
        sekunden = n * 60;
    else if (iv == "s")
        sekunden = n;
    else
        throw Laufzeitfehler(Fehlernummer::UngueltigerAufruf);
    const double ergebnis = AusLinear(Linear(datum) + sekunden);
    const int jahr = Jahr(ergebnis);
    if (jahr < 100 || jahr > 9999)
        throw Laufzeitfehler(Fehlernummer::UngueltigerAufruf);
    return ergebnis;
}

qint64 DatumDifferenz(const QString& intervall, double von, double bis, int ersterTag)
{
    const QString iv = intervall.trimmed().toLower();
    const qint64 a = Linear(von), b = Linear(bis);
    if (iv == "s")
        return b - a;
    if (iv == "n")
        return FloorDiv(b, 60) - FloorDiv(a, 60);
    if (iv == "h")
        return FloorDiv(b, 3600) - FloorDiv(a, 3600);
    const qint64 ta = FloorDiv(a, kTagSek), tb = FloorDiv(b, kTagSek);
    if (iv == "d" || iv == "y")
        return tb - ta;
    if (iv == "w")
        return (tb - ta) / 7;
    if (iv == "ww") {
        // Counts the first days of the week passed. Day 0 (30.12.1899) was a Saturday (7).
        const qint64 verschiebung = 7 - (ersterTag < 1 || ersterTag > 7 ? 1 : ersterTag);
        return FloorDiv(tb + verschiebung, 7) - FloorDiv(ta + verschiebung, 7);
    }
    const QDate da = TagZuQDate(ta), db = TagZuQDate(tb);
    if (iv == "m")
        return (static_cast<qint64>(db.year()) * 12 + db.month()) - (static_cast<qint64>(da.year()) * 12 + da.month());
    if (iv == "q")
        return (static_cast<qint64>(db.year()) * 4 + (db.month() - 1) / 3) -
               (static_cast<qint64>(da.year()) * 4 + (da.month() - 1) / 3);
    if (iv == "yyyy")
        return db.year() - da.year();
    throw Laufzeitfehler(Fehlernummer::UngueltigerAufruf);
}

bool TextZuDatumLokal(const QString& text, double& ergebnis)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    static const QRegularExpression reZeit(QStringLiteral(R"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?$)"));
    static const QRegularExpression reDeutsch(
        QStringLiteral(R"(^(\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4})(?:[ T]+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?$)"));
    static const QRegularExpression reIso(
        QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T]+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?$)"));
    static const QRegularExpression reUs(
        QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?:[ T]+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?$)"));

    auto zeitGueltig = [](int h, int n, int s) { return h >= 0 && h < 24 && n >= 0 && n < 60 && s >= 0 && s < 60; };
    auto bauen = [&](int j, int m, int d, const QRegularExpressionMatch& mt, int ersteZeit) {
        if (j < 100)
            j += j < 30 ? 2000 : 1900;
        if (!QDate::isValid(j, m, d))
            return false;
        int h = mt.captured(ersteZeit).toInt(), n = mt.captured(ersteZeit + 1).toInt(),
            s = mt.captured(ersteZeit + 2).toInt();
        if (!zeitGueltig(h, n, s))
            return false;
        ergebnis = DateSerial(j, m, d) + TimeSerial(h, n, s);
        return true;
    };
    QRegularExpressionMatch m = reZeit.match(t);
    if (m.hasMatch()) {
        const int h = m.captured(1).toInt(), n = m.captured(2).toInt(), s = m.captured(3).toInt();
        if (!zeitGueltig(h, n, s))
            return false;
        ergebnis = TimeSerial(h, n, s);
        return true;
    }
    if ((m = reDeutsch.match(t)).hasMatch())
        return bauen(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt(), m, 4);
    if ((m = reIso.match(t)).hasMatch())
        return bauen(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m, 4);
    if ((m = reUs.match(t)).hasMatch())
        return bauen(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt(), m, 4);
    return false;
}

}
