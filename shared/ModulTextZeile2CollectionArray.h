#pragma once
// Splitting one line of text into a list of texts and joining a list into one line.
// A blank is the character 32 only; trimming removes blanks at both ends.
#include "shared/Collection.h"
#include <QString>

namespace ModulTextZeile2CollectionArray {

// Splits at the separator (and at the second one, when not empty; the nearer one ends a
// field, the first wins a tie). With quoted fields on, a field that begins with a double
// quote runs to the next double quote, separators included, and "-" followed by a quoted
// part is a negated term; whatever follows a closing quote up to the next separator is
// dropped. A text that ends with a separator gives an empty last item.
TextListe TextZeile2Collection(const QString& text, const QString& trennzeichen, const QString& trennzeichen2,
                               bool anfuehrungszeichen, bool trimmen, bool anfuehrungszeichenBehalten);
// The text without one pair of surrounding double quotes.
QString AnfuehrungszeichenEntfernen(const QString& text);
// Joins the items with the separator; nullptr (no list) gives an empty text.
QString Collection2TextZeile(const TextListe* liste, const QString& trennzeichen, bool anfuehrungszeichen);
inline QString Collection2TextZeile(const TextListe& liste, const QString& trennzeichen, bool anfuehrungszeichen)
{
    return Collection2TextZeile(&liste, trennzeichen, anfuehrungszeichen);
}
// 1-based position of the first non-blank at or after start; 0 when there is none.
int ErstesNichtLeerzeichen(const QString& text, int start);
// The text without blanks (character 32) at both ends.
QString LeerzeichenTrimmen(const QString& text);

}
