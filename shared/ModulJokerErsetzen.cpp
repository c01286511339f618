#include "ModulJokerErsetzen.h"

namespace ModulJokerErsetzen {

QString JokerErsetzen(const QString& text, const QString& suche, const QString& ersatz)
{
    if (suche.isEmpty())
        return text;
    // Count first, so that the result is allocated once at its final length.
    qsizetype anzahl = 0;
    for (qsizetype i = text.indexOf(suche, 0, Qt::CaseInsensitive); i >= 0;
         i = text.indexOf(suche, i + suche.size(), Qt::CaseInsensitive))
        ++anzahl;
    if (anzahl == 0)
        return text;
    QString ergebnis;
    ergebnis.reserve(text.size() + anzahl * (ersatz.size() - suche.size()));
    qsizetype pos = 0;
    for (qsizetype i = text.indexOf(suche, 0, Qt::CaseInsensitive); i >= 0;
         i = text.indexOf(suche, pos, Qt::CaseInsensitive)) {
        ergebnis.append(QStringView(text).mid(pos, i - pos));
        ergebnis.append(ersatz);
        pos = i + suche.size();
    }
    ergebnis.append(QStringView(text).mid(pos));
    return ergebnis;
}

int AnzahlVorkommen(const QString& text, const QString& suche)
{
    if (suche.isEmpty())
        return 0;
    int anzahl = 0;
    for (qsizetype i = text.indexOf(suche, 0, Qt::CaseInsensitive); i >= 0;
         i = text.indexOf(suche, i + 1, Qt::CaseInsensitive))
        ++anzahl;
    return anzahl;
}

}
