#pragma once
// The modern look's dialog banner: its picture, then its tile repeated to the banner's
// width on the banner blue.
#include <QPixmap>

namespace Bannerbild {
// The picture widened to breite; the tile must not be null.
QPixmap Verbreitert(const QPixmap& bild, const QPixmap& kachel, int breite, int hoehe);
}
