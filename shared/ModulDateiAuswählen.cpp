#include "shared/ModulDateiAuswählen.h"

#include "shared/cDialogBox.h"

namespace ModulDateiAuswählen {

QString DateiAuswaehlen(const QString& Filter, const QString& StartOrdner, const QString& Dateiname)
{
    return cDialogBox::Zeigen(false, Dateiname, Filter, StartOrdner);
}

}
