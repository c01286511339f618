#pragma once
// What the main windows and the link commands call to open the search dialogs.
#include <QStringList>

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

// The favourites-by-word dialog: shows it and waits; false when the user cancelled,
// else the ticked titles and the action boxes.
struct FavoritenAuswahl {
    QStringList Titel;
    bool Wiederholungen = false;
    bool Erinnern = false;
    bool Aufzeichnen = false;
};
bool FavoritenlisteHinzuAbfragen(FavoritenAuswahl& auswahl);

}
