#pragma once
// Small aids for window tests: acting while a modal dialog waits, keys, the close box.
#include "TestHilfen.h"
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>

// Friend of QEvent (as the test library's own helper is): marks an event as coming from
// the window system, the way the close box's event arrives.
class QSpontaneKeyEvent {
public:
    static void setSpontaneous(QEvent* e) { e->setSpontaneous(); }
};

namespace Fensterhilfe {

// Runs `tat` once the event loop runs again, for instance inside a modal dialog's wait.
inline void Gleich(std::function<void()> tat)
{
    QTimer::singleShot(0, qApp, std::move(tat));
}

inline void Taste(QWidget* fenster, int taste)
{
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel || ziel->window() != fenster)
        ziel = fenster;
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
}

// The user's click on the title bar's close box.
inline void Schliessfeld(QWidget* fenster)
{
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    static_cast<QObject*>(fenster)->event(&e);
    if (e.isAccepted())
        fenster->hide();
}

}
