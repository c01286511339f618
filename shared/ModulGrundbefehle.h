#pragma once
// Elementary helpers every program shares: SQL literals, date texts, paths and files.
// Dates are date values (days since 30.12.1899, time of day as the fraction).
#include "platform/core/Variant.h"
#include "shared/Collection.h"
#include <QString>

namespace ModulGrundbefehle {

// The 16-bit integer 0 for a value below 0, otherwise the value itself.
Variant NichtNegativ(const Variant& wert);
// The Monday on or before the day, the time of day kept.
double GetWochenanfang(double datum);

// The characters after / before the last "\" or "/".
QString GetDateiname(const QString& pfad);
QString GetPfad(const QString& pfad);

// "#3/2/2014#" (the time dropped) and "#3/2/2014 8:05:09#".
QString SQLDatum(double datum);
QString SQLDatumUhrzeit(double datum);
QString SQLBoolean(bool wert);  // "-1" / "0"
QString SQLText(const QString& text);  // in "'" with every "'" doubled
// Jet's Like wildcards ([ * ? #) as literal characters, for a text inside a Like pattern.
QString LikeMaskieren(const QString& text);

Variant NullErsetzen(const Variant& wert, const Variant& ersatz);

// True for an existing plain file (folders and hidden files count as absent); the
// file name may hold the wildcards "*" and "?".
bool DateiVorhanden(const QString& pfad);
// True when the current folder can be changed to the folder; afterwards the program
// folder is the current folder again.
bool OrdnerVorhanden(const QString& ordner);
// The folder text with the path separator "/" at its end ("" gives "/"); a trailing "\"
// counts as a separator and becomes "/".
QString BackslashAnhaengen(const QString& text);
// The text with "/" at its end (server addresses).
QString SlashAnhaengen(const QString& text);
// Makes the program folder the current folder; raises error 76 when it cannot.
void SetzeArbeitsOrdner();

// Reads a date-time out of a timestamp text, a dd.mm.yyyy [hh:nn[:ss]] text by
// character position, or the German regional forms; raises error 1 ("Der
// Datumsausdruck "…" wurde gefunden. …") for a text that is no date.
double TextZuDatum(const QString& text);
bool IstDatum(const QString& text);
// "yyyymmddhhnnss"
QString DatumZuZeitstempel(double datum);

// The base key, or the base key followed by 2, 3, … that the list does not hold yet.
template <typename T>
QString GetEindeutigenSchluessel(const Collection<T>& liste, const QString& basis)
{
    for (int zaehler = 1;; ++zaehler) {
        const QString kandidat = zaehler == 1 ? basis : basis + QString::number(zaehler);
        if (!liste.Enthaelt(kandidat))
            return kandidat;
    }
}

// The characters before the first occurrence of the separator (found without regard
// to case); the whole text when it does not occur.
QString TextVorTrennzeichen(const QString& text, const QString& trennzeichen);

// The day at 00:00:00 and the time of day on day zero, as date values.
Variant NurDatum(double datum);
Variant NurUhrzeit(double datum);

// A day plus a time of day (also for days before day zero, where the fraction counts forward).
double DatumMitZeit(double tag, double zeit);

}
