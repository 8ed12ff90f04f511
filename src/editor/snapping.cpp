#include "snapping.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace {

// The three lines of a box on one axis: start, centre and end (one past).
std::array<int, 3> linesOf(int start, int length)
{
    return {start, start + length / 2, start + length};
}

struct Match
{
    int distance;
    int line;       // where the moving box's line lands
    QRect target;
};

std::optional<Match> nearest(const QRect &moving, const QList<QRect> &targets, int reach, bool horizontal,
                             std::optional<Qt::Edges> resizing)
{
    const auto lines = [horizontal](const QRect &box) {
        return horizontal ? linesOf(box.x(), box.width()) : linesOf(box.y(), box.height());
    };
    // A moved box snaps by any of its lines; a resized one by its moving edges.
    QList<int> own;
    const std::array<int, 3> ownLines = lines(moving);
    const Qt::Edges startEdge = horizontal ? Qt::LeftEdge : Qt::TopEdge;
    const Qt::Edges endEdge = horizontal ? Qt::RightEdge : Qt::BottomEdge;
    if (!resizing || (*resizing & startEdge))
        own.append(ownLines[0]);
    if (!resizing)
        own.append(ownLines[1]);
    if (!resizing || (*resizing & endEdge))
        own.append(ownLines[2]);
    std::optional<Match> best;
    for (const QRect &target : targets) {
        for (int line : own) {
            for (int other : lines(target)) {
                const int distance = other - line;
                if (std::abs(distance) <= reach && (!best || std::abs(distance) < std::abs(best->distance)))
                    best = Match{distance, other, target};
            }
        }
    }
    return best;
}

} // namespace

Snap SnapBox(const QRect &moving, const QList<QRect> &targets, int reach, std::optional<Qt::Edges> resizing)
{
    Snap snap;
    const std::optional<Match> x = nearest(moving, targets, reach, true, resizing);
    const std::optional<Match> y = nearest(moving, targets, reach, false, resizing);
    snap.offset = QPoint(x ? x->distance : 0, y ? y->distance : 0);
    const QRect snapped = moving.translated(snap.offset);
    // A guide runs across both boxes it lines up.
    if (x) {
        const QRect both = snapped | x->target;
        snap.guides.append(QLine(x->line, both.top(), x->line, both.bottom() + 1));
    }
    if (y) {
        const QRect both = snapped | y->target;
        snap.guides.append(QLine(both.left(), y->line, both.right() + 1, y->line));
    }
    return snap;
}
