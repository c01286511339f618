#pragma once
// The status window's operations: choose its mode, bring it up to date, show tips, and the
// process-wide values it works with. All on the user-interface thread.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace ModulStatus {
// Set by the cancel button (and the close box); long actions read it between their steps.
extern bool Abbrechen;
// When set, a cancel ends the program at once (the listings update sets it).
extern bool AbbrechenBeendetProgramm;
// When set, updating the window does not show it (a hidden run).
extern bool StatusfensterVerstecken;
// The current tip number, 0 before the first; the tips themselves are the configuration's
// (ModulInfDatei::Konfiguration.tips, numbered from 1).
extern int TippIndex;

// Modes: 0 listings update without tips, 1 any other action, 2 listings update with tips.
void StatusfensterAnzeigen(int16_t Modus);
// Value −1 hides the window (the other arguments are then ignored). Otherwise shows it when
// needed and sets bar, status text and caption; the bar shows Wert of Maximum within the
// stretch from VonProzent to BisProzent percent of its width.
void StatusAktualisieren(int32_t Wert, int32_t Maximum, const QString& Text, const QString& Titel,
                         int16_t VonProzent, int16_t BisProzent);
// Shows one tip; each "#" starts a new line.
void TippAnzeigen(const QString& Tipp);

// The two status items of the link. Both create the window when needed, without showing it.
void StatusLabelSetzen(const QString& Text);
void StatusCodeSetzen(const QString& Code);

// Where the bar's fill ends for a bar of inner width `breite`; none when the percentage lies
// outside 0 to 100 (the bar then stays as it was).
std::optional<int> Balkenende(int breite, int32_t Wert, int32_t Maximum, int VonProzent, int BisProzent);

// How a cancel ends the program when AbbrechenBeendetProgramm is set; tests replace it.
// Without one the process exits at once with code 0, after the link has sent "-99".
void ProgrammendeSetzen(std::function<void()> ende);
void ProgrammBeenden();
}
