#include "canvas_view.h"

#include "editor/object_edits.h"
#include "editor/object_selection.h"
#include "editor/resize_handles.h"
#include "editor/snapping.h"
#include "objects/tcs_icon.h"
#include "objects/work_area.h"

#include <QApplication>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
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

void CanvasView::setSelection(ObjectSelection *selection)
{
    m_selection = selection;
}

void CanvasView::selectionChanged(bool resizable)
{
    m_resizable = resizable;
    updateSkinRect(m_drawnSelection);
    m_drawnSelection = m_selection ? m_selection->bounds(&m_area) : QRect();
    updateSkinRect(m_drawnSelection);
}

void CanvasView::setSnapping(bool on)
{
    m_snapping = on;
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
    if (m_dragLayer) {
        // The layer shows the moves, and its end paints the whole work area.
        noteDirty(&m_area, {});
        return;
    }
    QRegion places = widget->geometry();
    if (event->type() == QEvent::Move)
        places += QRect(static_cast<QMoveEvent *>(event)->oldPos(), widget->size());
    else if (event->type() == QEvent::Resize)
        places += QRect(widget->pos(), static_cast<QResizeEvent *>(event)->oldSize());
    noteDirty(parent, places);
}

void CanvasView::noteDirty(QWidget *widget, const QRegion &region)
{
    const QPoint offset = widget == &m_area ? QPoint() : widget->mapTo(&m_area, QPoint());
    for (const QRect &rect : region)
        m_dirty.append(rect.translated(offset));
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(this, &CanvasView::refresh, Qt::QueuedConnection);
}

QRegion CanvasView::united(std::span<const QRect> rects)
{
    // Halves first: adding a rectangle at a time to one region costs as much
    // as the region has rectangles, which a drag of a hundred objects makes many.
    if (rects.size() <= 4) {
        QRegion region;
        for (const QRect &rect : rects)
            region += rect;
        return region;
    }
    const size_t half = rects.size() / 2;
    return united(rects.first(half)) + united(rects.subspan(half));
}

void CanvasView::areaResized()
{
    if (m_picture.size() == m_area.size())
        return;
    endDragLayer();
    m_picture = QImage(m_area.size(), QImage::Format_RGB32);
    m_picture.fill(m_area.palette().color(QPalette::Window));
    noteDirty(&m_area, QRect(QPoint(), m_area.size()));
    setZoom(m_zoom);
}

void CanvasView::refresh()
{
    m_refreshQueued = false;
    if (dragLayerHolds()) {
        // What changed is the dragged objects' moves; anything else the
        // work area changes meanwhile is painted at the release.
        m_dirty.clear();
        const QRegion changed = m_dragLayer->showAt(m_dragOffset, m_picture);
        if (!changed.isEmpty()) {
            m_reducedStale = true;
            updateSkinRect(changed.boundingRect());
        }
        selectionChanged(m_resizable);
        return;
    }
    endDragLayer();
    const QRegion dirty = united(m_dirty) & QRect(QPoint(), m_picture.size());
    m_dirty.clear();
    if (!dirty.isEmpty()) {
        m_rendering = true;
        m_area.render(&m_picture, dirty.boundingRect().topLeft(), dirty,
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
        m_rendering = false;
        keepDirtyOutside(dirty);
        m_reducedStale = true;
        updateSkinRect(dirty.boundingRect());
    }
    // The outlines follow their objects as they move or resize.
    selectionChanged(m_resizable);
}

void CanvasView::keepDirtyOutside(const QRegion &rendered)
{
    // A render first sends the moves and resizes that Qt held back for
    // hidden objects; what they mark inside the rendered region is painted
    // already, and painting it again would show nothing new.
    if (m_dirty.isEmpty())
        return;
    const QRegion left = united(m_dirty) - rendered;
    m_dirty = QList<QRect>(left.begin(), left.end());
}

void CanvasView::showNow()
{
    // Every object shown asks for a repaint of its own, posted: they are
    // taken into this one rather than painting the screen a second time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(&m_area, QEvent::UpdateRequest);
    refresh();
    repaint();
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
        paintSelection(painter, event->rect());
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
    if (deviceScale <= 1 && ratio == 1) {
        // Straight from the picture, without a copy of what may be a whole
        // 1920 x 1080 screen at every switch.
        painter.drawImage(device.topLeft(), deviceScale < 1 ? reducedPicture() : m_picture, device);
        return;
    }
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

QRect CanvasView::areaBox(const QWidget *object) const
{
    return {object->mapTo(&m_area, QPoint()), object->size()};
}

QRectF CanvasView::deviceBox(const QWidget *object) const
{
    // The first and one past the last device pixel that show the object's
    // skin pixels.
    const double deviceScale = m_scale * devicePixelRatioF();
    const QRect box = areaBox(object);
    const auto edge = [deviceScale](int skin) { return std::ceil(skin * deviceScale); };
    return QRectF(QPointF(edge(box.left()), edge(box.top())),
                  QPointF(edge(box.left() + box.width()), edge(box.top() + box.height())));
}

namespace {

// One device pixel wide whatever the painter's scale. A cosmetic pen also
// takes the raster engine's quick way for lines, which matters with a
// hundred dashed outlines redrawn at every move of a drag.
QPen devicePixelPen(const QColor &color, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(color, 1, style);
    pen.setCosmetic(true);
    return pen;
}

const QColor kOutlineColor(0, 200, 255);

// The outlines of the selected objects that are not the key: dashes of four
// device pixels with two black ones between, each side starting with a
// dash. A drag of a hundred objects draws them all at every move, and the
// raster engine dashes a pen slowly: each side is copied from a dashed line
// drawn once.
class DashedFrames
{
public:
    explicit DashedFrames(QPainter &painter)
        : m_painter(painter)
    {
    }

    void paint(const QRect &frame)
    {
        // As a one-pixel pen draws the frame: one pixel wider and higher.
        const int right = frame.left() + frame.width();
        const int bottom = frame.top() + frame.height();
        paintSide(frame.topLeft(), true, frame.width() + 1);
        paintSide({frame.left(), bottom}, true, frame.width() + 1);
        paintSide(frame.topLeft(), false, frame.height() + 1);
        paintSide({right, frame.top()}, false, frame.height() + 1);
    }

private:
    static constexpr int kDash = 4;
    static constexpr int kPeriod = kDash + 2;
    static constexpr int kLineLength = kPeriod * 512;

    static QImage dashedLine(bool across)
    {
        QImage line(across ? QSize(kLineLength, 1) : QSize(1, kLineLength), QImage::Format_RGB32);
        for (int at = 0; at < kLineLength; ++at)
            line.setPixelColor(across ? QPoint(at, 0) : QPoint(0, at), at % kPeriod < kDash ? kOutlineColor : Qt::black);
        return line;
    }

    void paintSide(QPoint from, bool across, int length)
    {
        static const QImage kAcross = dashedLine(true);
        static const QImage kDown = dashedLine(false);
        // A side longer than the line takes it again from a whole period on.
        for (int at = 0; at < length; at += kLineLength) {
            const int piece = std::min(kLineLength, length - at);
            if (across)
                m_painter.drawImage(from + QPoint(at, 0), kAcross, QRect(0, 0, piece, 1));
            else
                m_painter.drawImage(from + QPoint(0, at), kDown, QRect(0, 0, 1, piece));
        }
    }

    QPainter &m_painter;
};

} // namespace

void CanvasView::paintSelection(QPainter &painter, const QRect &exposed)
{
    const double ratio = devicePixelRatioF();
    painter.save();
    painter.scale(1 / ratio, 1 / ratio); // device pixels from here on
    if (m_selection && m_outlineEnabled) {
        const QList<QWidget *> objects = m_selection->objects();
        // Outlines and handles reach this far past the object's own pixels.
        const double reach = std::round(kHandleSide * ratio) + 2;
        const QRectF exposedDevice(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio);
        const auto seen = [&](const QWidget *object) {
            return object->isVisible() && exposedDevice.intersects(deviceBox(object).adjusted(-reach, -reach, reach, reach));
        };
        DashedFrames others(painter);
        for (QWidget *object : objects.mid(1)) {
            if (seen(object))
                others.paint(outlineFrame(object));
        }
        if (!objects.isEmpty() && seen(objects.first()))
            paintKeyOutline(painter, objects.first(), objects.size() == 1 && m_resizable);
    }
    const double deviceScale = m_scale * ratio;
    painter.setPen(devicePixelPen(QColor(255, 0, 200)));
    for (const QLine &guide : m_guides)
        painter.drawLine(QLineF(QPointF(guide.p1()) * deviceScale, QPointF(guide.p2()) * deviceScale).toLine());
    if (m_band) {
        painter.setPen(devicePixelPen(kOutlineColor, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(m_band->topLeft() * ratio, m_band->size() * ratio).toRect());
    }
    painter.restore();
}

QRect CanvasView::outlineFrame(const QWidget *object) const
{
    const QRectF box = deviceBox(object);
    return QRectF(box.left() - 1, box.top() - 1, box.width() + 1, box.height() + 1).toRect();
}

void CanvasView::paintKeyOutline(QPainter &painter, const QWidget *object, bool handles)
{
    const QRect frame = outlineFrame(object);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(devicePixelPen(kOutlineColor));
    painter.drawRect(frame);
    if (!handles)
        return;
    const double side = std::round(kHandleSide * devicePixelRatioF());
    painter.setPen(devicePixelPen(Qt::black));
    painter.setBrush(Qt::white);
    for (const ResizeHandles::Handle &handle : ResizeHandles::all())
        painter.drawRect(ResizeHandles::area(handle, QRectF(frame), side).toRect());
}

std::optional<Qt::Edges> CanvasView::handleAt(QPointF view) const
{
    QWidget *object = m_selection ? m_selection->key() : nullptr;
    if (!object || m_selection->count() != 1 || !m_resizable || !m_outlineEnabled || m_preview || !object->isVisible())
        return std::nullopt;
    const double ratio = devicePixelRatioF();
    const QRectF box = deviceBox(object);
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
    const bool first = !m_area.input().dragging() && !m_handleDrag && !m_objectDrag && !m_band;
    if (first) {
        m_cancelled = false;
        m_pressView = event->position();
        m_pressSkin = skinPixelAt(m_pressView);
        const std::optional<Qt::Edges> edges = handleAt(m_pressView);
        if (edges && event->button() == Qt::LeftButton) {
            QWidget *object = m_selection->key();
            rememberPlaces({object});
            m_handleDrag = HandleDrag{object, *edges, object->geometry()};
            m_snapTargets = snapTargets();
            emit resizeStarted(object);
            return;
        }
    }
    if (m_handleDrag || m_objectDrag || m_band)
        return;
    // The object takes the press as always: it is selected and remembers
    // what it holds, so that its release writes what the drag changed.
    m_area.input().press(pointerEvent(*event));
    showCursorFor(event->position());
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    QWidget *part = m_area.input().current();
    QWidget *object = ObjectSelection::objectOf(part, &m_area);
    if (first)
        rememberPlaces(m_selection ? m_selection->objects() << object : QList<QWidget *>{object});
    if (!first || event->button() != Qt::LeftButton || (modifiers & Qt::ShiftModifier))
        return;
    if (!object) {
        m_band = QRectF(m_pressView, m_pressView);
        return;
    }
    // A drag of an icon inside its button moves only the icon.
    const bool movesWhole = part == object || !qobject_cast<TCSIcon *>(part);
    if (movesWhole && !(modifiers & Qt::ControlModifier) && m_selection && m_selection->contains(object))
        startObjectDrag(object);
}

void CanvasView::mouseMoveEvent(QMouseEvent *event)
{
    emit cursorMoved(skinPixelAt(event->position()));
    if (m_preview || m_cancelled)
        return;
    const QPointF wayInSkin = toSkin(event->position() - m_pressView);
    const QPoint way(int(std::lround(wayInSkin.x())), int(std::lround(wayInSkin.y())));
    if (m_handleDrag) {
        if (QWidget *object = m_handleDrag->object)
            resizeByHandle(object, way, event->modifiers());
        return;
    }
    if (m_objectDrag) {
        dragObjects(way, event->modifiers());
        return;
    }
    if (m_band) {
        update(m_band->toAlignedRect().adjusted(-2, -2, 2, 2));
        m_band = QRectF(m_pressView, event->position()).normalized();
        update(m_band->toAlignedRect().adjusted(-2, -2, 2, 2));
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
        clearGuides();
        if (object)
            emit resizeFinished(object);
        showCursorFor(event->position());
        return;
    }
    if (m_band) {
        if (event->button() != Qt::LeftButton)
            return;
        update(m_band->toAlignedRect().adjusted(-2, -2, 2, 2));
        const QRectF band = *m_band;
        m_band.reset();
        m_area.input().release(pointerEvent(*event));
        emit bandDrawn(QRectF(toSkin(band.topLeft()), toSkin(band.bottomRight())).toAlignedRect(),
                       event->modifiers() & Qt::ControlModifier);
        return;
    }
    const QList<QWidget *> others = m_objectDrag ? othersInDrag() : QList<QWidget *>();
    const bool endsObjectDrag = m_objectDrag && event->button() == Qt::LeftButton;
    if (endsObjectDrag) {
        m_objectDrag.reset();
        clearGuides();
    }
    m_area.input().release(pointerEvent(*event));
    if (endsObjectDrag) {
        endDragLayer();
        emit objectDragFinished(others);
    }
    showCursorFor(event->position());
}

void CanvasView::rememberPlaces(const QList<QWidget *> &objects)
{
    m_pressPlaces.clear();
    for (QWidget *object : objects) {
        if (!object)
            continue;
        m_pressPlaces.append({object, object->geometry()});
        // A button's picture may be dragged on its own.
        for (QWidget *picture : object->findChildren<TCSIcon *>(Qt::FindDirectChildrenOnly))
            m_pressPlaces.append({picture, picture->geometry()});
    }
}

bool CanvasView::cancelGesture()
{
    if (!m_handleDrag && !m_objectDrag && !m_band && !m_area.input().dragging())
        return false;
    if (m_cancelled)
        return true;
    m_cancelled = true;
    // Back where the press found them, the objects' releases find nothing
    // changed and write nothing.
    for (const Place &place : std::as_const(m_pressPlaces)) {
        if (place.widget)
            place.widget->setGeometry(place.geometry);
    }
    clearGuides();
    endDragLayer();
    if (m_band) {
        update(m_band->toAlignedRect().adjusted(-2, -2, 2, 2));
        m_band.reset();
    }
    return true;
}

void CanvasView::startObjectDrag(QWidget *grabbed)
{
    ObjectDrag drag{grabbed, {{grabbed, grabbed->pos()}}};
    for (QWidget *object : m_selection->objects()) {
        if (object != grabbed)
            drag.moved.append({object, object->pos()});
    }
    m_objectDrag = drag;
    m_snapTargets = snapTargets();
    startDragLayer();
    emit objectDragStarted(othersInDrag());
}

void CanvasView::startDragLayer()
{
    // The picture as the press left it, with whatever Qt has still to paint.
    QCoreApplication::sendPostedEvents(&m_area, QEvent::UpdateRequest);
    refresh();
    QList<QWidget *> shown;
    QList<QRect> seen;
    for (const MovedObject &moved : std::as_const(m_objectDrag->moved)) {
        QWidget *object = moved.object;
        if (!object || !object->isVisible())
            continue;
        shown.append(object);
        // What its parent lets be seen of it.
        const QWidget *parent = object->parentWidget();
        seen.append(areaBox(object) & QRect(parent->mapTo(&m_area, QPoint()), parent->size()));
    }
    m_dragLayer.emplace(m_picture, united(seen) & m_picture.rect());
    m_dragOffset = {};
    {
        const PaintBlock leftOut(shown);
        m_rendering = true;
        m_area.render(&m_dragLayer->beneath(), m_dragLayer->shape().boundingRect().topLeft(), m_dragLayer->shape(),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
        m_rendering = false;
    }
    // Qt need not work out at every move what each one uncovers and paint
    // it for nobody.
    m_area.setUpdatesEnabled(false);
}

bool CanvasView::dragLayerHolds() const
{
    // A screen built afresh under the drag takes its objects away.
    if (!m_dragLayer || !m_objectDrag)
        return false;
    return std::all_of(m_objectDrag->moved.begin(), m_objectDrag->moved.end(),
                       [](const MovedObject &moved) { return !moved.object.isNull(); });
}

void CanvasView::endDragLayer()
{
    if (!m_dragLayer)
        return;
    m_dragLayer.reset();
    // The whole work area is painted again: what the objects uncovered
    // and anything else that changed meanwhile.
    m_area.setUpdatesEnabled(true);
}

QList<QWidget *> CanvasView::othersInDrag() const
{
    QList<QWidget *> others;
    for (const MovedObject &moved : m_objectDrag->moved.mid(1)) {
        if (moved.object)
            others.append(moved.object);
    }
    return others;
}

void CanvasView::updateGuides()
{
    for (const QLine &guide : m_guides)
        updateSkinRect(QRect(guide.p1(), guide.p2()).normalized().adjusted(-1, -1, 1, 1));
}

void CanvasView::clearGuides()
{
    updateGuides();
    m_guides.clear();
}

QList<QRect> CanvasView::snapTargets() const
{
    QList<QRect> targets{m_area.Image->geometry().isEmpty() ? m_area.rect() : m_area.Image->geometry()};
    for (QWidget *object : m_area.objects()) {
        if (object->isVisible() && !m_selection->contains(object))
            targets.append(areaBox(object));
    }
    return targets;
}

int CanvasView::snapReach() const
{
    // 6 screen pixels: fewer skin pixels the closer the zoom.
    return int(6 / m_scale);
}

void CanvasView::resizeByHandle(QWidget *object, QPoint way, Qt::KeyboardModifiers modifiers)
{
    const QSize bounds = object->parentWidget() ? object->parentWidget()->size() : m_area.size();
    const auto resized = [&](QPoint by) {
        return ResizeHandles::resized(m_handleDrag->start, m_handleDrag->edges, by, ObjectEdits::smallestSize(object) - 1,
                                      bounds);
    };
    clearGuides();
    if (m_snapping && !(modifiers & Qt::AltModifier)) {
        // The moving edges meet those of the other objects and the screen.
        const QRect box = resized(way);
        const QRect inArea(object->parentWidget()->mapTo(&m_area, box.topLeft()), box.size());
        const Snap snap = SnapBox(inArea, m_snapTargets, snapReach(), m_handleDrag->edges);
        way += snap.offset;
        m_guides = snap.guides;
        updateGuides();
    }
    emit resizeWanted(object, resized(way));
}

void CanvasView::dragObjects(QPoint way, Qt::KeyboardModifiers modifiers)
{
    const QList<MovedObject> &moved = m_objectDrag->moved;
    QWidget *grabbed = m_objectDrag->grabbed;
    if (!grabbed)
        return;
    clearGuides();
    if (m_snapping && !(modifiers & Qt::AltModifier)) {
        // The grabbed object's edges and centre meet those of the objects
        // that stay and of the screen.
        const QRect start(grabbed->parentWidget()->mapTo(&m_area, moved.first().start), grabbed->size());
        const Snap snap = SnapBox(start.translated(way), m_snapTargets, snapReach());
        way += snap.offset;
        m_guides = snap.guides;
    }
    // The selection is kept inside the screen as one: the way is cut to what
    // every object can go.
    QPoint least(INT_MIN / 2, INT_MIN / 2);
    QPoint most(INT_MAX / 2, INT_MAX / 2);
    for (const MovedObject &object : moved) {
        if (!object.object)
            continue;
        const QSize bounds = object.object->parentWidget()->size();
        least = QPoint(std::max(least.x(), -object.start.x()), std::max(least.y(), -object.start.y()));
        most = QPoint(std::min(most.x(), bounds.width() - object.object->width() - object.start.x()),
                      std::min(most.y(), bounds.height() - object.object->height() - object.start.y()));
    }
    way = QPoint(least.x() > most.x() ? 0 : std::clamp(way.x(), least.x(), most.x()),
                 least.y() > most.y() ? 0 : std::clamp(way.y(), least.y(), most.y()));
    for (const MovedObject &object : moved) {
        if (object.object)
            object.object->move(object.start + way);
    }
    m_dragOffset = way;
    updateGuides();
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
