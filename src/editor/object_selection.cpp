/*
 * Keeps the selected objects as an ordered list of guarded pointers whose first living entry is
 * the key. Objects may be destroyed while selected: the readers go through objects(), which skips
 * the cleared pointers, and toggle, add and makeKey remove them before changing the list.
 */
#include "object_selection.h"

#include "objects/tcs_menu.h"

#include <QWidget>

QWidget *ObjectSelection::objectOf(QWidget *part, const QWidget *area)
{
    // Climbs until the parent is the work area or a menu strip. A press on a child of a strip's
    // button gives the button, not the strip; a press on the area itself gives null.
    for (QWidget *widget = part; widget && widget != area; widget = widget->parentWidget()) {
        const QWidget *parent = widget->parentWidget();
        if (parent == area || qobject_cast<const TCSMenu *>(parent))
            return widget;
    }
    return nullptr;
}

void ObjectSelection::dropGone()
{
    m_objects.removeIf([](const QPointer<QWidget> &object) { return object.isNull(); });
}

void ObjectSelection::select(QWidget *object)
{
    m_objects.clear();
    if (object)
        m_objects.append(object);
    emit changed();
}

void ObjectSelection::toggle(QWidget *object)
{
    dropGone();
    if (!m_objects.removeOne(object))
        m_objects.append(object);
    emit changed();
}

void ObjectSelection::add(const QList<QWidget *> &objects)
{
    dropGone();
    for (QWidget *object : objects) {
        if (!contains(object))
            m_objects.append(object);
    }
    emit changed();
}

void ObjectSelection::makeKey(QWidget *object)
{
    dropGone();
    // An object that is not selected changes nothing. Otherwise A, B, C with C made key becomes C,
    // A, B.
    if (!m_objects.removeOne(object))
        return;
    m_objects.prepend(object);
    emit changed();
}

void ObjectSelection::clear()
{
    if (m_objects.isEmpty())
        return;
    m_objects.clear();
    emit changed();
}

bool ObjectSelection::contains(const QWidget *object) const
{
    for (const QPointer<QWidget> &selected : m_objects) {
        if (selected == object)
            return true;
    }
    return false;
}

QList<QWidget *> ObjectSelection::objects() const
{
    QList<QWidget *> present;
    for (const QPointer<QWidget> &object : m_objects) {
        if (object)
            present.append(object);
    }
    return present;
}

QWidget *ObjectSelection::key() const
{
    const QList<QWidget *> present = objects();
    return present.isEmpty() ? nullptr : present.first();
}

QRect ObjectSelection::bounds(const QWidget *area) const
{
    // Starts as a null rectangle, which uniting ignores, so an empty selection returns a null one.
    QRect box;
    for (QWidget *object : objects())
        box |= QRect(object->mapTo(area, QPoint()), object->size());
    return box;
}
