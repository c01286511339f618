#pragma once
// Brings a window of the program to the front, also while another program is active.
class QWidget;

namespace ModulForceFore {
// True when the window already is the active window (then nothing else happens), or when
// it was shown and its activation was requested. Window managers may still refuse to
// hand over the focus; the request is all a program can do.
bool ForceForeground(QWidget* fenster);
}
