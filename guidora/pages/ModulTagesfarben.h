#pragma once
// The fixed colour of a day's weekday, grey outside the days that listings exist for.
#include <QColor>
#include <QString>
#include <cstdint>

namespace ModulTagesfarben {

struct Farbe {
    int Rot = 0, Gruen = 0, Blau = 0;
};

// von/bis are the first and last listings day at midnight; while bis is 3 August 1976
// (the start-up default) no range is known and every date keeps its weekday colour.
// The whole date-time is compared, so a time on the last day is already outside.
Farbe Tagesfarbe(double datum, double von, double bis);
// red + 256 * green + 65536 * blue
int32_t RGBTagesfarbe(double datum, double von, double bis);
// "#RRGGBB", upper-case digits
QString HTMLTagesfarbe(double datum, double von, double bis);
// A red + 256 * green + 65536 * blue value as a colour.
QColor RGBZuFarbe(int32_t rgb);

}
