#include "shared/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace Twips {

double Dpi(const QWidget* w)
{
    if (w)
        return w->logicalDpiY();
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->logicalDotsPerInchY();
    return 96.0;
}

double ProPixel(const QWidget* w)
{
    return ProZoll / Dpi(w);
}

int ZuPixel(int twips, const QWidget* w)
{
    return static_cast<int>(std::lround(twips / ProPixel(w)));
}

int AusPixel(int pixel, const QWidget* w)
{
    return static_cast<int>(std::lround(pixel * ProPixel(w)));
}

QRect Rechteck(int links, int oben, int breite, int hoehe, const QWidget* w)
{
    const int l = ZuPixel(links, w), o = ZuPixel(oben, w);
    return QRect(l, o, ZuPixel(links + breite, w) - l, ZuPixel(oben + hoehe, w) - o);
}

}
