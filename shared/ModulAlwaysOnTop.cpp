#include "shared/ModulAlwaysOnTop.h"

#include <QWidget>

namespace ModulAlwaysOnTop {

void AlwaysOnTopSetzen(QWidget* fenster, bool obenHalten)
{
    if (!fenster)
        return;
    QWidget* w = fenster->window();
    const bool istOben = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (istOben != obenHalten) {
        // Changing the flags re-creates the native window; keep where it was.
        const QRect ort = w->geometry();
        const bool sichtbar = w->isVisible();
        w->setWindowFlag(Qt::WindowStaysOnTopHint, obenHalten);
        if (sichtbar)
            w->setGeometry(ort);
    }
    w->show();
    w->raise();
    if (obenHalten) {
        w->activateWindow();
        w->setFocus();
    }
}

}
