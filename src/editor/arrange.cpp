/*
 * Computes new boxes without touching any object. The distribute commands go to distributed(),
 * which needs the whole list at once; the others change each box on its own against the reference.
 * Either way the result has the order and count of the input, so boxes can be matched by index.
 * Halves and gaps round down through floorDiv(), so overlapping or oversized boxes follow the same
 * rule as the rest.
 */
#include "arrange.h"

#include <algorithm>
#include <numeric>

namespace {

// Floor division, also for a negative room (overlapping objects).
int floorDiv(int a, int b)
{
    // C++ division rounds toward zero, so an inexact negative quotient is lowered by one: -5 / 2
    // gives -2, and this returns -3.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// One axis of a box: its start and length.
struct Span
{
    int start;
    int length;
};

QList<QRect> distributed(const QList<QRect> &boxes, bool horizontal)
{
    const auto spanOf = [horizontal](const QRect &box) {
        return horizontal ? Span{box.x(), box.width()} : Span{box.y(), box.height()};
    };
    const qsizetype n = boxes.size();
    // The first and last box by start stay put, so fewer than three leave nothing to move.
    if (n < 3)
        return boxes;
    // Sorting indices instead of boxes lets the result keep the caller's order.
    QList<qsizetype> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return spanOf(boxes[a]).start < spanOf(boxes[b]).start; });
    const Span first = spanOf(boxes[order.front()]);
    const Span last = spanOf(boxes[order.back()]);
    int lengths = 0;
    for (const QRect &box : boxes)
        lengths += spanOf(box).length;
    const int gaps = int(n - 1);
    const int room = last.start + last.length - first.start - lengths;
    const int gap = floorDiv(room, gaps);
    // Never negative, because the gap is rounded down: a room of -5 over 2 gaps gives gap -3 and
    // leftover 1, so the gaps become -2 and -3.
    const int leftover = room - gap * gaps;
    QList<QRect> result = boxes;
    int next = first.start + first.length;
    for (int i = 1; i < gaps; ++i) {
        const qsizetype index = order[i];
        const int start = next + gap + (i - 1 < leftover ? 1 : 0);
        result[index].moveTo(horizontal ? QPoint(start, boxes[index].y()) : QPoint(boxes[index].x(), start));
        next = start + spanOf(boxes[index]).length;
    }
    return result;
}

} // namespace

QList<QRect> Arrange::arranged(Command command, const QList<QRect> &boxes, const QRect &reference)
{
    if (command == Command::DistributeHorizontally || command == Command::DistributeVertically)
        return distributed(boxes, command == Command::DistributeHorizontally);
    QList<QRect> result;
    for (QRect box : boxes) {
        switch (command) {
        case Command::AlignLeft:
            box.moveLeft(reference.left());
            break;
        case Command::CentreHorizontally:
            box.moveLeft(reference.x() + floorDiv(reference.width() - box.width(), 2));
            break;
        case Command::AlignRight:
            // QRect::right() is x + width - 1, so the edge is computed from the width.
            box.moveLeft(reference.x() + reference.width() - box.width());
            break;
        case Command::AlignTop:
            box.moveTop(reference.top());
            break;
        case Command::CentreVertically:
            box.moveTop(reference.y() + floorDiv(reference.height() - box.height(), 2));
            break;
        case Command::AlignBottom:
            box.moveTop(reference.y() + reference.height() - box.height());
            break;
        case Command::SameWidth:
            box.setWidth(reference.width());
            break;
        case Command::SameHeight:
            box.setHeight(reference.height());
            break;
        case Command::SameSize:
            box.setSize(reference.size());
            break;
        default:
            break;
        }
        result.append(box);
    }
    return result;
}
