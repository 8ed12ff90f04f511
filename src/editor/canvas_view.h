#pragma once

#include "editor/drag_layer.h"
#include "editor/zoom_levels.h"
#include "objects/pointer_input.h"

#include <QImage>
#include <QLine>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <optional>
#include <span>

class ObjectSelection;
class TWorkArea;

// The work area as the user sees it. The work area itself is never on the
// screen: it paints into a picture one pixel per skin pixel, and this view
// shows that picture at a zoom level, each skin pixel a whole block of
// device pixels (smoothly reduced below 100 %), so a magnified screen is the
// 1:1 screen magnified. Mouse actions are turned into skin pixels for the
// work area's input. The view moves the selected objects itself when one of
// them is dragged (all of them, snapped to the others with guide lines),
// draws a rubber band from the background, and draws the outlines, handles
// and guides over the picture one device pixel wide, never magnified.
class CanvasView : public QWidget
{
    Q_OBJECT

public:
    explicit CanvasView(TWorkArea &area, QWidget *parent = nullptr);
    ~CanvasView() override;

    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    // View pixels to skin pixels and back.
    QPointF toSkin(QPointF view) const { return view / m_scale; }
    QPointF toView(QPointF skin) const { return skin * m_scale; }

    // The selection whose outlines are drawn (the key object's solid, the
    // others' dashed) and whose objects a drag moves together; handles are
    // drawn when one object is selected and `resizable` says it takes them.
    void setSelection(ObjectSelection *selection);
    void selectionChanged(bool resizable);
    // Snapping to other objects while dragging (Alt holds it off for a drag).
    void setSnapping(bool on);
    void setOutlineEnabled(bool enabled);
    // The screen as the device shows it: nothing of the editor drawn over it.
    void setPreview(bool on);
    bool preview() const { return m_preview; }

    // The work area as last painted, one pixel per skin pixel.
    const QImage &picture() const { return m_picture; }
    // Paints now what the work area has changed, rather than from the event loop.
    void refresh();
    // The same, and shows it on the display now.
    void showNow();
    // Escape while the mouse is held: what the press found goes back where
    // it was, and the rest of the gesture, up to the release, does nothing.
    // False when no gesture is under way.
    bool cancelGesture();

signals:
    void cursorMoved(QPoint skin);
    // A handle drag starts on `object`, asks for `box` (in its parent's
    // pixels) at every move, and ends.
    void resizeStarted(QWidget *object);
    void resizeWanted(QWidget *object, const QRect &box);
    void resizeFinished(QWidget *object);
    // A click while previewing.
    void previewLeft();
    // A drag of selected objects starts on `grabbed` (which takes the press
    // as always) and moves `others` with it; it ends with the release.
    void objectDragStarted(const QList<QWidget *> &others);
    void objectDragFinished(const QList<QWidget *> &others);
    // A rubber band was drawn around `skin` (Ctrl held: `adding`).
    void bandDrawn(const QRect &skin, bool adding);
    // Ctrl+wheel: `steps` zoom steps (positive: in) about the view point `at`.
    void wheelZoom(int steps, QPointF at);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    struct HandleDrag
    {
        QPointer<QWidget> object;
        Qt::Edges edges;
        QRect start;
    };
    struct MovedObject
    {
        QPointer<QWidget> object;
        QPoint start; // in its parent's pixels
    };
    struct ObjectDrag
    {
        QPointer<QWidget> grabbed;
        QList<MovedObject> moved; // the grabbed one first
    };
    struct Place
    {
        QPointer<QWidget> widget;
        QRect geometry;
    };

    void startObjectDrag(QWidget *grabbed);
    void startDragLayer();
    bool dragLayerHolds() const;
    void endDragLayer();
    void resizeByHandle(QWidget *object, QPoint way, Qt::KeyboardModifiers modifiers);
    QList<QRect> snapTargets() const;
    void updateGuides();
    void clearGuides();
    int snapReach() const;
    void dragObjects(QPoint way, Qt::KeyboardModifiers modifiers);
    QList<QWidget *> othersInDrag() const;
    void rememberPlaces(const QList<QWidget *> &objects);
    QRect areaBox(const QWidget *object) const;
    // The device pixels just round the object, where its outline goes.
    QRect outlineFrame(const QWidget *object) const;
    void paintKeyOutline(QPainter &painter, const QWidget *object, bool handles);

    void noteDirty(QWidget *widget, const QRegion &region);
    static QRegion united(std::span<const QRect> rects);
    void keepDirtyOutside(const QRegion &rendered);
    void noteMoved(QWidget *widget, QEvent *event);
    void areaResized();
    void updateSkinRect(const QRect &skin);
    QRect viewRect(const QRect &skin) const;
    QRectF deviceBox(const QWidget *object) const;
    const QImage &reducedPicture();
    void paintPicture(QPainter &painter, const QRect &exposed);
    void paintSelection(QPainter &painter, const QRect &exposed);
    std::optional<Qt::Edges> handleAt(QPointF view) const;
    PointerEvent pointerEvent(const QMouseEvent &event) const;
    QPoint skinPixelAt(QPointF view) const;
    void showCursorFor(QPointF view);

    TWorkArea &m_area;
    QImage m_picture;
    QImage m_reduced;
    bool m_reducedStale = true;
    QList<QRect> m_dirty; // what the work area changed since the last refresh
    bool m_refreshQueued = false;
    bool m_rendering = false; // the view renders the work area into its picture
    bool m_inSync = false;    // Qt paints the work area for a screen nobody sees
    int m_zoom = ZoomLevels::kActualSize;
    double m_scale = 1.0;
    ObjectSelection *m_selection = nullptr;
    bool m_resizable = false;
    bool m_snapping = true;
    QList<QRect> m_snapTargets;            // what stays, at the press of a drag or resize
    QList<QLine> m_guides;                 // in skin pixels, while a snapped drag lasts
    std::optional<QRectF> m_band;          // in view pixels, while a rubber band is drawn
    std::optional<ObjectDrag> m_objectDrag;
    std::optional<DragLayer> m_dragLayer; // while an object drag lasts
    QPoint m_dragOffset;                   // the way the dragged objects have gone
    bool m_outlineEnabled = true;
    bool m_preview = false;
    QRect m_drawnSelection; // skin pixels the last drawn outlines covered
    QPointF m_pressView;
    QPoint m_pressSkin;
    std::optional<HandleDrag> m_handleDrag;
    QList<Place> m_pressPlaces; // of the objects a gesture may change, and their pictures
    bool m_cancelled = false;   // Escape ended the gesture before its release
    WheelZoomSteps m_wheel;
};
