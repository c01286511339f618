#pragma once
// The finders: stored searches with a name, a description and a Jet SQL text over the
// saved query FinderBasis (the overview finders read Sendungen). The set-up writes the
// default finders when none exist; the main program offers them in its search.
#include "shared/Collection.h"
#include <QString>

class cFinder {
public:
    QString Name;
    QString Beschreibung;
    QString SQLCode;
};

using FinderListe = Collection<cFinder>;

namespace ModulFinder {

// The six default finders: Action, Comedy, Erotik, Sci-Fi, then the two overview finders.
FinderListe StandardFinderAnlegen();
// Append the overview finder "Übersicht1-Finder" (films) or "Übersicht2-Finder" (highlights).
void Uebersicht1FinderAnlegen(FinderListe& liste);
void Uebersicht2FinderAnlegen(FinderListe& liste);

// The overview finders' SQL text: the six lines each ended by CR LF. neu chooses the
// window around the shown day's evening (old: 5 h to 29 h after midnight).
QString UebersichtSQL(int nummer, bool neu = true);

}
