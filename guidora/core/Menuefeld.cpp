#include "Menuefeld.h"

#include <QAction>
#include <QMenu>

Menuefeld::Menuefeld(QMenu* menu, QAction* item0, QObject* parent) : QObject(parent), m_menu(menu)
{
    if (!item0)
        item0 = m_menu->addAction(QString());
    m_items.push_back(item0);
    Verbinden(item0);
}

void Menuefeld::Verbinden(QAction* a)
{
    connect(a, &QAction::triggered, this, [this, a] {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i] == a)
                emit Click(static_cast<int>(i));
    });
}

void Menuefeld::Load(int index)
{
    while (UBound() < index) {
        QAction* neu = new QAction(m_menu);
        const QList<QAction*> alle = m_menu->actions();
        const qsizetype pos = alle.indexOf(m_items.back());
        m_menu->insertAction(pos >= 0 && pos + 1 < alle.size() ? alle[pos + 1] : nullptr, neu);
        m_items.push_back(neu);
        Verbinden(neu);
    }
}

QAction* Menuefeld::Item(int index) const
{
    return index >= 0 && index <= UBound() ? m_items[static_cast<std::size_t>(index)] : nullptr;
}

QString Menuefeld::Tag(int index) const
{
    QAction* a = Item(index);
    return a ? a->data().toString() : QString();
}

void Menuefeld::SetTag(int index, const QString& tag)
{
    if (QAction* a = Item(index))
        a->setData(tag);
}
