#include "shared/ModulMenueBitmaps.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

namespace ModulMenueBitmaps {

namespace {
QAction* Sichtbar(const QList<QAction*>& aktionen, int position)
{
    int i = 0;
    for (QAction* a : aktionen) {
        if (!a->isVisible())
            continue;
        if (i++ == position)
            return a;
    }
    return nullptr;
}
}

void MenueEintragBitmapSetzen(QWidget* fenster, int submenuPosition, int eintragPosition, const QPixmap& bild)
{
    if (!fenster)
        return;
    QMenuBar* leiste = nullptr;
    if (auto* haupt = qobject_cast<QMainWindow*>(fenster))
        leiste = haupt->menuBar();
    else
        leiste = fenster->findChild<QMenuBar*>();
    if (!leiste)
        return;
    QAction* untermenue = Sichtbar(leiste->actions(), submenuPosition);
    if (!untermenue || !untermenue->menu())
        return;
    if (QAction* eintrag = Sichtbar(untermenue->menu()->actions(), eintragPosition))
        eintrag->setIcon(QIcon(bild));
}

}
