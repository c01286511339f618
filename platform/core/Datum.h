#pragma once
// Date-time values as the database engine keeps them: days since 30 December 1899,
// time of day as the fraction (for days before day zero the fraction still counts forward).
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace Plattform {

// Builds a date the way the platform's date construction does: months and days
// outside their range roll over, a year below 100 is widened (0..29 → 2000..2029,
// 30..99 → 1930..1999). Raises error 5 when the result is outside years 100..9999.
double DateSerial(int jahr, int monat, int tag);
// Hours, minutes and seconds outside their range roll over; the result may pass a day.
double TimeSerial(int stunde, int minute, int sekunde);

double AusQDate(const QDate& d);
double AusQDateTime(const QDateTime& dt);  // local wall-clock time, whole seconds
QDate ZuQDate(double datum);
QDateTime ZuQDateTime(double datum);        // rounded to whole seconds, local time
QTime ZuQTime(double datum);
// ZuQDate and ZuQTime from one split of the value.
void ZuQDateUndQTime(double datum, QDate& tag, QTime& zeit);

int Jahr(double datum);
int Monat(double datum);
int Tag(double datum);
int Stunde(double datum);
int Minute(double datum);
int Sekunde(double datum);
// Weekday counted from erster (1 = Sunday, 2 = Monday, …), as the platform counts.
int Wochentag(double datum, int ersterTag = 1);

double NurTag(double datum);     // the day at 00:00:00
double NurZeit(double datum);    // the time of day on day zero
// Both in one: the day as NurTag gives it and the second of its day (0 to 86399), of which
// NurZeit is sek / 86400.
void TagUndSekunde(double datum, qint64& tag, qint64& sek);

// Adds an interval ("yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s") as the platform does;
// months keep the day where it exists, else the month's last day.
double DatumAddieren(const QString& intervall, double anzahl, double datum);
// Counts interval boundaries crossed between two dates ("d", "h", "n", "s", "m", "yyyy", "ww", "w", "q", "y").
qint64 DatumDifferenz(const QString& intervall, double von, double bis, int ersterTag = 1);

// Reads a date-time from text in the German regional forms (dd.mm.yyyy, dd.mm.yy,
// d.m.yyyy, with optional time h:nn[:ss]; a time alone gives day zero; also yyyy-mm-dd
// and m/d/yyyy). Returns false when the text is no date.
bool TextZuDatumLokal(const QString& text, double& ergebnis);

}
