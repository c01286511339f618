#include "ModulTextZeile2CollectionArray.h"

namespace ModulTextZeile2CollectionArray {
namespace {

const QChar kQuote(u'"');

// Characters von..bis (1-based, inclusive); empty when bis < von.
QString Stueck(const QString& text, int von, int bis)
{
    return bis < von ? QString() : text.mid(von - 1, bis - von + 1);
}

// 1-based position of suche at or after von; 0 when not found.
int Finden(const QString& text, const QString& suche, int von)
{
    if (von > text.size())
        return 0;
    return static_cast<int>(text.indexOf(suche, von - 1)) + 1;
}

}  // namespace

QString LeerzeichenTrimmen(const QString& text)
{
    qsizetype a = 0, e = text.size();
    while (a < e && text[a] == QLatin1Char(' '))
        ++a;
    while (e > a && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.mid(a, e - a);
}

int ErstesNichtLeerzeichen(const QString& text, int start)
{
    if (start < 1)
        start = 1;
    for (int i = start; i <= text.size(); ++i)
        if (text[i - 1] != QLatin1Char(' '))
            return i;
    return 0;
}

QString AnfuehrungszeichenEntfernen(const QString& text)
{
    if (text.size() >= 2 && text.front() == kQuote && text.back() == kQuote)
        return text.mid(1, text.size() - 2);
    return text;
}

TextListe TextZeile2Collection(const QString& eingabe, const QString& a, const QString& b, bool anfuehrungszeichen,
                               bool trimmen, bool behalten)
{
    TextListe liste;
    const QString text = trimmen ? LeerzeichenTrimmen(eingabe) : eingabe;
    const int L = static_cast<int>(text.size());
    if (a.isEmpty())
        return liste;  // no caller splits without a separator

    // Position of the nearer separator at or after von, and the start of the next field.
    auto trenner = [&](int von, int& ende, int& weiter) {
        int pa = Finden(text, a, von);
        if (pa == 0)
            pa = L + 1;
        int pb = b.isEmpty() ? 0 : Finden(text, b, von);
        if (pb == 0)
            pb = L + 1;
        if (pa <= pb) {
            ende = pa - 1;
            weiter = pa + static_cast<int>(a.size());
        } else {
            ende = pb - 1;
            weiter = pb + static_cast<int>(b.size());
        }
    };
    // A quoted part from the opening quote at auf; returns the item and sets weiter.
    auto zitat = [&](int auf, int& weiter) {
        int zu = Finden(text, QString(kQuote), auf + 1);
        if (zu == 0)
            zu = L + 1;
        QString item = AnfuehrungszeichenEntfernen(Stueck(text, auf, std::min(zu, L)));
        if (behalten)
            item = kQuote + item + kQuote;
        if (trimmen)
            item = LeerzeichenTrimmen(item);
        int ende;
        trenner(zu, ende, weiter);
        return item;
    };

    int p = 1;
    do {
        if (trimmen) {
            p = ErstesNichtLeerzeichen(text, p);
            if (p == 0)
                break;
        }
        int weiter;
        const QChar c = p <= L ? text[p - 1] : QChar();
        if (anfuehrungszeichen && c == kQuote) {
            liste.Add(zitat(p, weiter));
        } else if (anfuehrungszeichen && c == QLatin1Char('-') && p < L && text[p] == kQuote) {
            liste.Add(QLatin1Char('-') + zitat(p + 1, weiter));
        } else {
            int ende;
            trenner(p, ende, weiter);
            QString item = Stueck(text, p, ende);
            if (anfuehrungszeichen)
                item = AnfuehrungszeichenEntfernen(item);
            if (trimmen)
                item = LeerzeichenTrimmen(item);
            liste.Add(item);
        }
        p = weiter;
    } while (p <= L);

    if (text.endsWith(a) || (!b.isEmpty() && text.endsWith(b)))
        liste.Add(QString());
    return liste;
}

QString Collection2TextZeile(const TextListe* liste, const QString& trennzeichen, bool anfuehrungszeichen)
{
    if (!liste)
        return {};
    QString s;
    bool erstes = true;
    for (const QString& item : *liste) {
        if (!erstes)
            s += trennzeichen;
        erstes = false;
        s += anfuehrungszeichen ? kQuote + item + kQuote : item;
    }
    return s;
}

}
