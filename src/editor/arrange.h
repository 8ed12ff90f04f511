#pragma once

#include <QList>
#include <QRect>

// The Arrange commands as arithmetic on boxes: where each selected object
// goes, in whole pixels, so that the same selection always lands the same way.
namespace Arrange {

enum class Command {
    AlignLeft,
    CentreHorizontally,
    AlignRight,
    AlignTop,
    CentreVertically,
    AlignBottom,
    DistributeHorizontally,
    DistributeVertically,
    SameWidth,
    SameHeight,
    SameSize,
};

// The boxes `boxes` (in document order) take: aligned or sized to
// `reference`, or distributed between the outermost ones with equal gaps
// (the pixels left over go to the first gaps; ties in position keep
// document order). A centre is reference.x + floor((reference.width - width) / 2).
QList<QRect> arranged(Command command, const QList<QRect> &boxes, const QRect &reference);

} // namespace Arrange
