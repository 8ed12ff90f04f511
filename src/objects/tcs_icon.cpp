/*
 * Displays a picture that can be dragged, resized with Shift and tied to an element's geometry. A
 * press records the current geometry and an anchor, moves apply steps in work-area pixels, and the
 * release ends the drag and may write the geometry back. Listeners hear of each phase through the
 * raise calls. With auto size on, a loaded picture dictates the widget's size, and this is
 * enforced wherever a size is set.
 */
#include "tcs_icon.h"

#include "document/element_path.h"
#include "document/value_format.h"
#include "objects/drag_steps.h"
#include "objects/mouse_input.h"
#include "objects/object_accessibility.h"
#include "objects/object_dialogs.h"
#include "objects/screen_cursor.h"
#include "support/asset_resolver.h"
#include "support/decoded_image.h"

#include <QFileInfo>
#include <QPainter>

TCSIcon::TCSIcon(QWidget *parent)
    : MouseReportingWidget((EnsureObjectAccessibility(), parent))
{
    setMouseTracking(true);
    FollowEnabledForMouse(this);
}

TCSIcon::~TCSIcon()
{
    // Destroyed in the middle of its drag: do not leave the screen-wide cursor behind.
    if (MouseBLeft)
        ScreenCursor::restore();
}

void TCSIcon::bindToElement(SkinDocument &document, const QString &path)
{
    // Only the address is kept, so the document must outlive its use here; nothing is read yet.
    XMLDoc = &document;
    XPath = path;
}

bool TCSIcon::hasDocument() const
{
    return XMLDoc && !XMLDoc->isEmpty();
}

void TCSIcon::ReadGeometry()
{
    if (hasDocument())
        ReadGeometry(ExistingElement(*XMLDoc, XPath));
}

void TCSIcon::ReadGeometry(pugi::xml_node element)
{
    const RememberWhenRead remember(*this);
    Node = element;
    // Each value is applied as soon as it is read, so one that throws leaves the earlier ones in
    // place.
    move(ReadCoordinate(QStringLiteral("X"), Node), y());
    move(x(), ReadCoordinate(QStringLiteral("Y"), Node));
    resize(ReadCoordinate(QStringLiteral("WIDTH"), Node), height());
    resize(width(), ReadCoordinate(QStringLiteral("HEIGHT"), Node));
}

void TCSIcon::WriteGeometry()
{
    if (!hasDocument())
        return;
    // The held node may no longer be current, so it is looked up again by path before writing.
    Node = FindElementAgain(*XMLDoc, Node, XPath);
    m_written.writeChanged(*XMLDoc, Node, GeometryValues(geometry()));
}

void TCSIcon::rememberElementValues()
{
    m_written.remember(GeometryValues(geometry()));
}

void TCSIcon::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    // Resized before updateOpacity, which tests the picture against the new box. A null picture
    // leaves the size alone.
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
    // Needed even after the resize: a picture of the same size as the old one causes no resize
    // event.
    updateOpacity();
    update();
}

void TCSIcon::updateOpacity()
{
    // A picture without transparency that covers the whole control hides
    // whatever lies beneath it, so Qt need not paint that first: for a
    // screen's background, the whole window under it.
    const bool covered = !m_picture.isNull() && !m_picture.hasAlpha()
                         && QRectF(QPointF(), m_picture.deviceIndependentSize()).contains(rect());
    setAttribute(Qt::WA_OpaquePaintEvent, covered);
}

void TCSIcon::setAutoSize(bool on)
{
    m_autoSize = on;
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
}

void TCSIcon::setBoxSize(QSize size)
{
    resize(m_autoSize && !m_picture.isNull() ? m_picture.size() : size);
}

bool TCSIcon::loadPicture(const QString &fileName, QString *error)
{
    const DecodedImage decoded = DecodedImage::read(fileName);
    // A failure returns before anything is changed, so the old picture and its file path stay. The
    // caller may pass null for the error.
    if (decoded.image.isNull()) {
        if (error)
            *error = QStringLiteral("Cannot load the picture \"%1\": %2")
                         .arg(QFileInfo(fileName).fileName(), decoded.failure);
        return false;
    }
    setPicture(QPixmap::fromImage(decoded.image));
    m_pictureFile = QFileInfo(fileName).absoluteFilePath();
    return true;
}

bool TCSIcon::loadSkinPicture(const QString &skinFolder, const QString &relative)
{
    const QString file = AssetResolver::find(skinFolder, relative);
    // A missing file and one that cannot be decoded both give false, with no message.
    return !file.isEmpty() && loadPicture(file, nullptr);
}

void TCSIcon::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void TCSIcon::resizeEvent(QResizeEvent *event)
{
    // An auto-sizing picture always has its picture's size; only an empty one
    // can be given another.
    if (m_autoSize && !m_picture.isNull() && size() != m_picture.size())
        resize(m_picture.size());
    updateOpacity();
    QWidget::resizeEvent(event);
}

void TCSIcon::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        FollowEnabledForMouse(this);
    QWidget::changeEvent(event);
}

void TCSIcon::pointerPress(const PointerEvent &event)
{
    // What the gesture that starts here writes is what it changes.
    rememberElementValues();
    // Listeners run before the drag flags are set; TCSButton uses this call to record its own
    // values.
    raiseMouseDown(event.button, event.modifiers, event.area);
    if (event.button == Qt::LeftButton) {
        MouseBLeft = true;
        setCursor(Qt::SizeAllCursor);
        m_anchor = event.area;
    } else if (event.button == Qt::RightButton) {
        MouseBRight = true;
    }
}

void TCSIcon::pointerMove(const PointerEvent &event)
{
    setCursor(Qt::PointingHandCursor);
    if (MouseBLeft) {
        if (event.modifiers & Qt::ShiftModifier) {
            ScreenCursor::set(Qt::SizeFDiagCursor);
            ResizeStep(this, event.area, kPictureResizeLimit);
            // Keeps the anchor at the pointer while resizing, so releasing Shift in mid-drag does
            // not make the picture jump.
            m_anchor = event.area;
        } else {
            ScreenCursor::set(Qt::PointingHandCursor);
            MoveStepFollowing(this, m_anchor, event.area);
        }
        update();
    }
    raiseMouseMove(event.modifiers, event.area);
}

void TCSIcon::pointerRelease(const PointerEvent &event)
{
    if (MouseBLeft) {
        MouseBLeft = false;
        // Other icons leave the writing to their listener, as the button's icon does.
        if (IsImage) {
            try {
                WriteGeometry();
            } catch (const std::exception &error) {
                ObjectDialogs::reportError(this, QString::fromStdString(error.what()));
            }
        }
    }
    MouseBRight = false;
    unsetCursor();
    ScreenCursor::restore();
    // Comes last: the button's listener may open a menu, and by then the flags and cursors are
    // already reset.
    raiseMouseUp(event.button, event.modifiers, event.area);
}
