#include "ModulFinder.h"
#include <QStringList>
#include <initializer_list>

namespace ModulFinder {
namespace {

const QString CrLf = QStringLiteral("\r\n");

// Each line followed by CR LF, the last one too.
QString Zeilen(std::initializer_list<const char*> zeilen)
{
    QString text;
    for (const char* z : zeilen)
        text += QString::fromUtf8(z) + CrLf;
    return text;
}

void Anfuegen(FinderListe& liste, const cFinder& f)
{
    liste.Add(f, f.Name);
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
    Anfuegen(liste, cFinder{QStringLiteral("Übersicht1-Finder"), QStringLiteral("Spielfilme"), UebersichtSQL(1)});
}

void Uebersicht2FinderAnlegen(FinderListe& liste)
{
    Anfuegen(liste, cFinder{QStringLiteral("Übersicht2-Finder"), QStringLiteral("Weitere TV-Highlights"), UebersichtSQL(2)});
}

FinderListe StandardFinderAnlegen()
{
    FinderListe liste;
    Anfuegen(liste, cFinder{QStringLiteral("Action-Finder"), QStringLiteral("sucht Sendungen mit actionreichem Inhalt"),
                            Zeilen({"Select * from FinderBasis", "Where Beginn>=Date()", "and   ( Kategorietext='Action'",
                                    "        or Kategorietext='Actionserie'", "        or Bewertungen like '*Action=2*'",
                                    "        or Bewertungen like '*Action=3*' )", "Order by Beginn"})});
    Anfuegen(liste, cFinder{QStringLiteral("Comedy-Finder"), QStringLiteral("sucht Sendungen mit humorvollem Inhalt"),
                            Zeilen({"Select * from FinderBasis", "Where Beginn>=Date()", "and ( Bewertungen like '*Spaß=2*'",
                                    "      or Bewertungen like '*Spaß=3*'", "      or Kategorietext='Unterhaltendes'",
                                    "      or Kategorietext='Humor'", "      or Kategorietext='Komödie'",
                                    "      or Kategorietext='Comedy' )", "Order by Beginn"})});
    Anfuegen(liste, cFinder{QStringLiteral("Erotik-Finder"), QStringLiteral("sucht Sendungen mit erotischem Inhalt"),
                            Zeilen({"Select * from FinderBasis", "Where Beginn>=Date()", "and ( Kategorietext='Erotik'",
                                    "      or Bewertungen like '*Erotik=2*'", "      or Bewertungen like '*Erotik=3*'",
                                    "      or Genre like 'Erotik*'", "      )", "Order by Beginn"})});
    Anfuegen(liste, cFinder{QStringLiteral("Sci-Fi-Finder"), QStringLiteral("sucht Sendungen der Kategorie \"Science-fiction\""),
                            Zeilen({"Select * from FinderBasis", "Where Beginn>=Date()",
                                    "and (Kategorietext like '*Science*fiction*'", "     or Kategorietext = 'SF'",
                                    "     or Genre like '*Science*fiction*')", "Order by Beginn"})});
    Uebersicht1FinderAnlegen(liste);
    Uebersicht2FinderAnlegen(liste);
    return liste;
}

}
