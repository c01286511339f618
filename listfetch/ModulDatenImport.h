#pragma once
// Import of one channel's listings archive into the listings database: unpack into
// the work folder, load the broadcast and detail files into work tables, then replace
// the channel's rows from the start day on, keeping archive and favourites flags and
// moving the favourites marks to the new rows.
#include "shared/Collection.h"
#include <QString>

namespace Dao {
class Database;
}
class cSender;

// Datenbank: the open listings database (may be replaced by a reopened one).
// ZipDatei: the channel's downloaded archive. DatumAb: first day replaced (date part).
// colAlleKeywords: keys "K" + trimmed lower-case keyword, items the keyword texts.
// Errors are raised as Laufzeitfehler (number 1, source
// "VelmoraQRTVDatenseiteInDatenbank" for the damaged-file cases); on any error the
// channel's listings stay as they were.
void VelmoraQRTVDatenseiteInDatenbank(Dao::Database& Datenbank, const QString& ZipDatei,
                                      double DatumAb, const cSender& objSender,
                                      Collection<QString>& colAlleKeywords);
