#pragma once
// A picture beside a menu item of a window's menu bar.
class QPixmap;
class QWidget;

namespace ModulMenueBitmaps {
// Positions count from 0 over the visible entries, separators included; a wrong position
// leaves the menu unchanged.
void MenueEintragBitmapSetzen(QWidget* fenster, int submenuPosition, int eintragPosition, const QPixmap& bild);
}
