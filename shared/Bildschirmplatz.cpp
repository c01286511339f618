#include "shared/Bildschirmplatz.h"

#include "shared/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Bildschirmplatz {

namespace {
// The side and bottom borders taken before the window manager reports its frame: rather
// a little too wide than a window that reaches past the edge by its border.
constexpr int Schaetzrand = 4;
}

QRect Einpassen(const QRect& rahmen, const QRect& bereich, const QMargins& rand, const QSize& mindestens)
{
    if (bereich.isEmpty())
        return rahmen;
    const int randB = rand.left() + rand.right(), randH = rand.top() + rand.bottom();
    QRect r = rahmen;
    r.setWidth(std::max(std::min(r.width(), bereich.width()), mindestens.width() + randB));
    r.setHeight(std::max(std::min(r.height(), bereich.height()), mindestens.height() + randH));
    // Right and bottom first, so that a window larger than its minimum allows keeps its
    // caption bar and left edge on the screen.
    r.moveLeft(std::max(std::min(r.left(), bereich.right() + 1 - r.width()), bereich.left()));
    r.moveTop(std::max(std::min(r.top(), bereich.bottom() + 1 - r.height()), bereich.top()));
    return r;
}

QRect Arbeitsbereich(const QWidget* fenster)
{
    QScreen* schirm = QGuiApplication::screenAt(fenster->frameGeometry().center());
    if (!schirm)
        schirm = fenster->screen();
    if (!schirm)
        schirm = QGuiApplication::primaryScreen();
    return schirm ? schirm->availableGeometry() : QRect();
}

QMargins Rahmen(const QWidget* fenster)
{
    const QRect aussen = fenster->frameGeometry(), innen = fenster->geometry();
    if (aussen != innen)
        return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                aussen.bottom() - innen.bottom()};
    return {Schaetzrand, Twips::TitelErsatzPixel, Schaetzrand, Schaetzrand};
}

void AufBildschirmHalten(QWidget* fenster)
{
    if (!fenster || fenster->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QMargins rand = Rahmen(fenster);
    const QRect aussen = fenster->geometry().marginsAdded(rand);
    const QRect neu = Einpassen(aussen, Arbeitsbereich(fenster), rand, fenster->minimumSize());
    if (neu == aussen)
        return;
    const QRect innen = neu.marginsRemoved(rand);
    fenster->resize(innen.size());
    fenster->move(neu.topLeft());
}

void UeberFensterZentrieren(QWidget* fenster, const QWidget* bezug)
{
    const QMargins rand = Rahmen(fenster);
    QRect aussen = fenster->geometry().marginsAdded(rand);
    const QRect mitte = bezug && bezug->isVisible() ? bezug->frameGeometry() : Arbeitsbereich(bezug ? bezug : fenster);
    aussen.moveCenter(mitte.center());
    const QRect bereich = Arbeitsbereich(bezug && bezug->isVisible() ? bezug : fenster);
    const QRect neu = Einpassen(aussen, bereich, rand, fenster->minimumSize());
    fenster->resize(neu.marginsRemoved(rand).size());
    fenster->move(neu.topLeft());
}

}
