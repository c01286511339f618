#pragma once
// Text helpers of the main program: hex coding of search words in link commands, line
// breaking for the print layout, non-breaking blanks for aligned times, page names.
#include "shared/Collection.h"
#include "shared/ModulTextZeile2CollectionArray.h"
#include <QString>
#include <cstdint>
#include <functional>

namespace ModulTextfunktionen {

// Two upper-case hex digits per character of its Windows-1252 code.
QString TextZuHex(const QString& Text);
// The inverse; a pair that is no hex number raises error 13. An odd last digit is ignored.
QString HexZuText(const QString& Text);

// The next piece of Text from Pos (1-based) up to and including the next blank, "/" or
// "-" after Pos; Pos moves behind it.
QString TrennstelleSuchen(const QString& Text, int32_t& Pos);
// The width of a text on the output (printer or screen), in the output's units.
using Textbreite = std::function<double(const QString&)>;
// Greedy line breaking after blanks, "/" and "-"; a piece wider than a line is split
// between characters, wherever it stands. Every line is trimmed; an empty text gives none.
TextListe TextUmbrechen(const QString& Text, const Textbreite& breite, float Breite);

// Blanks among the first six characters, and a blank second to last, as "&nbsp;".
QString LeerzeichenZuNbsp(const QString& Text);
using ModulTextZeile2CollectionArray::AnfuehrungszeichenEntfernen;

// The page name of a browser location: its file part, lower case, cut before "#".
QString GetSeitenname(const QString& adresse);

}
