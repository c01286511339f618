#pragma once
// The row of small pictures beside a broadcast: film mark, rating with its words and
// the technical features; and the compact strip of the start page and the grid.
#include <QString>
#include <initializer_list>

class cSendung;

namespace ModulSendungssymbole {

// "Eher uninteressant" … for the ratings 1 to 5; empty for any other value.
QString Bewertungstext(int bewertung);

// The row writer (list, preview and details pages): with aeltereBewertungsbilder the
// older rating pictures come after the technical symbols, without the review.
QString IncludeSendungssymbole(const cSendung& s, bool aeltereBewertungsbilder);
// The record writer of the prime-time page.
QString IncludeSendungssymboleSendung(const cSendung& s);

// The start page's mini symbols.
enum class Mini { Laufend, Favorit, Film, Bewertung };
// The symbols in the order given; laufend says whether the running symbol applies (the
// callers know which test holds for them); unten gives the "align=bottom" form.
QString MiniSymbole(const cSendung& s, std::initializer_list<Mini> reihenfolge, bool laufend, bool favorit,
                    bool unten = false);

}
