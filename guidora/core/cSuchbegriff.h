#pragma once
// One term of the new-data search: what to look for, where, and what to do with a hit.
#include "shared/Collection.h"
#include <QString>

class cSuchbegriff {
public:
    QString Suchtext;
    QString Suchfelder;  // comma list of field names
    bool Anzeigen = true;
    bool Favoritenliste = false;
    bool Erinnerung = false;
    bool Aufzeichnung = false;
};

using SuchbegriffListe = Collection<cSuchbegriff>;
