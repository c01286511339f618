#pragma once
// What the small picture controls share: the platform's mouse and shift codes, the
// pointing-hand cursor and the picture loader with the platform's errors.
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QString>
#include <cstdint>

namespace Steuerhilfen {

// Mouse-button codes: left 1, right 2, middle 4 (several may be combined for moves).
int16_t TastenCode(Qt::MouseButtons tasten);
// Shift-state bits: Shift 1, Ctrl 2, Alt 4.
int16_t UmschaltCode(Qt::KeyboardModifiers tasten);

// A 32 x 32 monochrome pointing hand with its hot spot at the finger tip (12, 5).
const QCursor& Zeigehand();

// A platform colour value (red + 256 x green + 65536 x blue) as a Qt colour; values
// with the high bit set name a system colour (15: button face, 5: window, 8: window text).
QColor Farbe(int32_t wert);

// Loads a picture file (BMP, GIF, JPEG, PNG, icon). A missing file raises 53, a file
// that is no picture 481; the result is never a null image.
QImage BildLaden(const QString& datei);

}
