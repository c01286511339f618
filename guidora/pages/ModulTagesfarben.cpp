#include "guidora/pages/ModulTagesfarben.h"
#include "platform/core/Datum.h"

namespace ModulTagesfarben {

namespace {
constexpr Farbe Wochentagsfarben[7] = {
    {0, 127, 187}, {76, 187, 187}, {0, 127, 127}, {127, 187, 34}, {187, 76, 127}, {255, 127, 0}, {255, 187, 2},
};
constexpr Farbe Grau{160, 160, 160};
}

Farbe Tagesfarbe(double datum, double von, double bis)
{
    static const double keinBereich = Plattform::DateSerial(1976, 8, 3);
    if (bis != keinBereich && (datum < von || datum > bis))
        return Grau;
    return Wochentagsfarben[Plattform::Wochentag(datum, 2) - 1];
}

int32_t RGBTagesfarbe(double datum, double von, double bis)
{
    const Farbe f = Tagesfarbe(datum, von, bis);
    return f.Rot + 256 * f.Gruen + 65536 * f.Blau;
}

QString HTMLTagesfarbe(double datum, double von, double bis)
{
    const Farbe f = Tagesfarbe(datum, von, bis);
    return QStringLiteral("#%1%2%3")
        .arg(f.Rot, 2, 16, QLatin1Char('0'))
        .arg(f.Gruen, 2, 16, QLatin1Char('0'))
        .arg(f.Blau, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor RGBZuFarbe(int32_t rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

}
