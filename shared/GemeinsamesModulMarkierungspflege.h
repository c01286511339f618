#pragma once
// Upkeep of the marks after new listings and after marks were changed, and the lists
// of marked broadcasts that the pages read.
#include <QString>
#include <cstdint>

namespace GemeinsamesModul {

// The largest Pos of Sendungen seen by the previous run.
extern int32_t LetzteMaxPos;
// The Pos of the user's favourites-list marks, of those with a reminder and of those
// with a recording order, joined by ";" (no ";" at either end; 0 for marks without
// broadcast). Rebuilt by each run that does not end early.
extern QString FavoritenPosListe;
extern QString ErinnerungPosListe;
extern QString AufzeichnungPosListe;

// Without Erzwingen the run ends after its first query unless new broadcasts arrived.
// Otherwise it rebuilds the lists and, unless NurListen, extends the recurring marks to
// new broadcasts of their series, deletes expired marks (the newest mark of each
// recurring series stays), sets Pos 0 in marks whose broadcast is gone and brings
// KzInFavoritenListe of Sendungen in line. Marks without broadcast that have an
// identical twin with one are always removed.
void MarkierungenAktualisieren(bool Erzwingen, bool NurListen);

}
