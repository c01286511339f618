#pragma once
// What the small picture controls share: the platform's mouse and shift codes, the
// pointing-hand cursor and the picture loader with the platform's errors.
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

// Loads a picture file (BMP, GIF, JPEG, PNG, icon). A missing file raises 53, a file
// that is no picture 481; the result is never a null image.
QImage BildLaden(const QString& datei);

}
