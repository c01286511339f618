#include "shared/ModulSteuertext.h"

#include "platform/core/Programmordner.h"
#include "platform/ipc/Dde.h"
#include "platform/ipc/Open.h"
#include "shared/ModulProzessliste.h"

#include <QCryptographicHash>
#include <QDir>
#include <memory>
#include <utility>

namespace ModulSteuertext {

Ipc::Zustellung SteuertextZustellen(const QString& programmdatei, const QString& progId, const QString& steuertext,
                                    Ipc::Ergebnis spaeter)
{
    if (!ModulProzessliste::ProzessLaeuft(programmdatei))
        return Ipc::Zustellung::NichtZugestellt;
    if (!spaeter)
        return Ipc::DoThisZustellen(progId, steuertext);
    // The callback hears a result that comes at once too; that one is the return value.
    const auto wartet = std::make_shared<bool>(false);
    const Ipc::Zustellung z =
        Ipc::DoThisZustellen(progId, steuertext, [wartet, spaeter](Ipc::Zustellung e, const QString& fehler) {
            if (*wartet)
                spaeter(e, fehler);
        });
    *wartet = z == Ipc::Zustellung::Eingereiht;
    return z;
}

bool SteuertextSenden(const QString& programmdatei, const QString& progId, const QString& steuertext,
                      std::function<void()> abgelehnt)
{
    Ipc::Ergebnis spaeter;
    if (abgelehnt)
        spaeter = [abgelehnt](Ipc::Zustellung z, const QString&) {
            if (z != Ipc::Zustellung::Ausgefuehrt)
                abgelehnt();
        };
    // A line that waits behind a running one is taken: it runs next.
    const Ipc::Zustellung z = SteuertextZustellen(programmdatei, progId, steuertext, std::move(spaeter));
    return z == Ipc::Zustellung::Ausgefuehrt || z == Ipc::Zustellung::Eingereiht;
}

bool SteuertextAnNudgebellSenden(const QString& steuertext, std::function<void()> abgelehnt)
{
    return SteuertextSenden(QStringLiteral("nudgebell.exe"), QStringLiteral("Nudgebell.Open"), steuertext,
                            std::move(abgelehnt));
}

void SteuertextAnNudgebellOderSonst(const QString& steuertext, const std::function<void()>& sonst)
{
    if (!SteuertextAnNudgebellSenden(steuertext, sonst))
        sonst();
}

bool NudgebellDesOrdnersAuffrischen(const QString& ordner)
{
    // A user's one nudgebell serves "Nudgebell.Open", whichever folder it runs from. Should
    // one of another folder take the name between the check and the line, the line only makes
    // it save its appointments and read its own folder again, as its own guide's OK does.
    if (!ModulProzessliste::ProzessLaeuftIn(QStringLiteral("nudgebell.exe"), ordner))
        return false;
    const Ipc::Zustellung z = Ipc::DoThisZustellen(QStringLiteral("Nudgebell.Open"), QStringLiteral("refreshkonfig"));
    return z == Ipc::Zustellung::Ausgefuehrt || z == Ipc::Zustellung::Eingereiht;
}

bool SteuertextAnGuidoraSenden(const QString& steuertext)
{
    return SteuertextSenden(QStringLiteral("guidora.exe"), GuidoraDienst(), steuertext);
}

Ipc::Zustellung SteuertextAnGuidoraZustellen(const QString& steuertext, Ipc::Ergebnis spaeter)
{
    return SteuertextZustellen(QStringLiteral("guidora.exe"), GuidoraDienst(), steuertext, std::move(spaeter));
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
