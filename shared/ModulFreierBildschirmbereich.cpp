#include "shared/ModulFreierBildschirmbereich.h"

#include <QGuiApplication>
#include <QScreen>

namespace ModulFreierBildschirmbereich {

void GetFreierBildschirmbereich(int32_t& oben, int32_t& links, int32_t& rechts, int32_t& unten)
{
    oben = links = rechts = unten = 0;
    QScreen* schirm = QGuiApplication::primaryScreen();
    if (!schirm)
        return;
    const QRect r = schirm->availableGeometry();
    oben = r.y();
    links = r.x();
    rechts = r.x() + r.width();
    unten = r.y() + r.height();
}

}
