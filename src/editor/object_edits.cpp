#include "object_edits.h"

#include "document/element_path.h"
#include "editor/editor_session.h"
#include "editor/route_areas.h"
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label2.h"
#include "objects/work_area.h"

#include <QApplication>
#include <QPointer>

namespace {

QPoint arrowStep(int key, int step)
{
    switch (key) {
    case Qt::Key_Down:
        return {0, step};
    case Qt::Key_Up:
        return {0, -step};
    case Qt::Key_Left:
        return {-step, 0};
    case Qt::Key_Right:
        return {step, 0};
    default:
        return {};
    }
}

} // namespace

bool ObjectEdits::isArrow(int key)
{
    return key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Right;
}

QPoint ObjectEdits::clampedPosition(const QWidget *object, QPoint wanted) const
{
    const QWidget *parent = object->parentWidget();
    const QSize bounds = !parent || qobject_cast<const TWorkArea *>(parent) ? m_session.shown.bounds : parent->size();
    const int left = std::max(std::min(wanted.x(), bounds.width() - object->width()), 0);
    const int top = std::max(std::min(wanted.y(), bounds.height() - object->height()), 0);
    return {left, top};
}

void ObjectEdits::moveByKey(QWidget *object, int key, Qt::KeyboardModifiers modifiers) const
{
    const int step = modifiers == Qt::ShiftModifier ? 5 : 1;
    object->move(clampedPosition(object, object->pos() + arrowStep(key, step)));
}

bool ObjectEdits::nudge(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *object = m_session.state.currentObject;
    if (!object || !isArrow(key))
        return false;
    ToolWindowLink &tools = m_session.toolWindows();
    if (auto *picture = qobject_cast<TCSIcon *>(object)) {
        picture->rememberElementValues();
        moveByKey(picture, key, modifiers);
        ApplyPictureEdit(picture);
        return true;
    }
    if (!qobject_cast<TCSButton *>(object) && !qobject_cast<TCSLabel2 *>(object))
        return false;
    // Locking the tool windows while the object moves must not take the
    // focus from a field the user is typing in.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    tools.setPageControlEnabled(false);
    tools.enableObjectBox(false);
    tools.setTip(1);
    static_cast<TCSPanel *>(object)->rememberElementValues();
    moveByKey(object, key, modifiers);
    ApplyObjectEdit(static_cast<TCSPanel *>(object));
    tools.setPageControlEnabled(true);
    tools.enableObjectBox(true);
    if (focus)
        focus->setFocus();
    tools.showObjectProperties(object);
    return true;
}

void ObjectEdits::ApplyObjectEdit(TCSPanel *object)
{
    const pugi::xml_node element = FindElement(m_session.TempXML, object->XPath);
    if (object->XPath.contains(QLatin1String("SECONDARY")) && HoldsRouteGeometry(element)) {
        WriteRouteBox(element, RouteAreaOf(object->Hint), object->geometry());
        return;
    }
    // The object stores what the edit changed: the position and size, and a
    // button's icon, which moves with it.
    object->writeChangedValues();
}

bool ObjectEdits::resizesByHandles(const QWidget *object)
{
    return qobject_cast<const TCSButton *>(object) || qobject_cast<const TCSLabel2 *>(object)
           || qobject_cast<const TCSIcon *>(object);
}

void ObjectEdits::beginEdit(QWidget *object)
{
    if (auto *picture = qobject_cast<TCSIcon *>(object))
        picture->rememberElementValues();
    else if (auto *panel = qobject_cast<TCSPanel *>(object))
        panel->rememberElementValues();
}

void ObjectEdits::finishEdit(QWidget *object)
{
    if (auto *picture = qobject_cast<TCSIcon *>(object))
        ApplyPictureEdit(picture);
    else if (auto *panel = qobject_cast<TCSPanel *>(object))
        ApplyObjectEdit(panel);
}

void ObjectEdits::resizeTo(QWidget *object, const QRect &box)
{
    auto *button = qobject_cast<TCSButton *>(object);
    const QPoint icon = button ? QPoint(button->iconX(), button->iconY()) : QPoint();
    object->setGeometry(box);
    if (button) {
        button->setIconX(icon.x());
        button->setIconY(icon.y());
    }
}

void ObjectEdits::ApplyPictureEdit(TCSIcon *picture)
{
    // The picture writes the elements it reads and its drag writes.
    picture->WriteGeometry();
    m_session.toolWindows().showPictureGeometry(picture);
}
