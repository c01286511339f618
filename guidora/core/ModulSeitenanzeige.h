#pragma once
// Showing a generated page, the bounded wait for a browser, the range of days with
// listings and the now-running tick.
#include <QString>

class Browser;

namespace ModulSeitenanzeige {

// Shows the page file in the main browser, or in a new second window (forced, or in the
// classic look's table mode while the table is shown). An empty title becomes AppName.
void SeiteAnzeigen(const QString& Dateiname, bool LeistenZuruecksetzen = false, QString TiteltextBeiNeuemFenster = {},
                   bool NeuesFensterErzwingen = false);
// Returns at once for a complete browser; otherwise Tag "busy", the events run until its
// page load ends (at most 11 rounds of 50 ms), then Tag empty.
void WartenBisBrowserBereit(Browser* b);
// DatenVerfügbarVonDatum / BisDatum from the broadcasts' first and last begin.
void SetDatenVerfügbarVonBisDaten();
// One tick of the 10-second timer: every 30th recomputes what runs now.
void AktuelleSendungenPruefen();

// One round of the wait (default: the event loop until a page load ends, at most 50 ms);
// tests count instead.
void WartenSetzen(void (*warten)());

}
