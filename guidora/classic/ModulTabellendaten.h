#pragma once
// The data of the classic grid: the day window, its seven time sections, and every
// broadcast of the favourite channels filed into its channel's section in which it
// begins, with each channel's evening highlight and what runs now.
#include "guidora/builders/Rasterzeilen.h"
#include "shared/cSender.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <span>
#include <vector>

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

// The filed rows of the day: what each cell shows, its texts escaped in the pages' code
// page in one store, and for each favourite channel the rows of each section.
struct Tagesraster {
    Tageseinteilung Einteilung;
    std::vector<Rasterzeilen::Rasterzeile> Zeilen;   // the rows of the sections, in the query's order
    QByteArray Texte;                               // their Pos, time of day ("hh:nn") and title; no short review
    // The rows of channel c (of colFavoritenSender, from 1) in section k (1 to 7), by start.
    std::span<const int> Abschnitt(int c, int k) const
    {
        const std::size_t i = std::size_t(c) * 8 + std::size_t(k);
        return std::span<const int>(Folge).subspan(std::size_t(Anfang[i]), std::size_t(Anfang[i + 1] - Anfang[i]));
    }
    std::vector<int> Folge;    // the rows' numbers, channel by channel and section by section
    std::vector<int> Anfang;   // where each channel's section starts in Folge
};

// Resets SendungTemp and empties the seven lists of every favourite channel, reads the day
// of the display settings and files the broadcasts into the result; sets SendungTemp to each channel's
// evening highlight and SendungAktuell of channels with a broadcast running at the moment.
// Those records hold the columns the grid shows; the running ones also Showview,
// Originaltitel, Bewertungen, SendungID and KzInFavoritenliste. The other rows stay plain
// records. Only for at least one favourite channel.
Tagesraster SendungenEinordnen(double anzeigeDatum);

}
