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

// The columns SendungenSuche holds.
bool ImIndex(QString name)
{
    name = name.mid(name.lastIndexOf(u'.') + 1);
    for (const char* f : {"Sendung", "Titel", "Originaltitel", "Kategorietext", "Genre", "KurzBeschreibung", "Regie",
                          "Darsteller", "Beschreibung", "Bezeichnung"})
        if (name.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

QString SuchausdruckVorauswahl(const QString& suchausdruck, const QString& felder)
{
    const TextListe liste = TextZeile2Collection(felder, QStringLiteral(","), QString(), true, true, false);
    bool einFeld = false;
    for (const QString& roh : liste) {
        const QString name = ModulTextZeile2CollectionArray::LeerzeichenTrimmen(roh);
        if (!IstSpaltenname(name))
            continue;
        if (!ImIndex(name))
            return {};
        einFeld = true;
    }
    if (!einFeld)
        return {};
    // Each word without blank lies within one column of the blank-joined text, so the
    // index's substring match on it holds wherever the condition holds. Negated words
    // and patterns narrow nothing; trigrams need three characters.
    QStringList teile;
    const TextListe woerter = TextZeile2Collection(suchausdruck, QStringLiteral(" "), QString(), true, true, true);
    for (QString wort : woerter) {
        if (wort.isEmpty() || (wort.startsWith(u'-') && wort.size() > 1))
            continue;
        if (wort.size() >= 2 && wort.startsWith(u'"') && wort.endsWith(u'"'))
            wort = AnfuehrungszeichenEntfernen(wort);
        static const QString ausgenommen = QStringLiteral(" \"'|*?#[");
        bool brauchbar = wort.toUcs4().size() >= 3;
        for (const QChar c : wort)
            brauchbar = brauchbar && !ausgenommen.contains(c) && !c.isSpace();
        if (brauchbar)
            teile << u'"' + wort + u'"';
    }
    if (teile.isEmpty())
        return {};
    return QStringLiteral("Sendungen.Pos In (Select rowid From SendungenSuche Where SendungenSuche='") +
           teile.join(QLatin1String(" AND ")) + QStringLiteral("')");
}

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
