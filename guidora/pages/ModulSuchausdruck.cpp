#include "ModulSuchausdruck.h"

#include "shared/ModulTextZeile2CollectionArray.h"

#include <QStringList>
#include <iterator>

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

// The listed columns; "Kategorietext" brings "Genre" along.
QStringList Feldnamen(const QString& felder)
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
    return namen;
}

// The columns joined by "&' '&": Jet's "&" reads a Null column as empty, so a broadcast
// without a director is still found by its title.
QString Feldausdruck(const QStringList& namen) { return namen.join(QLatin1String("&' '&")); }

QString SQLQuotiert(QString wort)
{
    wort.replace(u'\'', QLatin1String("''"));
    wort.replace(u'|', QLatin1String("'+chr(124)+'"));
    return wort;
}

// One word's condition; the words are joined by "and".
QString WortBedingung(QString wort, const QString& f)
{
    bool negiert = false;
    if (wort.startsWith(u'-') && wort.size() > 1) {
        negiert = true;
        wort.remove(0, 1);
    }
    wort = SQLQuotiert(wort);
    const QString nicht = negiert ? QStringLiteral("not ") : QString();
    QString ergebnis = QStringLiteral("(");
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
    return ergebnis + u')';
}

// What the text index holds of the listed columns: its columns, and whether the channel's
// name is listed (not in the index: it is the joined channel row's).
struct Indexfelder {
    QStringList spalten;
    QString sendername;
    bool passend = false;
    // Every column of the index listed: its queries then need no column filter, which costs
    // FTS5 a pass over each position list it reads.
    bool alleSpalten = false;
};

Indexfelder IndexfelderVon(const QStringList& namen)
{
    struct Spalte {
        const char* tabelle;
        const char* name;
    };
    static const Spalte spalten[] = {{"Sendungen", "Titel"},          {"Sendungen", "Originaltitel"}, {"Sendungen", "Kategorietext"},
                                     {"Sendungen", "Genre"},          {"Sendungen", "KurzBeschreibung"}, {"Sendungen", "Regie"},
                                     {"SendungenDetails", "Darsteller"}, {"SendungenDetails", "Beschreibung"}};
    Indexfelder r;
    for (const QString& name : namen) {
        const int punkt = name.lastIndexOf(u'.');
        const QString tabelle = name.left(qMax(0, punkt)), spalte = name.mid(punkt + 1);
        auto gleich = [](const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; };
        bool gefunden = false;
        for (const Spalte& s : spalten)
            if (gleich(spalte, s.name) && (punkt < 0 || gleich(tabelle, s.tabelle))) {
                if (!r.spalten.contains(QLatin1String(s.name)))
                    r.spalten << QLatin1String(s.name);
                gefunden = true;
            }
        if (!gefunden && gleich(spalte, "Bezeichnung") && (punkt < 0 || gleich(tabelle, "Sender"))) {
            r.sendername = name;
            gefunden = true;
        }
        if (!gefunden)
            return {};
    }
    r.passend = !namen.isEmpty();
    r.alleSpalten = r.spalten.size() == int(std::size(spalten));
    return r;
}

// A word the index answers, in one of the listed columns other than the channel's name,
// column by column, as the index finds it: it holds no blank, so the joined text of the
// columns holds it where one of them does, and a Null column holds nothing.
QString SpaltenBedingung(const QString& kern, const QStringList& namen, const Indexfelder& i)
{
    const QString muster = QStringLiteral(" like '*") + SQLQuotiert(kern) + QStringLiteral("*'");
    QStringList teile;
    for (const QString& name : namen)
        if (name != i.sendername)
            teile << name + muster;
    return u'(' + teile.join(QLatin1String(" or ")) + u')';
}

// A word the index answers exactly: three characters or more of the Latin letters' range
// (where its case folding and Like's agree character by character), no blank, no pattern
// and nothing that would need quoting.
bool IndexWort(const QString& wort)
{
    const QList<uint> zeichen = wort.toUcs4();
    if (zeichen.size() < 3)
        return false;
    static const QString ausgenommen = QStringLiteral("\"'|*?#[");
    for (const uint c : zeichen)
        if (c <= 0x20 || (c >= 0x7f && c < 0xa0) || c >= 0x250 || ausgenommen.contains(QChar(c)))
            return false;
    return true;
}

// The index's rows holding every word in a listed column: one query for all of them.
QString Indexabfrage(const QStringList& woerter, const Indexfelder& i)
{
    QStringList teile;
    for (const QString& wort : woerter)
        teile << (i.alleSpalten ? QStringLiteral("\"%1\"").arg(wort) : QStringLiteral("{%1}: \"%2\"").arg(i.spalten.join(u' '), wort));
    return teile.join(QLatin1String(" AND "));
}

// Enough of a word's trigrams that a text holding them all may hold the word: every third
// from its start and its last, in any order. Reading them costs the index a fraction of
// what the whole word's trigrams in order cost, most of all where some are frequent.
QStringList Dreiergruppen(const QString& wort)
{
    const QList<uint> zeichen = wort.toUcs4();
    QStringList gruppen;
    auto dazu = [&](qsizetype ab) {
        const QString g = QString::fromUcs4(reinterpret_cast<const char32_t*>(zeichen.constData() + ab), 3);
        if (!gruppen.contains(g))
            gruppen << g;
    };
    for (qsizetype ab = 0; ab + 3 <= zeichen.size(); ab += 3)
        dazu(ab);
    if (zeichen.size() % 3 != 0)
        dazu(zeichen.size() - 3);
    return gruppen;
}

QString IndexPos(const QString& pos, const QStringList& woerter, const Indexfelder& i)
{
    return QStringLiteral("%1 In (Select Pos From SendungenSuchePos Where Eintrag In (Select rowid From SendungenSuche"
                          " Where SendungenSuche='%2'))")
        .arg(pos, Indexabfrage(woerter, i));
}

// The broadcasts of the channels whose name holds one of the words, by broadcast number
// alone, so that the index's rows and these can drive the query together.
QString KanalPos(const QString& pos, const QStringList& woerter)
{
    QStringList namen;
    for (const QString& wort : woerter)
        namen << QStringLiteral("Bezeichnung like '*%1*'").arg(wort);
    return QStringLiteral("%1 In (Select Pos From Sendungen Where SenderKennung In (Select SenderKennung From Sender Where %2))")
        .arg(pos, namen.join(QLatin1String(" or ")));
}

// The broadcasts of the index rows the index query found, given as a list of numbers: the
// query looks up their broadcast numbers itself, so the list is read once.
QString PosListe(const QString& pos, const QList<qint64>& eintraege)
{
    if (eintraege.isEmpty())
        return QStringLiteral("1=2");
    QString liste;
    liste.reserve(eintraege.size() * 7);
    for (const qint64 e : eintraege) {
        if (!liste.isEmpty())
            liste += u',';
        liste += QString::number(e);
    }
    return pos + QStringLiteral(" In (Select Pos From SendungenSuchePos Where Eintrag In (") + liste + QStringLiteral("))");
}

QString NamensTreffer(const Indexfelder& i, const QString& wort) { return QStringLiteral("%1 like '*%2*'").arg(i.sendername, wort); }

// The rows holding each of the words in a listed column or in the channel's name. One
// index query answers all words at once. The broadcast numbers of the channels whose name
// holds a word join its rows by number alone, so that the two can drive the query
// together, or, looked up per row (nachBeginn), be tested before the channel row is
// joined; only a row of such a channel is then tested word by word, the name on the
// joined channel row. Looked up per row, each query is named once: a channel's key names
// one channel row (the channel list refuses a second one), so with one word a broadcast
// of a channel whose name holds it is a match, and with more words the joined row's name
// tells such a channel.
// ohneSendernamen: no channel's name holds a word, so only the index's rows match.
QString IndexTreffer(const QStringList& woerter, const Indexfelder& i, bool nachBeginn,
                     const QList<qint64>* kandidaten = nullptr, bool ohneSendernamen = false)
{
    const QString pos = nachBeginn ? QStringLiteral("Sendungen.Pos+0") : QStringLiteral("Sendungen.Pos");
    if (i.spalten.isEmpty()) {
        QStringList teile;
        for (const QString& wort : woerter)
            teile << QStringLiteral("(%1 and %2)").arg(KanalPos(pos, {wort}), NamensTreffer(i, wort));
        return teile.join(QLatin1String(" and "));
    }
    const QString alle = kandidaten ? PosListe(pos, *kandidaten) : IndexPos(pos, woerter, i);
    if (i.sendername.isEmpty() || ohneSendernamen)
        return u'(' + alle + u')';
    const QString kanal = KanalPos(pos, woerter);
    if (nachBeginn && woerter.size() == 1)
        return QStringLiteral("(%1 or %2)").arg(alle, kanal);
    QStringList einzeln, namen;
    for (const QString& wort : woerter) {
        einzeln << QStringLiteral("(%1 or %2)").arg(NamensTreffer(i, wort), IndexPos(pos, {wort}, i));
        namen << NamensTreffer(i, wort);
    }
    const QString keinKanal = nachBeginn ? QStringLiteral("not (") + namen.join(QLatin1String(" or ")) + u')'
                                         : QStringLiteral("not ") + kanal;
    return QStringLiteral("((%1 or %2) and (%3 or %4))").arg(alle, kanal, keinKanal, einzeln.join(QLatin1String(" and ")));
}

// How a word of the expression goes through the index: kern, the text the index query
// names (empty when the word keeps its own condition), negated, a phrase.
struct Indexteil {
    QString kern;
    bool negiert = false;
    bool phrase = false;
};

Indexteil IndexteilVon(const QString& wort, const QStringList& namen)
{
    Indexteil t;
    if (wort.isEmpty())
        return t;
    t.negiert = wort.startsWith(u'-') && wort.size() > 1;
    const QString ohne = t.negiert ? wort.mid(1) : wort;
    t.phrase = ohne.size() >= 2 && ohne.startsWith(u'"') && ohne.endsWith(u'"');
    const QString kern = t.phrase ? AnfuehrungszeichenEntfernen(ohne) : ohne;
    // A single column that is Null makes Like Null, where the index sees an empty text:
    // a negated word then needs the condition.
    if (IndexWort(kern) && !(t.negiert && (t.phrase || namen.size() < 2)))
        t.kern = kern;
    return t;
}

}  // namespace

Suchausdruck::Suchausdruck(const QString& suchausdruck, const QString& felder)
    : woerter(TextZeile2Collection(suchausdruck, QStringLiteral(" "), QString(), true, true, true)), namen(Feldnamen(felder))
{
}

TextListe Suchausdruck::Markierwoerter() const
{
    // A quoted word is the only kind that differs: its text within the quotes, trimmed.
    TextListe liste;
    for (const QString& wort : woerter) {
        if (wort.startsWith(u'"'))
            liste.Add(ModulTextZeile2CollectionArray::LeerzeichenTrimmen(AnfuehrungszeichenEntfernen(wort)));
        else if (wort.startsWith(QLatin1String("-\"")))
            liste.Add(u'-' + ModulTextZeile2CollectionArray::LeerzeichenTrimmen(AnfuehrungszeichenEntfernen(wort.mid(1))));
        else
            liste.Add(wort);
    }
    return liste;
}

QString TextindexAusdruck(const QString& suchausdruck, const QString& felder)
{
    return TextindexAusdruck(Suchausdruck(suchausdruck, felder));
}

QString TextindexAusdruck(const Suchausdruck& ausdruck)
{
    const Indexfelder i = IndexfelderVon(ausdruck.namen);
    if (!i.passend || i.spalten.isEmpty())
        return {};
    QStringList indexwoerter;
    for (const QString& wort : ausdruck.woerter) {
        const Indexteil t = IndexteilVon(wort, ausdruck.namen);
        if (!t.negiert && !t.kern.isEmpty())
            indexwoerter << t.kern;
    }
    return Indexabfrage(indexwoerter, i);
}

QString TextindexVorauswahl(const Suchausdruck& ausdruck)
{
    const Indexfelder i = IndexfelderVon(ausdruck.namen);
    if (!i.passend || i.spalten.isEmpty())
        return {};
    int woerter = 0;
    QStringList gruppen;
    for (const QString& wort : ausdruck.woerter) {
        const Indexteil t = IndexteilVon(wort, ausdruck.namen);
        if (t.negiert || t.kern.isEmpty())
            continue;
        ++woerter;
        for (const QString& g : Dreiergruppen(t.kern))
            if (!gruppen.contains(g))
                gruppen << u'"' + g + u'"';
    }
    // In any column: a column filter would cost FTS5 a pass over every position list, where
    // the words' conditions test the listed columns anyway.
    return woerter < 2 ? QString() : gruppen.join(QLatin1String(" AND "));
}

QString SuchausdruckMitTextindex(const QString& suchausdruck, const QString& felder, bool nachBeginn,
                                 const QList<qint64>* kandidaten, bool ohneSendernamen, bool vorauswahl)
{
    return SuchausdruckMitTextindex(Suchausdruck(suchausdruck, felder), nachBeginn, kandidaten, ohneSendernamen, vorauswahl);
}

QString SuchausdruckMitTextindex(const Suchausdruck& ausdruck, bool nachBeginn, const QList<qint64>* kandidaten,
                                 bool ohneSendernamen, bool vorauswahl)
{
    const QStringList& namen = ausdruck.namen;
    const Indexfelder i = IndexfelderVon(namen);
    if (!i.passend)
        return {};
    const QString f = Feldausdruck(namen);
    // A first choice stands for the index's rows only where no channel's name can match;
    // each word's own condition then tells its rows.
    const bool pruefen = vorauswahl && kandidaten && !i.spalten.isEmpty() && (i.sendername.isEmpty() || ohneSendernamen);
    if (vorauswahl && !pruefen)
        kandidaten = nullptr;
    QStringList teile, indexwoerter;
    bool mitIndex = false;
    for (const QString& wort : ausdruck.woerter) {
        const Indexteil t = IndexteilVon(wort, namen);
        if (t.kern.isEmpty()) {
            if (!wort.isEmpty())
                teile << WortBedingung(wort, f);
            continue;
        }
        mitIndex = true;
        if (t.negiert)
            teile << QStringLiteral("(not ") + IndexTreffer({t.kern}, i, nachBeginn, nullptr, ohneSendernamen) + u')';
        else {
            // A phrase's index rows hold its text; its condition tells whole words.
            indexwoerter << t.kern;
            if (t.phrase)
                teile << WortBedingung(wort, f);
            else if (pruefen)
                teile << SpaltenBedingung(t.kern, namen, i);
        }
    }
    if (!indexwoerter.isEmpty())
        teile.prepend(IndexTreffer(indexwoerter, i, nachBeginn, kandidaten, ohneSendernamen));
    return mitIndex ? teile.join(QLatin1String(" and ")) : QString();
}

QString SendernamenAbfrage(const Suchausdruck& ausdruck)
{
    const Indexfelder i = IndexfelderVon(ausdruck.namen);
    if (!i.passend || i.spalten.isEmpty() || i.sendername.isEmpty())
        return {};
    QStringList namen;
    for (const QString& wort : ausdruck.woerter) {
        const Indexteil t = IndexteilVon(wort, ausdruck.namen);
        if (!t.kern.isEmpty())
            namen << QStringLiteral("Bezeichnung like '*%1*'").arg(t.kern);
    }
    return namen.isEmpty() ? QString()
                           : QStringLiteral("Select Top 1 SenderKennung From Sender Where ") + namen.join(QLatin1String(" or "));
}

QString SuchausdruckZuSQL(const QString& suchausdruck, const QString& felder)
{
    return SuchausdruckZuSQL(Suchausdruck(suchausdruck, felder));
}

QString SuchausdruckZuSQL(const Suchausdruck& ausdruck)
{
    const QString f = Feldausdruck(ausdruck.namen);
    QString ergebnis;
    for (const QString& wort : ausdruck.woerter) {
        if (wort.isEmpty())
            continue;
        if (!ergebnis.isEmpty())
            ergebnis += QLatin1String(" and ");
        ergebnis += WortBedingung(wort, f);
    }
    return ergebnis;
}

}
