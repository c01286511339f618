#pragma once
// The reminder and recording lists from table Markierungen (this computer's user,
// favourite channels only, marks not hidden), the daily tip of a day and the next due entry.
#include "nudgebell/cTermin.h"
#include "shared/cSendung.h"
#include <QString>
#include <memory>

namespace ModulErinnerungen {

// Replace colErinnerungen and colAufzeichnungen. Without favourite channels both are empty
// and no query runs. A reminder whose time has passed stays only while it waits to be
// raised (cWeckplan).
void ErinnerungenLaden();
void AufzeichnungenLaden();
// The first broadcast rated 4 on that day; nullptr when there is none.
std::shared_ptr<cSendung> GetTagestipp(double datum);
// The earliest active entry of colTermine, then colErinnerungen, due strictly after now.
std::shared_ptr<cTermin> GetNaechsterTermin();

// The reminder time of an options text (Erinnerungszeit=yyyymmddhhnn, parts rolling over);
// false when the option is missing.
bool Erinnerungszeit(const QString& optionen, double& zeit);
// "in(" + the quoted keys of the favourite channels + ")"; empty without favourites.
QString SenderListe();

}
