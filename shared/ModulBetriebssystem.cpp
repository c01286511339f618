#include "shared/ModulBetriebssystem.h"

#include "platform/ipc/Prozesse.h"

namespace ModulBetriebssystem {

QString GetBetriebssystemName()
{
    return QStringLiteral("Linux ") + Plattform::Kernelversion();
}

}
