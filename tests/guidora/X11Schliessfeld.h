#pragma once
// The close box of a window on an X display, as a window manager presses it: the window is
// asked to close (WM_DELETE_WINDOW). Kept apart from Qt, whose names Xlib's macros clash with.
namespace X11 {
bool SchliessenBitten(const char* anzeige, unsigned long fenster);
}
