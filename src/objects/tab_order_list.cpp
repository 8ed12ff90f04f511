/*
 * Keeps an ordered list of child widgets beside a set of the same pointers: the set answers
 * membership, the list gives positions, and both must change together.
 */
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
    // The list is itself a direct child of the parent, which owns and deletes it.
    if (auto *list = parent->findChild<TabOrderList *>(QString(), Qt::FindDirectChildrenOnly))
        return list;
    return new TabOrderList(parent);
}

void TabOrderList::append(QWidget *child)
{
    if (m_members.contains(child))
        return;
    m_members.insert(child);
    m_children.append(child);
}

void TabOrderList::remove(QWidget *child)
{
    if (m_members.remove(child))
        m_children.removeAt(m_children.lastIndexOf(child));
}

void TabOrderList::removeAll(const QList<QWidget *> &children)
{
    // Members leave the set first, then one pass drops whatever the set lacks: A, B, C, D without
    // B and D becomes A, C.
    for (QWidget *child : children)
        m_members.remove(child);
    m_children.removeIf([this](QWidget *child) { return !m_members.contains(child); });
}

int TabOrderList::indexOf(const QWidget *child) const
{
    // From the end, where the newest panels are.
    return m_members.contains(child) ? m_children.lastIndexOf(const_cast<QWidget *>(child)) : -1;
}

int TabOrderList::count() const
{
    return m_children.size();
}

void TabOrderList::move(QWidget *child, int index)
{
    const int from = indexOf(child);
    if (from < 0)
        return;
    // With three children, index 7 becomes 2 and -1 becomes 0.
    m_children.move(from, std::clamp(index, 0, int(m_children.size()) - 1));
}
