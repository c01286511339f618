#include "Einstellungen.h"
#include "platform/core/Programmordner.h"
#include "shared/ModulGrundbefehle.h"

Einstellungssatz Einstellungen;

void Einstellungssatz::VorgabenSetzen()
{
    *this = Einstellungssatz();
    DBDatei = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner()) + QStringLiteral("tvdaten.mdb");
}
