#include "ModulSuchausdruck.h"

#include "shared/ModulTextZeile2CollectionArray.h"

#include <QStringList>

using ModulTextZeile2CollectionArray::AnfuehrungszeichenEntfernen;
using ModulTextZeile2CollectionArray::TextZeile2Collection;

namespace ModulSuchausdruck {
namespace {

// Column names go into the SQL as they are, so only plain names are taken.
bool IstSpaltenname(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (!c.isLetterOrNumber() && c != u'_' && c != u'.')
            return false;
    return true;
}

// The columns joined by "&' '&": Jet's "&" reads a Null column as empty, so a broadcast
// without a director is still found by its title.
QString Feldausdruck(const QString& felder)
{
    QStringList namen;
    const TextListe liste = TextZeile2Collection(felder, QStringLiteral(","), QString(), true, true, false);
    for (const QString& roh : liste) {
        const QString name = ModulTextZeile2CollectionArray::LeerzeichenTrimmen(roh);
        if (IstSpaltenname(name))
            namen << (name == u"Sendung" ? QStringLiteral("Titel") : name);
    }
    if (felder.contains(QLatin1String("Kategorietext"), Qt::CaseInsensitive))
        namen << QStringLiteral("Genre");
    return namen.join(QLatin1String("&' '&"));
}

QString SQLQuotiert(QString wort)
{
    wort.replace(u'\'', QLatin1String("''"));
    wort.replace(u'|', QLatin1String("'+chr(124)+'"));
    return wort;
}

}  // namespace

QString SuchausdruckZuSQL(const QString& suchausdruck, const QString& felder)
{
    const QString f = Feldausdruck(felder);
    const TextListe woerter = TextZeile2Collection(suchausdruck, QStringLiteral(" "), QString(), true, true, true);
    QString ergebnis;
    for (QString wort : woerter) {
        if (wort.isEmpty())
            continue;
        if (!ergebnis.isEmpty())
            ergebnis += QLatin1String(" and ");
        bool negiert = false;
        if (wort.startsWith(u'-') && wort.size() > 1) {
            negiert = true;
            wort.remove(0, 1);
        }
        wort = SQLQuotiert(wort);
        const QString nicht = negiert ? QStringLiteral("not ") : QString();
        ergebnis += u'(';
        const bool phrase = wort.size() >= 2 && wort.startsWith(u'"') && wort.endsWith(u'"');
        if (f.isEmpty()) {
            ergebnis += QLatin1String("1=2");
            if (!phrase)
                ergebnis += u' ' + nicht + QStringLiteral("like '*") + wort + QStringLiteral("*' ");
        } else if (phrase) {
            const QString p = AnfuehrungszeichenEntfernen(wort);
            QStringList muster{QStringLiteral("'* ") + p + QStringLiteral(" *' "), u'\'' + p + QStringLiteral(" *' "),
                               QStringLiteral("'* ") + p + QStringLiteral("' "), u'\'' + p + QStringLiteral("' ")};
            if (p.contains(u' '))
                muster << QStringLiteral("'*") + p + QStringLiteral("*' ");
            QStringList stuecke;
            for (const QString& m : muster)
                stuecke << f + u' ' + nicht + QStringLiteral("like ") + m;
            ergebnis += u'(' + stuecke.join(negiert ? QLatin1String("and ") : QLatin1String("or ")) + u')';
        } else {
            ergebnis += f + u' ' + nicht + QStringLiteral("like '*") + wort + QStringLiteral("*' ");
        }
        ergebnis += u')';
    }
    return ergebnis;
}

}
