#pragma once
// The data of the classic grid: the day window, its seven time sections, and every
// broadcast of the favourite channels filed into its channel's list of the section in
// which it begins, with each channel's evening highlight and what runs now.
#include "shared/cSender.h"

#include <QString>
#include <array>

namespace ModulTabellendaten {

struct Zeitabschnitt {
    double Beginn = 0;   // both inclusive
    double Ende = 0;
};

struct Tageseinteilung {
    std::array<Zeitabschnitt, 8> Abschnitt{};   // 1 to 7; 0 unused
    int Spanne = 24;                            // hours of the displayed day
    double Von = 0;                             // bounds of the query, both inclusive
    double Bis = 0;
};

// Hour boundaries crossed from start to end (times of day), plus 24 below 24.
int Tagesspanne(double startzeit, double endzeit);
// The sections and the query bounds of the day.
Tageseinteilung Einteilen(double anzeigeDatum, double startzeit, double endzeit);
// The one query over all favourite channels within the bounds.
QString Abfrage(const SenderListe& sender, double von, double bis);

// Resets SendungTemp and the seven lists of every favourite channel, reads the day of
// the display settings and files the broadcasts; sets SendungAktuell of channels with
// a broadcast running at the moment. The records hold the columns the grid shows; the
// running ones also Showview, Originaltitel, Bewertungen, SendungID and
// KzInFavoritenliste. Only for at least one favourite channel.
Tageseinteilung SendungenEinordnen(double anzeigeDatum);

}
