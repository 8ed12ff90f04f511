#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QRegion>

class QWidget;

// The picture of the work area while objects are dragged across it. At the
// press it keeps the dragged objects as they look and the work area as it
// looks without them; each move then puts the first over the second, moved
// by the drag's way, instead of painting the work area again. With objects
// stacked ten deep, painting their frames over one another was most of the
// time a move took. During the drag the objects look as they did where it
// began; their release paints them as they are where they end.
class DragLayer
{
public:
    // `shape`: the skin pixels the dragged objects cover in `picture`.
    DragLayer(const QImage &picture, const QRegion &shape);

    // The work area without the dragged objects, to be painted by the
    // owner where `shape()` lies (the rest is the picture as it was).
    QImage &beneath() { return m_beneath; }
    const QRegion &shape() const { return m_shape; }

    // Puts the objects `offset` skin pixels from where they were into
    // `picture`; returns the pixels that changed.
    QRegion showAt(QPoint offset, QImage &picture);

private:
    QImage m_beneath;
    QImage m_carried; // the picture within the shape's bounds
    QRegion m_shape;
    QPoint m_shown; // the offset last shown
};

// Keeps widgets and their children from painting while it exists, and from
// hiding what lies beneath them: what Qt paints meanwhile is the work area
// without them.
class PaintBlock : public QObject
{
public:
    explicit PaintBlock(const QList<QWidget *> &widgets);
    ~PaintBlock() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QWidget *> m_blocked;
    QList<QWidget *> m_madeSeeThrough;
};
