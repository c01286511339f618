#include "shared/ModulFenstertitelHoehe.h"

#include "platform/core/Laufzeitfehler.h"
#include "shared/Twips.h"

#include <QScreen>
#include <QWidget>

namespace ModulFenstertitelHoehe {

namespace {
int TitelPixel(const QWidget* fenster)
{
    const QRect aussen = fenster->frameGeometry();
    const QRect innen = fenster->geometry();
    const int rand = (aussen.width() - innen.width()) / 2;
    const int titel = aussen.height() - innen.height() - rand;
    // A frame without a caption bar (offscreen draws a plain border) or no frame at all.
    if (titel <= rand)
        return Twips::TitelErsatzPixel;
    return titel;
}

void HoeheSetzen(QWidget* fenster, int pixel)
{
    if (fenster->minimumHeight() == fenster->maximumHeight())
        fenster->setFixedHeight(pixel);
    else
        fenster->resize(fenster->width(), pixel);
}

void BreiteSetzen(QWidget* fenster, int pixel)
{
    if (fenster->minimumWidth() == fenster->maximumWidth())
        fenster->setFixedWidth(pixel);
    else
        fenster->resize(pixel, fenster->height());
}
}

int GetFensterTitelHoeheInTwips(const QWidget* fenster, int scaleMode)
{
    if (scaleMode != Skalierung::Twips && scaleMode != Skalierung::Pixel)
        throw Laufzeitfehler(1, "Nur Twips oder Pixel werden als Scalemode unterstützt.",
                             "GetFensterTitelHoeheInTwips");
    if (fenster->isMinimized())
        return 0;
    return Twips::AusPixel(TitelPixel(fenster), fenster);
}

int FensterhoeheInTwips(const QWidget* fenster)
{
    return GetFensterTitelHoeheInTwips(fenster) + Twips::AusPixel(fenster->height(), fenster) + Twips::Rahmen;
}

void FensterhoeheSetzen(QWidget* fenster, int hoeheTwips)
{
    const int innen = hoeheTwips - GetFensterTitelHoeheInTwips(fenster) - Twips::Rahmen;
    HoeheSetzen(fenster, Twips::ZuPixel(qMax(innen, 0), fenster));
}

int FensterbreiteInTwips(const QWidget* fenster)
{
    return Twips::AusPixel(fenster->width(), fenster) + 2 * Twips::Rahmen;
}

void FensterbreiteSetzen(QWidget* fenster, int breiteTwips)
{
    BreiteSetzen(fenster, Twips::ZuPixel(qMax(breiteTwips - 2 * Twips::Rahmen, 0), fenster));
}

void AufBildschirmZentrieren(QWidget* fenster)
{
    QScreen* schirm = fenster->screen();
    if (!schirm)
        return;
    const QRect bild = schirm->geometry();
    const int breite = Twips::ZuPixel(FensterbreiteInTwips(fenster), fenster);
    const int hoehe = Twips::ZuPixel(FensterhoeheInTwips(fenster), fenster);
    fenster->move(bild.x() + (bild.width() - breite) / 2, bild.y() + (bild.height() - hoehe) / 2);
}

}
