#pragma once
// The value rules of the settings dialog's pages that need no window: how texts of the
// boxes become settings and back, the live-update schedule, the wave-file path, the
// channel write-back statements and the condition of the data deletion.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace ModulEinstellungsregeln {

// The number a text begins with ("15 min" gives 15, "x" gives 0), halves to the even
// neighbour, clipped to the range of the target type.
int32_t FuehrendeZahlLong(const QString& text);
int16_t FuehrendeZahlInteger(const QString& text);

// "hh:nn" of a time of day (or of the time part of a date).
QString ZeitText(double zeit);
// The time of the text when it is a date or time; otherwise fallback.
double ZeitAusText(const QString& text, double fallback);

// Day-bar length from the box: a numeric text gives its value (rounded), otherwise the
// stored number stays; then clamped to 1..21.
int16_t TagesLeisteTage(const QString& text, int16_t bisher);
// The box's own check when it loses the focus: "21" above 21, then "1" below 1 (also for
// an empty or non-numeric text); other texts stay.
QString TagesLeisteTextBegrenzen(const QString& text);

// Collision retries from the check box and its text: -1 when unticked, else 1..99.
int32_t Zugriffsversuche(bool angehakt, const QString& text);

// The live-update schedule: seven "1"/"0" from Sunday, then "hh:nn" ("00:00" for a text
// that is no time).
QString LiveUpdateStartZeiten(const std::array<bool, 7>& tage, const QString& uhrzeit);
// The schedule's day marks and its time text (the characters from the eighth on).
std::array<bool, 7> LiveUpdateTage(const QString& startZeiten);
QString LiveUpdateUhrzeit(const QString& startZeiten);
// The start-time box's check: no "." and a date or time expression (an empty text is none).
bool LiveUpdateUhrzeitGueltig(const QString& text);

// The wave file as the box shows it: the bare name when it lies in the program folder.
QString WaveAnzeige(const QString& gespeichert, const QString& programmPath);
// The box's text as stored: trimmed; a bare name gets the program folder in front.
QString WaveSpeichern(const QString& text, const QString& programmPath);

// The folder text without a trailing separator ("" stays "").
QString OhneEndtrenner(const QString& text);

// The statement that writes one channel back into table Sender.
QString SenderUpdateSQL(int sortNr, const QString& key, bool favorit, const QString& bezeichnung,
                        const QString& bezeichnungKurz, int16_t kzSchuetzen);
// Number and name joined by a blank, trimmed ("" and "ARD" give "ARD").
QString NummerUndName(const QString& nummer, const QString& name);
// True when the key is one item of the comma list, letters compared without case.
bool InKommaliste(const QString& key, const QString& liste);

// The broadcast condition of the deletion for the ticked categories, with its brackets;
// empty when none of the three is ticked.
QString LoeschBedingung(bool zukunft, bool vergangenheit, bool archiv);

// The time-zone entries "GMT-12" … "GMT+12".
QStringList ZeitzonenEintraege();

}
