#include "DeutschesFormat.h"
#include "Datum.h"
#include <cmath>
#include <type_traits>

namespace Plattform {

const QLocale& DeutschesLocale()
{
    static const QLocale de(QLocale::German, QLocale::Germany);
    return de;
}

QString Wochentagname(int wochentag, bool kurz)
{
    static const char* lang[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    static const char* knapp[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    if (wochentag < 1 || wochentag > 7)
        return {};
    return QString::fromUtf8(kurz ? knapp[wochentag - 1] : lang[wochentag - 1]);
}

QString Monatsname(int monat, bool kurz)
{
    static const char* lang[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                 "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    static const char* knapp[] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    if (monat < 1 || monat > 12)
        return {};
    return QString::fromUtf8(kurz ? knapp[monat - 1] : lang[monat - 1]);
}

bool DatumsziffernSchreiben(double datum, bool tag, char* ziel)
{
    auto zwei = [](char* z, int n) {
        z[0] = char('0' + n / 10);
        z[1] = char('0' + n % 10);
    };
    qint64 t = 0, sek = 0;
    TagUndSekunde(datum, t, sek);
    if (!tag) {
        zwei(ziel, int(sek / 3600));
        zwei(ziel + 2, int(sek / 60 % 60));
        zwei(ziel + 4, int(sek % 60));
        return true;
    }
    const QDate d = ZuQDate(datum);
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        return false;
    zwei(ziel, d.year() / 100);
    zwei(ziel + 2, d.year() % 100);
    zwei(ziel + 4, d.month());
    zwei(ziel + 6, d.day());
    return true;
}

QString FormatDatum(double datum, const QString& muster)
{
    // The digit patterns of day and time of day, in any case, and the list pages' time, straight.
    if (muster == QLatin1String("h:nn")) {
        qint64 tag = 0, sek = 0;
        TagUndSekunde(datum, tag, sek);
        const int minute = int(sek / 60 % 60);
        return QString::number(sek / 3600) + QLatin1Char(':') + QLatin1Char(char('0' + minute / 10))
               + QLatin1Char(char('0' + minute % 10));
    }
    if (muster.size() == 8 || muster.size() == 6) {
        const bool tag = muster.size() == 8;
        char z[8];
        if (muster.compare(tag ? QLatin1String("yyyymmdd") : QLatin1String("hhnnss"), Qt::CaseInsensitive) == 0
            && DatumsziffernSchreiben(datum, tag, z))
            return QString::fromLatin1(z, tag ? 8 : 6);
    }

    const QDate d = ZuQDate(datum);
    const QTime t = ZuQTime(datum);
    QString out;
    bool letztesWarStunde = false;
    auto zwei = [](int n) { return QString::number(n).rightJustified(2, '0'); };
    const int n = muster.size();
    for (int i = 0; i < n;) {
        const QChar c = muster[i];
        const QChar lc = c.toLower();
        int lauf = 1;
        while (i + lauf < n && muster[i + lauf].toLower() == lc)
            ++lauf;
        if (c == '"') {
            const int ende = muster.indexOf('"', i + 1);
            out += muster.mid(i + 1, (ende < 0 ? n : ende) - i - 1);
            i = ende < 0 ? n : ende + 1;
            continue;
        }
        if (c == '\\' && i + 1 < n) {
            out += muster[i + 1];
            i += 2;
            continue;
        }
        if (lc == 'd') {
            if (lauf >= 4) out += Wochentagname(Wochentag(datum));
            else if (lauf == 3) out += Wochentagname(Wochentag(datum), true);
            else if (lauf == 2) out += zwei(d.day());
            else out += QString::number(d.day());
            letztesWarStunde = false;
        } else if (lc == 'm') {
            if (letztesWarStunde && lauf <= 2) {
                out += lauf == 2 ? zwei(t.minute()) : QString::number(t.minute());
            } else if (lauf >= 4) out += Monatsname(d.month());
            else if (lauf == 3) out += Monatsname(d.month(), true);
            else if (lauf == 2) out += zwei(d.month());
            else out += QString::number(d.month());
            letztesWarStunde = false;
        } else if (lc == 'y') {
            if (lauf >= 3) out += QString::number(d.year()).rightJustified(4, '0');
            else if (lauf == 2) out += zwei(d.year() % 100);
            else out += QString::number(d.dayOfYear());
            letztesWarStunde = false;
        } else if (lc == 'h') {
            out += lauf >= 2 ? zwei(t.hour()) : QString::number(t.hour());
            letztesWarStunde = true;
        } else if (lc == 'n') {
            out += lauf >= 2 ? zwei(t.minute()) : QString::number(t.minute());
            letztesWarStunde = false;
        } else if (lc == 's') {
            out += lauf >= 2 ? zwei(t.second()) : QString::number(t.second());
            letztesWarStunde = false;
        } else if (lc == 'w') {
            if (lauf >= 2) {
                // Week of the year counted from 1 January, weeks starting on Sunday.
                const double neujahr = DateSerial(d.year(), 1, 1);
                out += QString::number(DatumDifferenz("ww", neujahr, datum) + 1);
            } else {
                out += QString::number(Wochentag(datum));
            }
            letztesWarStunde = false;
        } else if (lc == 'q') {
            out += QString::number((d.month() - 1) / 3 + 1);
            letztesWarStunde = false;
        } else {
            out += QString(lauf, c);
            // Separators between hour and minute keep the minute reading of "m".
            if (!(c == ':' || c == ' '))
                letztesWarStunde = false;
        }
        i += lauf;
    }
    return out;
}

namespace {
template <typename Ziel, typename Zeichen> void StundeMinute(Ziel& ziel, double datum)
{
    const QTime t = ZuQTime(datum);
    if (!t.isValid()) {
        if constexpr (std::is_same_v<Ziel, QString>)
            ziel += FormatDatum(datum, QStringLiteral("hh:nn"));
        else
            ziel += FormatDatum(datum, QStringLiteral("hh:nn")).toLatin1();
        return;
    }
    const Zeichen z[5] = {Zeichen('0' + t.hour() / 10), Zeichen('0' + t.hour() % 10), Zeichen(':'), Zeichen('0' + t.minute() / 10),
                          Zeichen('0' + t.minute() % 10)};
    ziel.append(z, 5);
}
}  // namespace

void StundeMinuteAnhaengen(QString& ziel, double datum) { StundeMinute<QString, QChar>(ziel, datum); }
void StundeMinuteAnhaengen(QByteArray& ziel, double datum) { StundeMinute<QByteArray, char>(ziel, datum); }

QString AllgemeinesDatum(double datum)
{
    const double tag = NurTag(datum);
    const double zeit = NurZeit(datum);
    if (tag == 0 && zeit != 0)
        return FormatDatum(datum, QStringLiteral("hh:nn:ss"));
    if (zeit == 0)
        return FormatDatum(datum, QStringLiteral("dd.mm.yyyy"));
    return FormatDatum(datum, QStringLiteral("dd.mm.yyyy hh:nn:ss"));
}

QString FormatZahl(double zahl, const QString& muster)
{
    const int punkt = muster.indexOf('.');
    const QString ganzTeil = punkt < 0 ? muster : muster.left(punkt);
    const QString bruchTeil = punkt < 0 ? QString() : muster.mid(punkt + 1);
    const bool gruppen = ganzTeil.contains(',');
    const int minGanz = static_cast<int>(ganzTeil.count('0'));
    const int minBruch = static_cast<int>(bruchTeil.count('0'));
    const int maxBruch = minBruch + static_cast<int>(bruchTeil.count('#'));
    const double faktor = std::pow(10.0, maxBruch);
    // Halves round away from zero in formatted output.
    const double gerundet = std::round(std::fabs(zahl) * faktor) / faktor;
    QString text = QString::number(gerundet, 'f', maxBruch);
    QString ganz = text.section('.', 0, 0);
    QString bruch = maxBruch > 0 ? text.section('.', 1, 1) : QString();
    while (bruch.size() > minBruch && bruch.endsWith('0'))
        bruch.chop(1);
    if (ganz == "0" && minGanz == 0)
        ganz.clear();
    ganz = ganz.rightJustified(minGanz, '0');
    if (gruppen)
        for (int i = static_cast<int>(ganz.size()) - 3; i > 0; i -= 3)
            ganz.insert(i, '.');
    QString ergebnis = ganz;
    if (!bruch.isEmpty())
        ergebnis += ',' + bruch;
    if (zahl < 0 && gerundet != 0)
        ergebnis.prepend('-');
    return ergebnis;
}

}
