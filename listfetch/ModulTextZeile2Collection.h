#pragma once
// The listings update's own split routine, older than the shared one: it knows no negated
// quoted terms, and an empty text gives one empty piece. The set-up links it too.
#include "shared/Collection.h"
#include <QString>

namespace ModulTextZeile2Collection {

// Splits at the separator (and the second one when not empty; the nearer one ends a piece).
// With trimmen the text itself is trimmed in place and each piece is trimmed. With
// anfuehrungszeichen a piece that begins with a double quote runs to the next double
// quote, separators included; behalten keeps its quotes. A text that ends with a
// separator gives an empty last piece.
TextListe TextZeile2Collection(QString& text, const QString& trennzeichen, const QString& trennzeichen2,
                               bool anfuehrungszeichen, bool trimmen, bool behalten);

}
