#pragma once
// Keeping windows on the screen they open on: a window, frame included, never reaches past
// the work area (the screen without panels and task bars) of its screen.
#include <QMargins>
#include <QRect>

class QWidget;

namespace Bildschirmplatz {
// The frame rectangle moved into the area, first shrunk where it is larger (down to its
// minimum inner size, the frame kept).
QRect Einpassen(const QRect& rahmen, const QRect& bereich, const QMargins& rand = {}, const QSize& mindestens = {});

// The work area of the screen that holds the window's centre, else of its own screen.
QRect Arbeitsbereich(const QWidget* fenster);

// The window's frame around its inner area; before the first showing, when the window
// manager has not told it yet, a caption bar of the usual height and thin borders.
QMargins Rahmen(const QWidget* fenster);

// Moves the window, and shrinks it where it is larger, so that it lies in the work area of
// its screen. A maximised or full-screen window is left to the window manager.
void AufBildschirmHalten(QWidget* fenster);

// Centres the window over the other one (on its screen), then keeps it on that screen.
void UeberFensterZentrieren(QWidget* fenster, const QWidget* bezug);
}
