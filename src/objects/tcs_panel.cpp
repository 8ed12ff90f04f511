/*
 * Ties a panel to one element of a skin document. Reading moves and resizes the widget from the
 * element's values, and the write methods meet in writeChanged, which stores only texts that
 * differ from those in m_written. A press takes the baseline for that comparison; the move and
 * release handling here then changes the widget but writes nothing to the document. Reads use
 * existingNode and writes use resolveNode; both dereference XMLDoc, so bindToElement has to come
 * first, and the callers here check hasDocument before either.
 */
#include "tcs_panel.h"

#include "document/element_path.h"
#include "document/value_format.h"
#include "objects/drag_steps.h"
#include "objects/object_accessibility.h"
#include "objects/screen_cursor.h"
#include "objects/tab_order_list.h"


// The comma expression runs EnsureObjectAccessibility before the base widget is constructed, then
// hands it the parent.
TCSPanel::TCSPanel(QWidget *parent)
    : MouseReportingWidget((EnsureObjectAccessibility(), parent))
{
    Color = palette().color(QPalette::Button);
    setMouseTracking(true);
    joinParentTabOrder();
}

TCSPanel::~TCSPanel()
{
    // A panel destroyed in the middle of its drag must not leave the
    // screen-wide cursor behind.
    if (MouseBLeft)
        ScreenCursor::restore();
    // m_tabList is a QPointer, so it reads null when the list was destroyed before the panel.
    if (m_tabList)
        m_tabList->remove(this);
}

void TCSPanel::bindToElement(SkinDocument &document, const QString &path)
{
    XMLDoc = &document;
    XPath = path;
}

bool TCSPanel::hasDocument() const
{
    return XMLDoc && !XMLDoc->isEmpty();
}

pugi::xml_node TCSPanel::existingNode() const
{
    return ExistingElement(*XMLDoc, XPath);
}

pugi::xml_node TCSPanel::resolveNode()
{
    Node = FindElementAgain(*XMLDoc, Node, XPath);
    return Node;
}

void TCSPanel::ReadGeometry()
{
    if (hasDocument())
        ReadGeometry(existingNode());
}

void TCSPanel::ReadGeometry(pugi::xml_node element)
{
    // The destructor takes the baseline on every way out. If WIDTH is malformed, the new X and Y
    // are remembered together with the widget's old size, so a later write leaves the malformed
    // text alone until the width really changes.
    const RememberWhenRead remember(*this);
    Node = element;
    // One value at a time, so that a malformed one leaves the earlier ones applied.
    move(ReadCoordinate(QStringLiteral("X"), Node), y());
    move(x(), ReadCoordinate(QStringLiteral("Y"), Node));
    resize(ReadCoordinate(QStringLiteral("WIDTH"), Node), height());
    resize(width(), ReadCoordinate(QStringLiteral("HEIGHT"), Node));
}

void TCSPanel::WriteGeometry()
{
    writeChanged(geometryValues());
}

ElementValues TCSPanel::geometryValues() const
{
    return GeometryValues(geometry());
}

ElementValues TCSPanel::elementValues() const
{
    return geometryValues();
}

void TCSPanel::rememberElementValues()
{
    m_written.remember(elementValues());
}

void TCSPanel::writeChangedValues()
{
    writeChanged(elementValues());
}

ElementValues TCSPanel::placementValues() const
{
    return elementValues();
}

// Replaces the remembered texts of the placement names only; other names keep their earlier
// baseline, so changes to them are still written later.
void TCSPanel::rememberPlacement()
{
    m_written.remember(placementValues());
}

void TCSPanel::writeChangedPlacement()
{
    writeChanged(placementValues());
}

void TCSPanel::writeChanged(const ElementValues &values)
{
    if (hasDocument())
        m_written.writeChanged(*XMLDoc, resolveNode(), values);
}

int TCSPanel::tabOrder() const
{
    return m_tabList ? m_tabList->indexOf(this) : -1;
}

void TCSPanel::setTabOrder(int index)
{
    if (m_tabList)
        m_tabList->move(this, index);
}

// Leaves the old list before joining the end of the new one, so a reparented panel never stands in
// two lists.
void TCSPanel::joinParentTabOrder()
{
    if (m_tabList)
        m_tabList->remove(this);
    m_tabList = TabOrderList::of(parentWidget());
    if (m_tabList)
        m_tabList->append(this);
}

bool TCSPanel::event(QEvent *event)
{
    // ParentChange arrives once the new parent is set, so parentWidget() already names the list to
    // join.
    if (event->type() == QEvent::ParentChange)
        joinParentTabOrder();
    return MouseReportingWidget::event(event);
}


void TCSPanel::panelPress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint area)
{
    // What the gesture that starts here writes is what it changes.
    rememberElementValues();
    if (button == Qt::LeftButton) {
        MouseBLeft = true;
        setCursor(Qt::PointingHandCursor);
        m_anchor = area;
    } else if (button == Qt::RightButton) {
        MouseBRight = true;
    }
    // Raised last, so a handler finds the flags, the anchor and the baseline already set.
    raiseMouseDown(button, modifiers, area);
}

void TCSPanel::panelMove(Qt::KeyboardModifiers modifiers, QPoint area)
{
    // The handler sees the object where the previous step left it.
    raiseMouseMove(modifiers, area);
    // Shift is read afresh at each move, so one drag can switch between resizing and moving, and
    // the panel's cursor follows the key even with no button held.
    const bool resizing = modifiers & Qt::ShiftModifier;
    setCursor(resizing ? Qt::SizeFDiagCursor : Qt::PointingHandCursor);
    if (!MouseBLeft)
        return;
    if (resizing) {
        ScreenCursor::set(Qt::SizeFDiagCursor);
        ResizeStep(this, area, kPanelResizeLimit);
        return;
    }
    ScreenCursor::set(Qt::PointingHandCursor);
    MoveStepWithEdgeMemory(this, m_anchor, area);
}

// A release of either button clears both flags, so later moves leave the panel where it is until
// the next left press.
void TCSPanel::panelRelease(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint area)
{
    MouseBLeft = false;
    MouseBRight = false;
    unsetCursor();
    ScreenCursor::restore();
    raiseMouseUp(button, modifiers, area);
}

void TCSPanel::pointerPress(const PointerEvent &event)
{
    panelPress(event.button, event.modifiers, event.area);
}

void TCSPanel::pointerMove(const PointerEvent &event)
{
    panelMove(event.modifiers, event.area);
}

void TCSPanel::pointerRelease(const PointerEvent &event)
{
    panelRelease(event.button, event.modifiers, event.area);
}
