#pragma once
// The queries behind the classic favourites, archive and category pages, and the
// overlap test of the favourites list.
#include "shared/Collection.h"

#include <QSet>
#include <QString>
#include <cstdint>

class Datenbankrahmen;

namespace ModulListenabfragen4 {

// Every archived broadcast of a known channel, by start (or title, then start).
QString ArchivAbfrage(bool nachTitel);

// Broadcasts from today on whose Keywords hold one of the words as a whole item; each
// word is matched literally (quotes doubled, pattern characters escaped).
QString KategorieAbfrage(const TextListe& keywords);
// The first ten words joined by ",".
QString KategorieUeberschrift(const TextListe& keywords);

// The user's marks with their broadcasts on favourite channels. Without alleZeigen only
// the next mark of each title that has not ended yet.
QString FavoritenAbfrage(const QString& benutzer, bool nachTitel, bool alleZeigen);
// The user's visible favourites-list entries (art "Favorit") or recording marks
// ("Aufzeichnung") in start order, for the overlap test.
QString MarkenAbfrage(const QString& benutzer, const QString& art);
// The Pos of every mark of the query that overlaps another one: each mark is compared
// with every earlier one that has not ended at its start. Marks without broadcast
// (Pos 0) take no part.
QSet<int32_t> Ueberschneidungen(Datenbankrahmen& db, const QString& markenAbfrage);

}
