#include "object_edits.h"

#include "document/element_path.h"
#include "editor/editor_session.h"
#include "editor/route_areas.h"
#include "objects/drag_steps.h"
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label2.h"
#include "objects/work_area.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>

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

// One arrow key press: 1 pixel, 5 when Shift is the only other key held.
int arrowStepSize(Qt::KeyboardModifiers modifiers)
{
    return modifiers == Qt::ShiftModifier ? 5 : 1;
}

// A dimension a Shift-drag sets is larger than this.
int resizeLimit(const QWidget *object)
{
    return qobject_cast<const TCSIcon *>(object) ? kPictureResizeLimit : kPanelResizeLimit;
}

// The object tool window's tip on how the arrow keys move an object.
constexpr int kArrowsMoveTip = 1;

} // namespace

bool ObjectEdits::isArrow(int key)
{
    return key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Right;
}

QSize ObjectEdits::boundsOf(const QWidget *object) const
{
    const QWidget *parent = object->parentWidget();
    return !parent || qobject_cast<const TWorkArea *>(parent) ? m_session.shown.bounds : parent->size();
}

QPoint ObjectEdits::clampedPosition(const QWidget *object, QPoint wanted) const
{
    const QSize bounds = boundsOf(object);
    const int left = std::max(std::min(wanted.x(), bounds.width() - object->width()), 0);
    const int top = std::max(std::min(wanted.y(), bounds.height() - object->height()), 0);
    return {left, top};
}

QSize ObjectEdits::clampedSize(const QWidget *object, QSize wanted) const
{
    const QSize bounds = boundsOf(object);
    const int smallest = resizeLimit(object) + 1;
    const auto clamp = [smallest](int now, int asked, int room) {
        return std::clamp(asked, std::min(now, smallest), std::max(now, room));
    };
    return {clamp(object->width(), wanted.width(), bounds.width() - object->x()),
            clamp(object->height(), wanted.height(), bounds.height() - object->y())};
}

bool ObjectEdits::nudge(int key, Qt::KeyboardModifiers modifiers)
{
    if (!isArrow(key))
        return false;
    const QPoint step = arrowStep(key, arrowStepSize(modifiers));
    return editByKey([&](QWidget *object) { object->move(clampedPosition(object, object->pos() + step)); },
                     kArrowsMoveTip);
}

bool ObjectEdits::nudgeAll(const QList<QWidget *> &objects, int key, Qt::KeyboardModifiers modifiers)
{
    if (!isArrow(key) || objects.isEmpty())
        return false;
    // The objects move as one: the step is cut to what every one of them
    // can go inside its bounds, so their layout never squashes at an edge.
    QPoint step = arrowStep(key, arrowStepSize(modifiers));
    for (const QWidget *object : objects) {
        const QPoint reachable = clampedPosition(object, object->pos() + step) - object->pos();
        step = QPoint(std::abs(reachable.x()) < std::abs(step.x()) ? reachable.x() : step.x(),
                      std::abs(reachable.y()) < std::abs(step.y()) ? reachable.y() : step.y());
    }
    for (QWidget *object : objects)
        beginEdit(object);
    for (QWidget *object : objects)
        object->move(object->pos() + step);
    for (QWidget *object : objects)
        finishEdit(object);
    m_session.toolWindows().showObjectProperties(objects.first());
    return true;
}

int ObjectEdits::smallestSize(const QWidget *object)
{
    return resizeLimit(object) + 1;
}

bool ObjectEdits::resize(int key, Qt::KeyboardModifiers modifiers)
{
    if (!isArrow(key))
        return false;
    // Right and Down move the right and bottom edges out, Left and Up in.
    const QPoint step = arrowStep(key, arrowStepSize(modifiers & ~Qt::ControlModifier));
    // The tip Ctrl brought up says what the keys do now: it stays.
    return editByKey(
        [&](QWidget *object) {
            object->resize(clampedSize(object, object->size() + QSize(step.x(), step.y())));
        },
        std::nullopt);
}

bool ObjectEdits::editByKey(const GeometryChange &change, std::optional<int> tip)
{
    QWidget *object = m_session.state.currentObject;
    if (!object)
        return false;
    ToolWindowLink &tools = m_session.toolWindows();
    if (auto *picture = qobject_cast<TCSIcon *>(object)) {
        picture->rememberElementValues();
        change(picture);
        ApplyPictureEdit(picture);
        return true;
    }
    if (!qobject_cast<TCSButton *>(object) && !qobject_cast<TCSLabel2 *>(object))
        return false;
    // Locking the tool windows while the object changes must not take the
    // focus from a field the user is typing in.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    tools.setPageControlEnabled(false);
    tools.enableObjectBox(false);
    if (tip)
        tools.setTip(*tip);
    static_cast<TCSPanel *>(object)->rememberElementValues();
    change(object);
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
    if (!writeRouteArea(object))
        object->writeChangedValues();
}

bool ObjectEdits::writeRouteArea(TCSPanel *object)
{
    // Only a route area's element is looked up here: every other object
    // finds its own, more cheaply than a search of its whole section.
    if (!object->XPath.contains(QLatin1String("SECONDARY")))
        return false;
    const pugi::xml_node element = FindElement(m_session.TempXML, object->XPath);
    if (!HoldsRouteGeometry(element))
        return false;
    WriteRouteBox(m_session.TempXML, element, RouteAreaOf(object->Hint), object->geometry());
    return true;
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
        panel->rememberPlacement();
}

void ObjectEdits::finishEdit(QWidget *object)
{
    if (auto *picture = qobject_cast<TCSIcon *>(object))
        ApplyPictureEdit(picture);
    else if (auto *panel = qobject_cast<TCSPanel *>(object); panel && !writeRouteArea(panel))
        panel->writeChangedPlacement(); // the position and size, and a button's icon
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
