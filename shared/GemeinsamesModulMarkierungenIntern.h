#pragma once
// Pieces the mark operations and the marks upkeep share.
#include "platform/dao/Dao.h"
#include <QString>
#include <cstdint>

namespace GemeinsamesModul {

// The reminder moment: the start less the lead time.
double Erinnerungsmoment(double beginn, int32_t vorlaufMinuten);

// True when the user has a mark on the broadcast; its reminder and recording flags
// go to the given places.
bool MarkierungDesBenutzers(Dao::Database& db, const QString& benutzer, int32_t pos, bool* erinnerung = nullptr,
                            bool* aufzeichnung = nullptr);

}
