#include "guidora/builders/ModulUebersichtFinder.h"

#include "shared/ModulFinder.h"

namespace ModulUebersichtFinder {

QString Name(int box) { return QStringLiteral("Übersicht%1-Finder").arg(box); }

FinderDaten Vorgabe(int box)
{
    FinderListe liste;
    if (box == 1)
        ModulFinder::Uebersicht1FinderAnlegen(liste);
    else
        ModulFinder::Uebersicht2FinderAnlegen(liste);
    const cFinder& f = liste(1);
    return {f.Name, f.Beschreibung, f.SQLCode};
}

void UebersichtFinderAnlegen(Seitenrahmen& r, int box) { r.FinderHinzufuegen(Vorgabe(box)); }

}
