#pragma once
// Qt key events in the terms the main windows' hot keys compare: the platform's virtual
// key codes and the modifier value 1 Shift + 2 Ctrl + 4 Alt.
#include <Qt>

namespace ModulTastencodes {
// Letters 65..90, main-row digits 48..57, keypad digits 96..105, F1.. 112.., Esc 27;
// 0 for keys without one.
int VirtuellerTastencode(int qtTaste, Qt::KeyboardModifiers mods);
int Umschaltwert(Qt::KeyboardModifiers mods);
}
