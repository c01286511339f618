#pragma once
// The rows of table Sender: creation rows, favourites of the old table, logo fixes,
// channels added by later versions, groups and standard sort numbers.
#include "platform/dao/Dao.h"

namespace ModulSender {

// The rows of a new (or empty) table, the old favourite channels and "tvquellen.inf".
void SenderErstellen(Dao::Database& db);
void LogosKorrigieren(Dao::Database& db);
// Inserts the channels of a stage (ModulSenderdaten::Zusatzzeilen) that are missing.
void SenderHinzufuegen(Dao::Database& db, int stufe);
// MTV2 ends on the day Nick starts.
void GueltigkeitKorrigieren(Dao::Database& db);
void GruppenSetzen(Dao::Database& db);
void StandardSortNrSetzen(Dao::Database& db);

}
