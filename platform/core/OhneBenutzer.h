#pragma once
// Runs without a user: hidden or scheduled runs and runs without a display. Nothing may
// wait for a window nobody sees: every box and modal window is answered with the choice
// that stops (Cancel, Abort, No; else OK), and its text goes to the program's log.
#include <QString>

namespace Plattform {
// Called before the application object exists: with no display to connect to (neither
// DISPLAY nor WAYLAND_DISPLAY, no platform chosen) the program runs offscreen, without a
// user, instead of failing to start.
void OhneBildschirmVorbereiten();

// A hidden run (/hidden, scheduled starts). "/hidden" among the program's arguments
// counts as well.
void VersteckterLaufSetzen(bool versteckt);
bool VersteckterLauf();
// No widget application, or a platform that shows nothing (offscreen, minimal).
bool OhneBildschirm();
// A hidden run, or no display while no test drives the windows. Tests mark their
// application with the property "quintaroFenstertreiber" (they answer the windows
// themselves, offscreen).
bool OhneBenutzer();

// The program's log, a bare name in the program folder; at first "<program>.log".
void ProgrammlogSetzen(const QString& datei);
QString Programmlog();
// Writes what a window would have shown, and the answer given for it, to the program's
// log (a trace line) and to standard error.
void OhneBenutzerProtokollieren(const QString& titel, const QString& text, const QString& antwort);
// For a window that is shown and then waited for: true in a run without a user, after
// writing that the window was cancelled; the caller then takes the cancel answer.
bool FensterOhneBenutzerAbbrechen(const QString& titel);
}
