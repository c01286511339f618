#pragma once
// Placeholder replacement and counting, without regard to letter case.
#include <QString>

namespace ModulJokerErsetzen {

// Replaces every occurrence of suche (left to right, not overlapping; the replacement is
// not searched again); the rest of the text keeps its letter case. An empty search text
// leaves the text as it is.
QString JokerErsetzen(const QString& text, const QString& suche, const QString& ersatz);
// Counts occurrences, overlapping ones included ("aa" in "aaaa" is 3); 0 for an empty search text.
int AnzahlVorkommen(const QString& text, const QString& suche);

}
