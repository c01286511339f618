#include "ModulFinder.h"
#include <QStringList>

namespace ModulFinder {
namespace {

const QString CrLf = QStringLiteral("\r\n");

cFinder Finder(const QString& name, const QString& beschreibung, const QString& bedingung)
{
    const QStringList zeilen{QStringLiteral("Select * from FinderBasis"), QStringLiteral("Where Beginn>=Date()"),
                             bedingung, QStringLiteral("Order by Beginn")};
    return cFinder{name, beschreibung, zeilen.join(CrLf)};
}

}  // namespace

QString UebersichtSQL(int nummer, bool neu)
{
    const bool filme = nummer == 1;
    QStringList zeilen{QStringLiteral("Select * from Sendungen"),
                       filme ? QStringLiteral("Where Bewertung in (3,4,5)") : QStringLiteral("Where Bewertung=6"),
                       filme ? QStringLiteral("and KzFilm=true") : QStringLiteral("and KzFilm=false")};
    if (neu)
        zeilen << QStringLiteral("and Beginn>=dateadd('h',-1,dateanz()+time())")
               << QStringLiteral("and Beginn<=dateadd('h',+1,dateanz()+1)");
    else
        zeilen << QStringLiteral("and Beginn>=dateadd('h',5,dateanz())")
               << QStringLiteral("and Beginn<=dateadd('h',29,dateanz())");
    zeilen << QStringLiteral("Order by Beginn;");
    return zeilen.join(CrLf) + CrLf;
}

void Uebersicht1FinderAnlegen(FinderListe& liste)
{
    liste.Add(cFinder{QStringLiteral("Übersicht1-Finder"), QStringLiteral("Spielfilme"), UebersichtSQL(1)});
}

void Uebersicht2FinderAnlegen(FinderListe& liste)
{
    liste.Add(cFinder{QStringLiteral("Übersicht2-Finder"), QStringLiteral("Weitere TV-Highlights"), UebersichtSQL(2)});
}

FinderListe StandardFinderAnlegen()
{
    FinderListe liste;
    liste.Add(Finder(QStringLiteral("Action-Finder"), QStringLiteral("sucht Sendungen mit actionreichem Inhalt"),
                     QStringLiteral("and (Genre like '*Action*' or Keywords like '*Action*')")));
    liste.Add(Finder(QStringLiteral("Comedy-Finder"), QStringLiteral("sucht Sendungen mit humorvollem Inhalt"),
                     QStringLiteral("and (Genre like '*Comedy*' or Genre like '*Komödie*'"
                                    " or Keywords like '*Comedy*' or Keywords like '*Humor*')")));
    liste.Add(Finder(QStringLiteral("Erotik-Finder"), QStringLiteral("sucht Sendungen mit erotischem Inhalt"),
                     QStringLiteral("and (Genre like '*Erotik*' or Keywords like '*Erotik*')")));
    liste.Add(Finder(QStringLiteral("Sci-Fi-Finder"), QStringLiteral("sucht Sendungen der Kategorie \"Science-fiction\""),
                     QStringLiteral("and (Genre like '*Science*fiction*' or Keywords like '*Science*fiction*')")));
    Uebersicht1FinderAnlegen(liste);
    Uebersicht2FinderAnlegen(liste);
    return liste;
}

}
