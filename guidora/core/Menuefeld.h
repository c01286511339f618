#pragma once
// A menu control array: item 0 exists from the start, further items are loaded at run
// time into the same menu right after the previous one and are never removed. Caption is
// the action's text, Tag its data (a text); a click reports the item's index.
#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QMenu;

class Menuefeld : public QObject {
    Q_OBJECT
public:
    // item0 is the design-time item in menu (nullptr: one is made at the menu's end).
    Menuefeld(QMenu* menu, QAction* item0 = nullptr, QObject* parent = nullptr);

    int UBound() const { return static_cast<int>(m_items.size()) - 1; }
    // Loads the items up to index (those already there are kept).
    void Load(int index);
    // nullptr outside 0..UBound().
    QAction* Item(int index) const;
    QString Tag(int index) const;
    void SetTag(int index, const QString& tag);

signals:
    void Click(int index);

private:
    void Verbinden(QAction* a);

    QMenu* m_menu;
    std::vector<QAction*> m_items;
};
