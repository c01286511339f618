#include "shared/ModulListviewZusatz.h"

#include <QAbstractItemView>
#include <QTreeView>

namespace ModulListviewZusatz {

void ListviewZeilenauswahl(QAbstractItemView* liste)
{
    if (!liste)
        return;
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (auto* baum = qobject_cast<QTreeView*>(liste))
        baum->setAllColumnsShowFocus(true);
}

}
