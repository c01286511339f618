#pragma once
// The own appointments: storage in the settings file (indices 124 and 125), the upkeep of
// fired ones, working days and short-time alarms.
#include "nudgebell/cTermin.h"
#include <cstdint>
#include <memory>

namespace ModulTermine {

// Writes colTermine, table and count together, so a reader never sees a count that does
// not match the table.
void TermineSpeichern();
// Inactive single appointments in the future become active again, past ones are removed;
// inactive recurring ones move on to their next time.
void TermineWeiterschalten();
// The next Monday to Friday after the day (at most three days on), same time of day.
double NaechsterWerktag(double datum);
// Moves a recurring appointment by one period (false, nothing moved, for other intervals).
bool EinSchritt(cTermin& t);
// A short-time alarm due in that many minutes from now, appended to colTermine.
std::shared_ptr<cTermin> KurzZeitTerminAnlegen(int16_t minuten);

}
