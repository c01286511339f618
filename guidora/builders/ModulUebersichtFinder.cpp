#include "guidora/builders/ModulUebersichtFinder.h"

#include <QStringList>

namespace ModulUebersichtFinder {

QString Name(int box) { return QStringLiteral("Übersicht%1-Finder").arg(box); }

FinderDaten Vorgabe(int box)
{
    FinderDaten f;
    f.Name = Name(box);
    const bool filme = box == 1;
    f.Beschreibung = filme ? QStringLiteral("Spielfilme") : QStringLiteral("Weitere TV-Highlights");
    const QStringList zeilen{QStringLiteral("Select * from Sendungen"),
                             filme ? QStringLiteral("Where Bewertung in (3,4,5)") : QStringLiteral("Where Bewertung=6"),
                             filme ? QStringLiteral("and KzFilm=true") : QStringLiteral("and KzFilm=false"),
                             QStringLiteral("and Beginn>=dateadd('h',-1,dateanz()+time())"),
                             QStringLiteral("and Beginn<=dateadd('h',+1,dateanz()+1)"),
                             QStringLiteral("Order by Beginn;")};
    for (const QString& z : zeilen)
        f.SQLCode += z + QStringLiteral("\r\n");
    return f;
}

void UebersichtFinderAnlegen(Seitenrahmen& r, int box) { r.FinderHinzufuegen(Vorgabe(box)); }

}
