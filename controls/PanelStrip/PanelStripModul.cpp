#include "controls/PanelStrip/PanelStripModul.h"

#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/ModulTextZeile2CollectionArray.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetricsF>

namespace PanelStripModul {

namespace {
QString Trim(const QString& s)
{
    return ModulTextZeile2CollectionArray::LeerzeichenTrimmen(s);
}
}

Collection<QString> ZeilenUmbrechen(const QString& text, const std::function<double(const QString&)>& textBreite,
                                    double breite)
{
    Collection<QString> zeilen;
    // Pieces end after a blank or a hyphen.
    std::vector<QString> woerter;
    const int laenge = static_cast<int>(text.size());
    int p = 0;
    while (p < laenge) {
        int blank = static_cast<int>(text.indexOf(QLatin1Char(' '), p));
        int strich = static_cast<int>(text.indexOf(QLatin1Char('-'), p));
        if (blank < 0) blank = laenge - 1;
        if (strich < 0) strich = laenge - 1;
        const int ende = std::min(blank, strich);
        woerter.push_back(Trim(text.mid(p, ende - p + 1)));
        p = ende + 1;
    }
    QString zeile;
    for (const QString& wort : woerter) {
        const QString kandidat = zeile + QLatin1Char(' ') + wort;
        if (textBreite(kandidat) <= breite) {
            zeile = kandidat;
        } else if (!zeile.isEmpty()) {
            zeilen.Add(Trim(zeile));
            zeile = wort;
        } else {
            zeilen.Add(wort);
        }
    }
    if (!zeile.isEmpty())
        zeilen.Add(Trim(zeile));
    return zeilen;
}

Collection<QString> ZeilenUmbrechen(const QString& text, const QFont& schrift, double breite)
{
    const QFontMetricsF fm(schrift);
    return ZeilenUmbrechen(text, [&fm](const QString& s) { return fm.horizontalAdvance(s); }, breite);
}

double MontagDerWoche(double datum)
{
    for (int i = 0; i <= 6; ++i)
        if (Plattform::Wochentag(datum - i, 2) == 1)
            return datum - i;
    return datum;
}

Collection<QString> TextZeile2Collection(const QString& text, const QString& trennzeichen,
                                         const QString& trennzeichen2, bool anfuehrungszeichenEntfernen)
{
    Collection<QString> felder;
    const QString t = Trim(text);
    if (t.isEmpty())
        return felder;
    const int laenge = static_cast<int>(t.size());
    // 1-based positions as the text functions count.
    auto suche = [&t](int ab, const QString& was) -> int {
        if (was.isEmpty() || ab > t.size())
            return 0;
        return static_cast<int>(t.indexOf(was, ab - 1)) + 1;
    };
    int c = 1;
    int b = 0;
    while (b <= laenge) {
        const bool zitat = c <= laenge && t.at(c - 1) == QLatin1Char('"');
        if (!zitat) {
            const int s1 = suche(c, trennzeichen);
            const int s2 = suche(c, trennzeichen2);
            if (s1 && s2)
                b = std::min(s1, s2);
            else if (s1 || s2)
                b = s1 ? s1 : s2;
            else
                b = laenge + 1;
        } else {
            b = suche(c + 1, QStringLiteral("\"")) + 1;
        }
        const int anzahl = b - c;
        if (anzahl < 0)
            throw Laufzeitfehler(Fehlernummer::UngueltigerAufruf);
        QString feld = Trim(t.mid(c - 1, anzahl));
        if (feld.startsWith(QLatin1Char('\n')))
            feld.remove(0, 1);
        if (anfuehrungszeichenEntfernen)
            feld = ModulTextZeile2CollectionArray::AnfuehrungszeichenEntfernen(feld);
        felder.Add(feld);
        c = b + 1;
    }
    return felder;
}

QFont Schrift(bool fett, bool kursiv)
{
    static const QString familie = QFontDatabase::hasFamily(QStringLiteral("Verdana")) ? QStringLiteral("Verdana")
                                                                                       : QStringLiteral("Arial");
    QFont f(familie);
    // 8 points at 96 dpi.
    f.setPixelSize(11);
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}

QColor Farbe(int32_t wert)
{
    const auto w = static_cast<uint32_t>(wert);
    return QColor(static_cast<int>(w & 0xFF), static_cast<int>((w >> 8) & 0xFF), static_cast<int>((w >> 16) & 0xFF));
}

}
