#include "guidora/core/ModulSenderVoreinstellungen.h"

namespace ModulSenderVoreinstellungen {

QString GetStandardFavoritenSender()
{
    return QStringLiteral("ARD,ZDF,RTL,SAT1,PRO7,RTL2,RTL II,VOX,KABEL");
}

bool IstStandardFavorit(const QString& key)
{
    return (QStringLiteral(",") + GetStandardFavoritenSender() + QStringLiteral(","))
        .contains(QStringLiteral(",") + key + QStringLiteral(","), Qt::CaseInsensitive);
}

}
