#pragma once
// One entry of the reminder program's lists: an own appointment, a broadcast reminder or,
// in the window's list only, a recording.
#include "shared/Collection.h"
#include <QString>
#include <cstdint>
#include <memory>

class cTermin {
public:
    double WeckZeit = 0;     // when it is due
    QString WeckText;
    int32_t Intervall = 0;   // 0 once, 1 daily, 2 working days, 3 weekly
    bool Aktiv = false;      // still to be raised
    int32_t Typ = 0;         // 0 own appointment, 1 reminder, 2 recording
};

using TerminListe = Collection<std::shared_ptr<cTermin>>;
