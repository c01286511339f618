#pragma once
// What the main windows and the link commands call to open the search dialogs.

namespace ModulBrowserSteuerzentrale {
struct SuchEintragAuswahl;
}

namespace Suchdialoge {

// The full-text search dialog, filled and shown.
void SucheZeigen();
// The category dialog, modeless.
void FiltersucheZeigen();
// The new-data search editor, modeless.
void DownloadsucheDialogZeigen();
// Runs the new-data search and shows its page.
void DownloadsucheAnzeigen();
// The finder list, refilled from colFinder, modeless.
void FinderDefinierenZeigen();

// The favourites-by-word dialog: shows it and waits; Auswahlabgebrochen when the user
// cancelled, else the ticked titles and the action boxes. Both windows hand it to the
// link commands as Dialogdienste.FavoritenlisteHinzu.
ModulBrowserSteuerzentrale::SuchEintragAuswahl FavoritenlisteHinzuAbfragen();

}
