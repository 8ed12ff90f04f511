#pragma once

#include <QRect>
#include <QRectF>
#include <Qt>
#include <array>

// The eight handles around a selected object: which edges each one moves,
// where it is drawn and what a drag on it makes of the object's box.
namespace ResizeHandles {

// The edges a handle moves: a corner two, a side one.
struct Handle
{
    Qt::Edges edges;
    Qt::CursorShape cursor;
};

// The handles, corners first, clockwise from the top left.
const std::array<Handle, 8> &all();

// Where `handle` is drawn around `box` (both in view pixels): a square of
// `side` pixels centred on the corner or on the middle of the side.
QRectF area(const Handle &handle, const QRectF &box, double side);

// `start` (in its parent's pixels) with `edges` moved by `delta`: an edge
// stops where the box would become `minimum` pixels or less across, or
// would leave `bounds` (the parent's size); the opposite edges stay put.
QRect resized(const QRect &start, Qt::Edges edges, QPoint delta, int minimum, QSize bounds);

} // namespace ResizeHandles
