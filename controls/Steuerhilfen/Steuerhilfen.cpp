#include "controls/Steuerhilfen/Steuerhilfen.h"
#include "platform/core/Laufzeitfehler.h"
#include <QApplication>
#include <QBitmap>
#include <QPalette>
#include <QFileInfo>
#include <QImageReader>

namespace Steuerhilfen {

int16_t TastenCode(Qt::MouseButtons tasten)
{
    int16_t c = 0;
    if (tasten & Qt::LeftButton)
        c |= 1;
    if (tasten & Qt::RightButton)
        c |= 2;
    if (tasten & Qt::MiddleButton)
        c |= 4;
    return c;
}

int16_t UmschaltCode(Qt::KeyboardModifiers tasten)
{
    int16_t c = 0;
    if (tasten & Qt::ShiftModifier)
        c |= 1;
    if (tasten & Qt::ControlModifier)
        c |= 2;
    if (tasten & Qt::AltModifier)
        c |= 4;
    return c;
}

QColor Farbe(int32_t wert)
{
    const auto w = static_cast<uint32_t>(wert);
    if (w & 0x80000000u) {
        const QPalette p = QApplication::palette();
        switch (w & 0xFFu) {
        case 5: return p.color(QPalette::Base);
        case 8: return p.color(QPalette::Text);
        case 18: return p.color(QPalette::ButtonText);
        default: return p.color(QPalette::Button);
        }
    }
    return QColor(int(w & 0xFF), int((w >> 8) & 0xFF), int((w >> 16) & 0xFF));
}

namespace {
// Rows of the hand: '#' black, '.' white, blank transparent.
const char* const HandZeilen[] = {
    "",
    "",
    "",
    "",
    "",
    "           ##",
    "          #..#",
    "          #..#",
    "          #..#",
    "          #..#",
    "          #..###",
    "          #..#..###",
    "          #..#..#..##",
    "       ## #..#..#..#.#",
    "      #..##..#..#..#..#",
    "      #...#........#..#",
    "       #..#...........#",
    "        #.#...........#",
    "        #.............#",
    "         #............#",
    "         #...........#",
    "          #..........#",
    "          #.........#",
    "           #........#",
    "           #........#",
    "           ##########",
};
}

const QCursor& Zeigehand()
{
    static const QCursor hand = [] {
        QBitmap bild(32, 32), maske(32, 32);
        QImage b(32, 32, QImage::Format_Mono), m(32, 32, QImage::Format_Mono);
        b.fill(0);
        m.fill(0);
        int zeile = 0;
        for (const char* z : HandZeilen) {
            for (int x = 0; z[x] && x < 32; ++x) {
                if (z[x] == '#') {
                    b.setPixel(x, zeile, 1);
                    m.setPixel(x, zeile, 1);
                } else if (z[x] == '.') {
                    m.setPixel(x, zeile, 1);
                }
            }
            ++zeile;
        }
        return QCursor(QBitmap::fromImage(b), QBitmap::fromImage(m), 12, 5);
    }();
    return hand;
}

QImage BildLaden(const QString& datei)
{
    // Picture paths from the tables use backslashes.
    QString pfad = datei;
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        throw Laufzeitfehler(Fehlernummer::DateiNichtGefunden, {}, QStringLiteral("LoadPicture"));
    QImageReader leser(pfad);
    leser.setDecideFormatFromContent(true);
    QImage bild = leser.read();
    if (bild.isNull())
        throw Laufzeitfehler(481, QStringLiteral("Ungültiges Bild"), QStringLiteral("LoadPicture"));
    return bild;
}

}
