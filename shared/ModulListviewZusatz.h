#pragma once
// Whole-row selection in a list view.
class QAbstractItemView;

namespace ModulListviewZusatz {
void ListviewZeilenauswahl(QAbstractItemView* liste);
}
