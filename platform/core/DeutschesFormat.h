#pragma once
// German date and number formats, whatever the machine's locale.
#include <QLocale>
#include <QString>

namespace Plattform {
const QLocale& DeutschesLocale();
// Formats a date-time with the platform's pattern letters: d dd ddd dddd, m mm mmm mmmm
// (minutes right after h/hh), yy yyyy, h hh, n nn, s ss, w (weekday), ww (week), q,
// "ttt"/"tttt" as German short and long weekday, "/" and ":" as such, text in quotes and
// after "\" literal. German weekday and month names.
QString FormatDatum(double datum, const QString& muster);
// FormatDatum(datum, "yyyymmdd") (tag) or (datum, "hhnnss") as eight or six digits into
// ziel, for the conditions that compare days and times of day row by row; false for a
// year outside 1 to 9999, which FormatDatum writes by its whole rule.
bool DatumsziffernSchreiben(double datum, bool tag, char* ziel);
// FormatDatum(datum, "hh:nn") appended to ziel, for pages that show thousands of times.
void StundeMinuteAnhaengen(QString& ziel, double datum);
void StundeMinuteAnhaengen(QByteArray& ziel, double datum);
// The general form: "dd.mm.yyyy hh:nn:ss"; a date at midnight without the time, a time
// on day zero without the date.
QString AllgemeinesDatum(double datum);
QString Wochentagname(int wochentag, bool kurz = false);  // 1 = Sonntag
QString Monatsname(int monat, bool kurz = false);
// Number patterns: "0", "00", "0.00", "#,##0", "#,##0.00" with German separators.
QString FormatZahl(double zahl, const QString& muster);
}
