#include "shared/ModulShellWait.h"

#include "platform/ipc/Prozesse.h"
#include "shared/ModulDateiStarten.h"

namespace ModulShellWait {

int ProzessendeAbwarten(const QString& befehlszeile, int fensterstil)
{
    return Plattform::StartenUndWarten(Plattform::BefehlszeileZerlegen(befehlszeile),
                                       ModulDateiStarten::Anzeigebefehl(fensterstil));
}

}
