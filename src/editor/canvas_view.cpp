#include "canvas_view.h"

#include "editor/resize_handles.h"
#include "objects/tcs_icon.h"
#include "objects/work_area.h"

#include <QApplication>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <vector>

namespace {

bool isGeometryChange(QEvent::Type type)
{
    return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide;
}

// Handles are squares of this many view pixels.
constexpr double kHandleSide = 7;
// The outline lies one device pixel outside the box and the handles reach
// half their side beyond it: what a change of selection repaints around it.
constexpr int kSelectionMargin = 6;

// The smallest box Shift-resize leaves: a picture can be smaller than a panel.
int leastSizeOf(const QWidget *object)
{
    return qobject_cast<const TCSIcon *>(object) ? 5 : 20;
}

} // namespace

CanvasView::CanvasView(TWorkArea &area, QWidget *parent)
    : QWidget(parent)
    , m_area(area)
{
    setObjectName(QStringLiteral("Canvas"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Laid out and painted as if on the screen, but only through this view.
    m_area.setParent(m_area.parentWidget(), Qt::Window);
    m_area.setAttribute(Qt::WA_DontShowOnScreen);
    m_area.setAttribute(Qt::WA_QuitOnClose, false);
    m_area.show();
    qApp->installEventFilter(this);
    areaResized();
}

CanvasView::~CanvasView()
{
    qApp->removeEventFilter(this);
}

void CanvasView::setZoom(int percent)
{
    m_zoom = percent;
    m_scale = ZoomLevels::scale(percent);
    m_reducedStale = true;
    setFixedSize(ZoomLevels::zoomedSize(m_area.size(), m_zoom));
    update();
}

void CanvasView::setSelection(QWidget *object, bool resizable)
{
    m_selected = object;
    m_resizable = resizable;
    updateSkinRect(m_drawnSelection);
    updateSkinRect(m_drawnSelection = object ? QRect(object->mapTo(&m_area, QPoint()), object->size()) : QRect());
}

void CanvasView::setOutlineEnabled(bool enabled)
{
    m_outlineEnabled = enabled;
    update();
}

void CanvasView::setPreview(bool on)
{
    m_preview = on;
    update();
}

bool CanvasView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_rendering && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() == &m_area) {
            // The work area paints into the picture, from the event loop,
            // once everything it has changed is known. Its own paint, which
            // nobody sees, is skipped; a grab of it by others is not.
            noteDirty(widget, static_cast<QPaintEvent *>(event)->region());
            return m_inSync;
        }
    } else if (watched == &m_area && event->type() == QEvent::UpdateRequest && !m_inSync) {
        // Qt paints what changed in the work area while it handles this.
        m_inSync = true;
        static_cast<QObject &>(m_area).event(event);
        m_inSync = false;
        return true;
    } else if (watched == &m_area && event->type() == QEvent::Resize) {
        areaResized();
    } else if (isGeometryChange(event->type()) && watched->isWidgetType()) {
        noteMoved(static_cast<QWidget *>(watched), event);
    }
    return QWidget::eventFilter(watched, event);
}

void CanvasView::noteMoved(QWidget *widget, QEvent *event)
{
    // Qt moves a widget by copying its pixels where no paint event reports
    // it: its old and new places are painted again here.
    QWidget *parent = widget->parentWidget();
    if (widget == &m_area || !parent || widget->window() != &m_area)
        return;
    QRegion places = widget->geometry();
    if (event->type() == QEvent::Move)
        places += QRect(static_cast<QMoveEvent *>(event)->oldPos(), widget->size());
    else if (event->type() == QEvent::Resize)
        places += QRect(widget->pos(), static_cast<QResizeEvent *>(event)->oldSize());
    noteDirty(parent, places);
}

void CanvasView::noteDirty(QWidget *widget, const QRegion &region)
{
    m_dirty += widget == &m_area ? region : region.translated(widget->mapTo(&m_area, QPoint()));
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(this, &CanvasView::refresh, Qt::QueuedConnection);
}

void CanvasView::areaResized()
{
    if (m_picture.size() == m_area.size())
        return;
    m_picture = QImage(m_area.size(), QImage::Format_RGB32);
    m_picture.fill(m_area.palette().color(QPalette::Window));
    noteDirty(&m_area, QRect(QPoint(), m_area.size()));
    setZoom(m_zoom);
}

void CanvasView::refresh()
{
    m_refreshQueued = false;
    const QRegion dirty = m_dirty & QRect(QPoint(), m_picture.size());
    m_dirty = QRegion();
    if (!dirty.isEmpty()) {
        m_rendering = true;
        m_area.render(&m_picture, dirty.boundingRect().topLeft(), dirty,
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
        m_rendering = false;
        m_reducedStale = true;
        updateSkinRect(dirty.boundingRect());
    }
    // The selection follows its object as the object moves or resizes.
    if (m_selected)
        setSelection(m_selected, m_resizable);
}

QRect CanvasView::viewRect(const QRect &skin) const
{
    return QRectF(QPointF(skin.topLeft()) * m_scale, QSizeF(skin.size()) * m_scale).toAlignedRect();
}

void CanvasView::updateSkinRect(const QRect &skin)
{
    if (!skin.isEmpty())
        update(viewRect(skin).adjusted(-kSelectionMargin, -kSelectionMargin, kSelectionMargin, kSelectionMargin));
}

const QImage &CanvasView::reducedPicture()
{
    if (m_reducedStale) {
        const double deviceScale = m_scale * devicePixelRatioF();
        const QSize size(int(std::ceil(m_picture.width() * deviceScale)), int(std::ceil(m_picture.height() * deviceScale)));
        m_reduced = m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_reducedStale = false;
    }
    return m_reduced;
}

void CanvasView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintPicture(painter, event->rect());
    if (!m_preview)
        paintSelection(painter);
}

void CanvasView::paintPicture(QPainter &painter, const QRect &exposed)
{
    const double ratio = devicePixelRatioF();
    const double deviceScale = m_scale * ratio; // device pixels per skin pixel
    const QRect device = QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio).toAlignedRect()
                         & QRect(0, 0, int(std::ceil(m_picture.width() * deviceScale)),
                                 int(std::ceil(m_picture.height() * deviceScale)));
    if (device.isEmpty() || m_picture.isNull())
        return;
    QImage block;
    if (deviceScale < 1) {
        block = reducedPicture().copy(device);
    } else if (deviceScale == 1) {
        block = m_picture.copy(device);
    } else {
        // Device pixel d shows skin pixel floor(d / scale): the same rule for
        // every part painted, so no seam shows where two paints meet.
        block = QImage(device.size(), m_picture.format());
        std::vector<int> column(size_t(device.width()));
        for (int i = 0; i < device.width(); ++i)
            column[size_t(i)] = std::min(m_picture.width() - 1, int((device.left() + i) / deviceScale));
        for (int j = 0; j < device.height(); ++j) {
            const int row = std::min(m_picture.height() - 1, int((device.top() + j) / deviceScale));
            const auto *source = reinterpret_cast<const QRgb *>(m_picture.constScanLine(row));
            auto *target = reinterpret_cast<QRgb *>(block.scanLine(j));
            for (int i = 0; i < device.width(); ++i)
                target[i] = source[column[size_t(i)]];
        }
    }
    block.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(device.topLeft()) / ratio, block);
}

QRectF CanvasView::selectionBox() const
{
    // In device pixels: the first and one past the last device pixel that
    // show the object's skin pixels.
    const double deviceScale = m_scale * devicePixelRatioF();
    const QRect box(m_selected->mapTo(&m_area, QPoint()), m_selected->size());
    const auto edge = [deviceScale](int skin) { return std::ceil(skin * deviceScale); };
    return QRectF(QPointF(edge(box.left()), edge(box.top())),
                  QPointF(edge(box.left() + box.width()), edge(box.top() + box.height())));
}

void CanvasView::paintSelection(QPainter &painter)
{
    if (!m_selected || !m_outlineEnabled || !m_selected->isVisible())
        return;
    const double ratio = devicePixelRatioF();
    painter.save();
    painter.scale(1 / ratio, 1 / ratio); // device pixels from here on
    const QRectF box = selectionBox();
    const QRect frame = QRectF(box.left() - 1, box.top() - 1, box.width() + 1, box.height() + 1).toRect();
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(QColor(0, 200, 255), 1, Qt::DashLine));
    painter.drawRect(frame);
    if (m_resizable) {
        const double side = std::round(kHandleSide * ratio);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        for (const ResizeHandles::Handle &handle : ResizeHandles::all())
            painter.drawRect(ResizeHandles::area(handle, QRectF(frame), side).toRect());
    }
    painter.restore();
}

std::optional<Qt::Edges> CanvasView::handleAt(QPointF view) const
{
    if (!m_selected || !m_resizable || !m_outlineEnabled || m_preview || !m_selected->isVisible())
        return std::nullopt;
    const double ratio = devicePixelRatioF();
    const QRectF box = selectionBox();
    const QRectF frame(box.left() - 1, box.top() - 1, box.width() + 1, box.height() + 1);
    for (const ResizeHandles::Handle &handle : ResizeHandles::all()) {
        if (ResizeHandles::area(handle, frame, std::round(kHandleSide * ratio) + 2).contains(view * ratio))
            return handle.edges;
    }
    return std::nullopt;
}

QPoint CanvasView::skinPixelAt(QPointF view) const
{
    const QPointF skin = toSkin(view);
    return {int(std::floor(skin.x())), int(std::floor(skin.y()))};
}

PointerEvent CanvasView::pointerEvent(const QMouseEvent &event) const
{
    // While a button is held the cursor's way from the press, divided by the
    // zoom, is the way in skin pixels: nothing is lost or doubled by
    // rounding each move on its own.
    if (event.type() != QEvent::MouseMove || event.buttons() != Qt::NoButton) {
        const QPointF way = toSkin(event.position() - m_pressView);
        return {event.button(), event.modifiers(),
                m_pressSkin + QPoint(int(std::lround(way.x())), int(std::lround(way.y())))};
    }
    return {event.button(), event.modifiers(), skinPixelAt(event.position())};
}

void CanvasView::showCursorFor(QPointF view)
{
    if (m_handleDrag)
        return;
    for (const ResizeHandles::Handle &handle : ResizeHandles::all()) {
        if (handleAt(view) == handle.edges) {
            setCursor(handle.cursor);
            return;
        }
    }
    if (QWidget *part = m_area.input().current())
        setCursor(part->cursor());
    else
        unsetCursor();
}

void CanvasView::mousePressEvent(QMouseEvent *event)
{
    if (m_preview) {
        emit previewLeft();
        return;
    }
    if (!m_area.input().dragging() && !m_handleDrag) {
        m_pressView = event->position();
        m_pressSkin = skinPixelAt(m_pressView);
        const std::optional<Qt::Edges> edges = handleAt(m_pressView);
        if (edges && event->button() == Qt::LeftButton) {
            m_handleDrag = HandleDrag{m_selected, *edges, m_selected->geometry()};
            emit resizeStarted(m_selected);
            return;
        }
    }
    if (m_handleDrag)
        return;
    m_area.input().press(pointerEvent(*event));
    showCursorFor(event->position());
}

void CanvasView::mouseMoveEvent(QMouseEvent *event)
{
    emit cursorMoved(skinPixelAt(event->position()));
    if (m_preview)
        return;
    if (m_handleDrag) {
        if (QWidget *object = m_handleDrag->object) {
            const QPointF way = toSkin(event->position() - m_pressView);
            const QSize bounds = object->parentWidget() ? object->parentWidget()->size() : m_area.size();
            emit resizeWanted(object, ResizeHandles::resized(m_handleDrag->start, m_handleDrag->edges,
                                                             QPoint(int(std::lround(way.x())), int(std::lround(way.y()))),
                                                             leastSizeOf(object), bounds));
        }
        return;
    }
    m_area.input().move(pointerEvent(*event));
    showCursorFor(event->position());
}

void CanvasView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_preview)
        return;
    if (m_handleDrag) {
        if (event->button() != Qt::LeftButton)
            return;
        const QPointer<QWidget> object = m_handleDrag->object;
        m_handleDrag.reset();
        if (object)
            emit resizeFinished(object);
        showCursorFor(event->position());
        return;
    }
    m_area.input().release(pointerEvent(*event));
    showCursorFor(event->position());
}

void CanvasView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    if (const int steps = m_wheel.add(event->angleDelta().y()))
        emit wheelZoom(steps, event->position());
    event->accept();
}
