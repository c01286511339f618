#include "listfetch/ModulDatenImport.h"
#include "platform/core/Laufzeitfehler.h"

void VelmoraQRTVDatenseiteInDatenbank(Dao::Database&, const QString&, double, const cSender&,
                                      Collection<QString>&)
{
    throw Laufzeitfehler(1, QStringLiteral("Der Datenimport ist noch nicht verfügbar."),
                         QStringLiteral("VelmoraQRTVDatenseiteInDatenbank"));
}
