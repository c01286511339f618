#include "shared/Bannerbild.h"

#include <QPainter>

namespace Bannerbild {
QPixmap Verbreitert(const QPixmap& bild, const QPixmap& kachel, int breite, int hoehe)
{
    QPixmap ganz(breite, hoehe);
    ganz.fill(QColor(0, 132, 198));
    QPainter p(&ganz);
    p.drawPixmap(0, 0, bild);
    for (int x = bild.width(); x < breite; x += kachel.width())
        p.drawPixmap(x, 0, kachel);
    p.end();
    return ganz;
}
}
