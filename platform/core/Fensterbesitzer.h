#pragma once
// Dialogs made without a parent widget (the singletons, the message boxes) still belong to
// the window the user works in: the window system keeps them above that window, and they
// take the focus when they open. Without an owner the window system only knows Qt's
// hidden leader window, and one click on the main window buries the dialog.
#include <functional>

class QWidget;

namespace Plattform {

// From now on every dialog window shown without a parent widget is owned by the program's
// active window, or, with none active, by the window `hauptfenster` names (nullptr: none),
// and asks for the focus while the program is the one the user works in. A dialog with an
// owner (its parent's window or the one found here) stays out of the task bar; one without
// stands alone and keeps its entry. Called again, the new `hauptfenster` replaces the old.
void DialogeAnFensterBinden(std::function<QWidget*()> hauptfenster);

// The window a dialog shown now belongs to: the active modal dialog or the active window,
// else the main window; never the dialog itself, a window it owns, or a hidden or minimised
// window.
QWidget* Dialogbesitzer(const QWidget* dialog);

}
