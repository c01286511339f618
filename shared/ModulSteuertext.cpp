#include "shared/ModulSteuertext.h"

#include "platform/ipc/Dde.h"
#include "platform/ipc/Open.h"
#include "shared/ModulProzessliste.h"

namespace ModulSteuertext {

bool SteuertextSenden(const QString& programmdatei, const QString& progId, const QString& steuertext)
{
    if (!ModulProzessliste::ProzessLaeuft(programmdatei))
        return false;
    return Ipc::DoThis(progId, steuertext);
}

bool SteuertextAnNudgebellSenden(const QString& steuertext)
{
    return SteuertextSenden(QStringLiteral("nudgebell.exe"), QStringLiteral("Nudgebell.Open"), steuertext);
}

bool SteuertextAnGuidoraSenden(const QString& steuertext)
{
    return SteuertextSenden(QStringLiteral("guidora.exe"), QStringLiteral("Guidora.Open"), steuertext);
}

bool SteuerTextAnAddOn(const QString& addOnName, const QString& steuertext)
{
    if (addOnName.trimmed().isEmpty())
        return false;
    return Ipc::DdePoke(addOnName + QStringLiteral("|FormDDE"), QStringLiteral("TextDDE"), steuertext);
}

}
