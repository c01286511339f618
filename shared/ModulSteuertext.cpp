#include "shared/ModulSteuertext.h"

#include "platform/core/Programmordner.h"
#include "platform/ipc/Dde.h"
#include "platform/ipc/Open.h"
#include "shared/ModulProzessliste.h"

#include <QCryptographicHash>
#include <QDir>

namespace ModulSteuertext {

Ipc::Zustellung SteuertextZustellen(const QString& programmdatei, const QString& progId, const QString& steuertext)
{
    if (!ModulProzessliste::ProzessLaeuft(programmdatei))
        return Ipc::Zustellung::NichtZugestellt;
    return Ipc::DoThisZustellen(progId, steuertext);
}

bool SteuertextSenden(const QString& programmdatei, const QString& progId, const QString& steuertext)
{
    // A line of this program that waits behind a running one is taken: it runs next.
    const Ipc::Zustellung z = SteuertextZustellen(programmdatei, progId, steuertext);
    return z == Ipc::Zustellung::Ausgefuehrt || z == Ipc::Zustellung::Eingereiht;
}

bool SteuertextAnNudgebellSenden(const QString& steuertext)
{
    return SteuertextSenden(QStringLiteral("nudgebell.exe"), QStringLiteral("Nudgebell.Open"), steuertext);
}

bool SteuertextAnGuidoraSenden(const QString& steuertext)
{
    return SteuertextSenden(QStringLiteral("guidora.exe"), GuidoraDienst(), steuertext);
}

Ipc::Zustellung SteuertextAnGuidoraZustellen(const QString& steuertext)
{
    return SteuertextZustellen(QStringLiteral("guidora.exe"), GuidoraDienst(), steuertext);
}

QString GuidoraDienst()
{
    return QStringLiteral("Guidora.Open-") + ProgrammordnerKennung();
}

QString ProgrammordnerKennung()
{
    const QString ordner = QDir(Plattform::Programmordner()).canonicalPath();
    return QString::fromLatin1(QCryptographicHash::hash(ordner.toUtf8(), QCryptographicHash::Sha1).toHex().left(20));
}

bool SteuerTextAnAddOn(const QString& addOnName, const QString& steuertext)
{
    if (addOnName.trimmed().isEmpty())
        return false;
    return Ipc::DdePoke(addOnName + QStringLiteral("|FormDDE"), QStringLiteral("TextDDE"), steuertext);
}

}
