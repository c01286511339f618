#pragma once
// Adjusting the main window from the program's data.
class Hauptfenster;

namespace ModulSteuerelemente {
// Caption AppName, then the finder menu.
void SteuerelementeAnpassen();
// One item of MenueFinder per finder (the overview finders hidden); extra items hidden.
void FinderMenueAufbauen();
// First start: a special button for an installed TV application.
void TVAnwendungButtonAnlegen();
// The TV application program files looked for, the later one winning.
extern const char* const TVAnwendungDateien[2];
// True when the window's LabelDPIMessung is 16 or more pixels high.
bool GrosseSchriftAktiv(Hauptfenster* fenster);
}
