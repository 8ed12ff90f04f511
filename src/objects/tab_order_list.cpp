#include "tab_order_list.h"

#include <QWidget>
#include <algorithm>

TabOrderList::TabOrderList(QWidget *parent)
    : QObject(parent)
{
}

TabOrderList *TabOrderList::of(QWidget *parent)
{
    if (!parent)
        return nullptr;
    if (auto *list = parent->findChild<TabOrderList *>(QString(), Qt::FindDirectChildrenOnly))
        return list;
    return new TabOrderList(parent);
}

void TabOrderList::append(QWidget *child)
{
    if (!m_children.contains(child))
        m_children.append(child);
}

void TabOrderList::remove(QWidget *child)
{
    m_children.removeAll(child);
}

int TabOrderList::indexOf(const QWidget *child) const
{
    return m_children.indexOf(const_cast<QWidget *>(child));
}

int TabOrderList::count() const
{
    return m_children.size();
}

void TabOrderList::move(QWidget *child, int index)
{
    const int from = m_children.indexOf(child);
    if (from < 0)
        return;
    m_children.move(from, std::clamp(index, 0, int(m_children.size()) - 1));
}
