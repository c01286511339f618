#include "ModulTextZeile2Collection.h"
#include "shared/ModulTextZeile2CollectionArray.h"

namespace ModulTextZeile2Collection {

using ModulTextZeile2CollectionArray::LeerzeichenTrimmen;

TextListe TextZeile2Collection(QString& text, const QString& a, const QString& b, bool anfuehrungszeichen,
                               bool trimmen, bool behalten)
{
    if (trimmen)
        text = LeerzeichenTrimmen(text);
    TextListe liste;
    const qsizetype L = text.size();
    // The nearer separator at or after von: its position (L when none) and its length.
    auto trenner = [&](qsizetype von, qsizetype& laenge) {
        qsizetype pa = a.isEmpty() ? -1 : text.indexOf(a, von);
        qsizetype pb = b.isEmpty() ? -1 : text.indexOf(b, von);
        if (pa < 0)
            pa = L;
        if (pb < 0)
            pb = L;
        laenge = pa <= pb ? a.size() : b.size();
        return std::min(pa, pb);
    };
    qsizetype p = 0;
    for (;;) {
        if (trimmen)
            while (p < L && text[p] == QLatin1Char(' '))
                ++p;
        QString stueck;
        qsizetype laenge = 0, ende;
        if (anfuehrungszeichen && p < L && text[p] == QLatin1Char('"')) {
            qsizetype zu = text.indexOf(QLatin1Char('"'), p + 1);
            // Without its closing quote the field runs to the end and keeps its opening quote.
            if (zu < 0)
                zu = L;
            stueck = zu < L ? text.mid(p + 1, zu - p - 1) : text.mid(p);
            if (behalten)
                stueck = QLatin1Char('"') + stueck + QLatin1Char('"');
            ende = trenner(std::min(zu + 1, L), laenge);
        } else {
            ende = trenner(p, laenge);
            stueck = text.mid(p, ende - p);
        }
        liste.Add(trimmen ? LeerzeichenTrimmen(stueck) : stueck);
        if (ende >= L)
            break;
        p = ende + laenge;
    }
    return liste;
}

}
