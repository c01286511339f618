#pragma once
// The two stored searches of the start page, with their default queries.
#include "guidora/builders/Seitenrahmen.h"

namespace ModulUebersichtFinder {

// "Übersicht1-Finder" (films) and "Übersicht2-Finder" (other highlights).
QString Name(int box);
FinderDaten Vorgabe(int box);
// Adds the default finder of the box to the program's finders.
void UebersichtFinderAnlegen(Seitenrahmen& r, int box);

}
