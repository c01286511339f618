#pragma once
// Keeps a window above all others, or releases it to the top of the normal windows.
class QWidget;

namespace ModulAlwaysOnTop {
// On top: shown, kept above the others, activated and given the focus. Released: shown and
// raised to the top of the normal windows. Size and position stay.
void AlwaysOnTopSetzen(QWidget* fenster, bool obenHalten);
}
