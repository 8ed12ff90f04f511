/*
 * Describes the eight grips around a box and computes the box that dragging one gives. A handle is
 * named by the edges it moves, two for a corner and one for a side; area() places it by them, and
 * resized() moves just those edges. Nothing is stored, so resized() needs the box and the total
 * mouse movement since the drag began, not the last step.
 */
#include "resize_handles.h"

#include <algorithm>

const std::array<ResizeHandles::Handle, 8> &ResizeHandles::all()
{
    // Corners come first, so a search that stops at the first hit prefers them where handles
    // overlap on a small box.
    static const std::array<Handle, 8> handles{{
        {Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
        {Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
        {Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
        {Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
        {Qt::TopEdge, Qt::SizeVerCursor},
        {Qt::RightEdge, Qt::SizeHorCursor},
        {Qt::BottomEdge, Qt::SizeVerCursor},
        {Qt::LeftEdge, Qt::SizeHorCursor},
    }};
    return handles;
}

QRectF ResizeHandles::area(const Handle &handle, const QRectF &box, double side)
{
    const double x = handle.edges & Qt::LeftEdge    ? box.left()
                     : handle.edges & Qt::RightEdge ? box.right()
                                                    : box.center().x();
    const double y = handle.edges & Qt::TopEdge      ? box.top()
                     : handle.edges & Qt::BottomEdge ? box.bottom()
                                                     : box.center().y();
    // Centred on its point: for a box at 0,0 of 100 by 50 and side 8, the right handle is 96,21
    // with size 8 by 8.
    return {x - side / 2, y - side / 2, side, side};
}

QRect ResizeHandles::resized(const QRect &start, Qt::Edges edges, QPoint delta, int minimum, QSize bounds)
{
    // Left and top edges in, right and bottom edges out: one past the box.
    int left = start.left();
    int top = start.top();
    // With left 10 and width 40 this is 50, where QRect::right() would give 49.
    int right = start.left() + start.width();
    int bottom = start.top() + start.height();
    const int least = minimum + 1;
    // An edge moves freely away from the box; towards it, only as far as
    // keeps the box more than `minimum` across (a box already smaller keeps
    // its size).
    const auto nearEdge = [least](int edge, int moved, int far, int bound) {
        // With left 10, right 50 and minimum 4 the limit is 45, so a drag of +60 stops at width 5.
        // From left 48 the limit is 48.
        const int limit = std::max(far - least, std::min(edge, far));
        // std::clamp needs its low end no higher than its high end; the min() ensures that when
        // the bound lies past the limit.
        return std::clamp(moved, std::min(bound, limit), limit);
    };
    const auto farEdge = [least](int edge, int moved, int near, int bound) {
        // The mirror image: left 10, right 50 and minimum 4 give 15, the least value for the right
        // edge.
        const int limit = std::min(near + least, std::max(edge, near));
        return std::clamp(moved, limit, std::max(bound, limit));
    };
    if (edges & Qt::LeftEdge)
        left = nearEdge(left, left + delta.x(), right, 0);
    if (edges & Qt::RightEdge)
        right = farEdge(right, right + delta.x(), left, bounds.width());
    if (edges & Qt::TopEdge)
        top = nearEdge(top, top + delta.y(), bottom, 0);
    if (edges & Qt::BottomEdge)
        bottom = farEdge(bottom, bottom + delta.y(), top, bounds.height());
    // The edges are one past the box, so plain differences give the size.
    return {left, top, right - left, bottom - top};
}
