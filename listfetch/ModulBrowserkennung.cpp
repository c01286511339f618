#include "listfetch/ModulBrowserkennung.h"

#include "platform/ipc/Prozesse.h"

namespace ModulBrowserkennung {

QString GetWindowsKennung() { return QStringLiteral("Linux ") + Plattform::Kernelversion(); }

QString GetBrowserkennung()
{
    return QStringLiteral("Mozilla/4.0 (compatible; Quintaro 5.3; ") + GetWindowsKennung() + u')';
}

}

namespace ModulOfflineModus {

bool IstOfflineModus() { return false; }

void SetOfflineModus(bool) {}

}
