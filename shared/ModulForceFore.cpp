#include "shared/ModulForceFore.h"

#include <QWidget>

namespace ModulForceFore {

bool ForceForeground(QWidget* fenster)
{
    if (!fenster)
        return false;
    QWidget* oben = fenster->window();
    if (oben->isActiveWindow())
        return true;
    if (oben->isMinimized())
        oben->showNormal();
    else
        oben->show();
    oben->raise();
    oben->activateWindow();
    return oben->isVisible() && !oben->isMinimized();
}

}
