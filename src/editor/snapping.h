#pragma once

#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <Qt>
#include <optional>

// Snapping of a dragged box to the edges and centres of the other objects
// and of the screen, with the guide lines that show what it snapped to.
struct Snap
{
    QPoint offset;       // what to add to the box's position
    QList<QLine> guides; // in the same pixels as the boxes
};

// `moving` (where the cursor puts it) snapped on each axis: its left edge,
// centre or right edge to the nearest left edge, centre or right edge of
// `targets` within `reach` pixels, and the same for top, middle and bottom.
// A box being resized snaps only the `resizing` edges that move.
Snap SnapBox(const QRect &moving, const QList<QRect> &targets, int reach,
             std::optional<Qt::Edges> resizing = std::nullopt);
