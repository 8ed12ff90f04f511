/*
 * Pins down to the pixel what the arrange commands and snapping compute from plain rectangles, and
 * how a selection keeps its key object. The geometry tests run tables of boxes through one call
 * each, so rounding and leftover pixels show as exact numbers and no editor window is needed. The
 * selection test uses bare widgets and checks that order, key and count stay right as objects are
 * toggled or destroyed.
 */
#include "editor/arrange.h"
#include "editor/object_selection.h"
#include "editor/snapping.h"
#include "qt_printers.h"

#include <QWidget>
#include <gtest/gtest.h>

using Arrange::Command;

TEST(ArrangeTest, AlignsAndSizesToTheReferenceInWholePixels)
{
    const QList<QRect> boxes{{10, 20, 30, 40}, {100, 5, 51, 11}};
    // Spans x 50 to 150 and y 60 to 81. A right or bottom alignment subtracts the box's size from
    // the far edge: 150 - 51 = 99 and 81 - 40 = 41.
    const QRect reference(50, 60, 100, 21);
    const struct
    {
        Command command;
        QList<QRect> expected;
    } cases[] = {
        {Command::AlignLeft, {{50, 20, 30, 40}, {50, 5, 51, 11}}},
        {Command::AlignRight, {{120, 20, 30, 40}, {99, 5, 51, 11}}},
        // 50 + floor((100 - 51) / 2) = 74; a box taller than the reference
        // goes above it: 60 + floor((21 - 40) / 2) = 50.
        {Command::CentreHorizontally, {{85, 20, 30, 40}, {74, 5, 51, 11}}},
        {Command::CentreVertically, {{10, 50, 30, 40}, {100, 65, 51, 11}}},
        {Command::AlignTop, {{10, 60, 30, 40}, {100, 60, 51, 11}}},
        {Command::AlignBottom, {{10, 41, 30, 40}, {100, 70, 51, 11}}},
        {Command::SameWidth, {{10, 20, 100, 40}, {100, 5, 100, 11}}},
        {Command::SameHeight, {{10, 20, 30, 21}, {100, 5, 51, 21}}},
        {Command::SameSize, {{10, 20, 100, 21}, {100, 5, 100, 21}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Arrange::arranged(c.command, boxes, reference), c.expected) << int(c.command);
}

TEST(ArrangeTest, DistributesBetweenTheOutermostWithTheLeftoverToTheFirstGaps)
{
    const struct
    {
        const char *what;
        Command command;
        QList<QRect> boxes, expected;
    } cases[] = {
        // 61 pixels of room in three gaps: 21, 20, 20.
        {"leftover pixels", Command::DistributeHorizontally,
         {{0, 0, 10, 5}, {70, 0, 10, 5}, {20, 0, 10, 5}, {91, 0, 10, 5}},
         {{0, 0, 10, 5}, {61, 0, 10, 5}, {31, 0, 10, 5}, {91, 0, 10, 5}}},
        // 80 pixels of room: 27, 27, 26; of the two at 50 the first in the document goes first.
        {"ties keep document order", Command::DistributeVertically,
         {{0, 0, 5, 10}, {0, 50, 5, 10}, {0, 50, 5, 10}, {0, 110, 5, 10}},
         {{0, 0, 5, 10}, {0, 37, 5, 10}, {0, 74, 5, 10}, {0, 110, 5, 10}}},
        {"two objects stay", Command::DistributeHorizontally, {{0, 0, 10, 5}, {90, 0, 10, 5}}, {{0, 0, 10, 5}, {90, 0, 10, 5}}},
    };
    // The reference is left empty because the outermost boxes set the span: in the first row 0 to
    // 101 less four widths of 10 leaves 61 pixels for the gaps.
    for (const auto &c : cases)
        EXPECT_EQ(Arrange::arranged(c.command, c.boxes, {}), c.expected) << c.what;
}

TEST(SnappingTest, TheNearestEdgeOrCentreWithinReachWinsOnEachAxis)
{
    const QList<QRect> targets{{100, 100, 50, 20}, {0, 0, 800, 480}};
    const struct
    {
        const char *what;
        QRect moving;
        QPoint offset;
        // One for each axis that snapped, so a box out of reach has none.
        int guides;
    } cases[] = {
        {"left edge to left edge", {103, 300, 60, 40}, {-3, 0}, 1},
        {"right edge to the other's left edge", {55, 300, 40, 40}, {5, 0}, 1},
        {"centre to centre, both axes", {104, 92, 40, 40}, {1, -2}, 2},
        {"out of reach", {200, 300, 40, 40}, {0, 0}, 0},
        {"the screen's edge", {-4, 300, 40, 40}, {4, 0}, 1},
    };
    for (const auto &c : cases) {
        const Snap snap = SnapBox(c.moving, targets, 6);
        EXPECT_EQ(snap.offset, c.offset) << c.what;
        EXPECT_EQ(snap.guides.size(), c.guides) << c.what;
    }
    // A box being resized snaps only by the edges that move.
    EXPECT_EQ(SnapBox({103, 300, 60, 40}, targets, 6, Qt::RightEdge).offset, QPoint(0, 0));
    // The moving edge is at 103 + 49 = 152, two past the target's 150; in the check above it is at
    // 163, beyond the reach of 6.
    EXPECT_EQ(SnapBox({103, 300, 49, 40}, targets, 6, Qt::RightEdge).offset, QPoint(-2, 0));
    EXPECT_EQ(SnapBox({103, 300, 49, 40}, targets, 6, Qt::LeftEdge).offset, QPoint(-3, 0));
}

TEST(ObjectSelectionTest, TheFirstSelectedIsTheKeyUntilAnotherSelectedOneIsMadeIt)
{
    QWidget a, b, c;
    ObjectSelection selection;
    selection.select(&a);
    selection.toggle(&b);
    selection.toggle(&c);
    EXPECT_EQ(selection.objects(), (QList<QWidget *>{&a, &b, &c}));
    EXPECT_EQ(selection.key(), &a);
    selection.makeKey(&c);
    EXPECT_EQ(selection.key(), &c);
    selection.toggle(&c);
    // Deselecting the key hands the role to the first object still selected.
    EXPECT_EQ(selection.key(), &a);
    {
        // Lives just for this block, so its destruction must take it out of the selection without
        // a call from the test.
        QWidget gone;
        selection.toggle(&gone);
        EXPECT_EQ(selection.count(), 3);
    }
    EXPECT_EQ(selection.count(), 2) << "a destroyed object leaves the selection";
}
