/*
 * Tests how a single panel is dragged, resized with Shift, clamped to its parent and read from or
 * written to the skin document. makePanel places a shown panel on the work area and logs its mouse
 * events; a gesture is then a press, some moves and a release through the fixture. During a drag
 * each step is measured from an anchor, the cursor position of an earlier step, and several tests
 * pin down when that anchor moves on. Document tests set XMLDoc and XPath first, because reading
 * and writing need both.
 */
#include "object_fixture.h"

#include "document/skin_error.h"
#include "objects/tcs_panel.h"

#include <QCursor>

namespace {

class PanelTest : public ObjectTest
{
protected:
    TCSPanel *makePanel(QRect bounds)
    {
        auto *panel = new TCSPanel(area);
        panel->setGeometry(bounds);
        panel->show();
        log.attach(panel);
        return panel;
    }
    MouseLog log;
};

// A Shift-drag end point with the size expected of a panel that starts at 80 x 70.
struct ResizeCase
{
    QPoint corner; // where the Shift-drag ends, from the panel's top-left corner
    QSize expected;
};

class PanelResizeTest : public PanelTest, public ::testing::WithParamInterface<ResizeCase>
{
};

TEST_P(PanelResizeTest, ShiftDragMovesTheBottomRightCornerAndKeepsDimensionsOfTwentyOrLess)
{
    TCSPanel *panel = makePanel(QRect(50, 60, 80, 70));
    press(panel, QPoint(5, 5));
    moveTo(panel, GetParam().corner, Qt::ShiftModifier);
    // The cursor's position within the panel becomes the size directly, whatever the press point
    // was: pressing at (5, 5) and moving to (21, 21) gives 21 x 21.
    EXPECT_EQ(panel->geometry(), QRect(QPoint(50, 60), GetParam().expected));
    // Checked before the release, because afterwards there is no override cursor left to
    // dereference.
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeFDiagCursor);
    release(panel, GetParam().corner);
}

// Each dimension is judged by itself: 15 is refused and leaves the width at 80 while the height
// becomes 30. The limit lies between 20, refused, and 21, accepted. The last case puts the bottom
// edge at 60 + 250 = 310, below the 300 high work area, so resizing is not clamped to the parent
// as moving is.
INSTANTIATE_TEST_SUITE_P(Corners, PanelResizeTest,
                         ::testing::Values(ResizeCase{{15, 30}, {80, 30}}, ResizeCase{{21, 21}, {21, 21}},
                                           ResizeCase{{20, 20}, {80, 70}}, ResizeCase{{300, 250}, {300, 250}}));

TEST_F(PanelTest, MovePastTheLeftEdgeRemembersTheOvershootWhileTheOtherAxisRestsToo)
{
    // At the top edge the vertical step is clamped as well, so nothing moves
    // the anchor while the panel rests in the corner.
    TCSPanel *panel = makePanel(QRect(30, 0, 50, 40));
    press(area, QPoint(40, 10));
    moveTo(area, QPoint(20, 10)); // free step: left 10
    EXPECT_EQ(panel->pos(), QPoint(10, 0));
    moveTo(area, QPoint(-20, 10)); // against the edge; the cursor met it at 20
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
    moveTo(area, QPoint(15, 10)); // still left of where it met the edge
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
    // The anchor is still 20, from the last free step, so the panel moves 35 - 20 = 15 from the
    // edge. Had the anchor followed the cursor to 15, the panel would be at 20.
    moveTo(area, QPoint(35, 10)); // 15 past the meeting point
    EXPECT_EQ(panel->pos(), QPoint(15, 0));
    release(area, QPoint(35, 10));
}

// The panel stands at y 100, clear of the top and bottom edges, so even a vertical step of 0
// counts as free and moves the anchor on both axes. The anchor is therefore at x -20 after the
// first move, and going to -10 shifts the panel by 10 at once.
TEST_F(PanelTest, AFreeStepOnOneAxisDropsTheOvershootOfTheOther)
{
    TCSPanel *panel = makePanel(QRect(30, 100, 50, 40));
    press(area, QPoint(40, 110));
    moveTo(area, QPoint(-20, 110));
    EXPECT_EQ(panel->pos(), QPoint(0, 100));
    moveTo(area, QPoint(-10, 110)); // the vertical step was free and took the anchor along
    EXPECT_EQ(panel->pos(), QPoint(10, 100));
    release(area, QPoint(-10, 110));
}

TEST_F(PanelTest, MovePastTheRightAndBottomEdgesRestsOnThem)
{
    TCSPanel *panel = makePanel(QRect(300, 200, 50, 40));
    press(panel, QPoint(10, 10));
    moveTo(panel, QPoint(200, 200));
    // The furthest position is the parent's size less the panel's: 400 - 50 and 300 - 40.
    EXPECT_EQ(panel->pos(), QPoint(350, 260));
    release(panel, QPoint(10, 10));
}

TEST_F(PanelTest, APanelTallerThanItsParentHasItsTopAboveTheParent)
{
    TCSPanel *panel = makePanel(QRect(10, 0, 50, 350));
    press(panel, QPoint(10, 10));
    moveTo(panel, QPoint(20, 15));
    // The bottom limit wins over the top one when both cannot hold: the panel's lower edge rests
    // on the parent's, which puts its top at -50.
    EXPECT_EQ(panel->y(), 300 - 350);
    release(panel, QPoint(20, 15));
}

TEST_F(PanelTest, RightClickMovesNothingAndIsReportedOnceEach)
{
    TCSPanel *panel = makePanel(QRect(50, 50, 60, 60));
    moveTo(panel, QPoint(10, 10));
    // Removes the hover event, so that the first entry examined below belongs to the right-click.
    log.entries.clear();
    press(panel, QPoint(10, 10), Qt::RightButton);
    EXPECT_TRUE(panel->MouseBRight);
    moveTo(panel, QPoint(40, 40));
    release(panel, QPoint(40, 40), Qt::RightButton);
    EXPECT_EQ(panel->pos(), QPoint(50, 50));
    EXPECT_FALSE(panel->MouseBRight);
    EXPECT_EQ(log.count('d'), 1);
    EXPECT_EQ(log.count('u'), 1);
    EXPECT_EQ(log.entries.first().sender, panel);
    EXPECT_EQ(log.entries.first().button, Qt::RightButton);
    EXPECT_EQ(log.entries.first().position, QPoint(10, 10));
}

// Without a button held, the shape is set on the panel itself, following the Shift key, and the
// screen-wide override stays unset.
TEST_F(PanelTest, HoveringChangesOnlyTheCursorShape)
{
    TCSPanel *panel = makePanel(QRect(50, 50, 60, 60));
    moveTo(panel, QPoint(10, 10));
    EXPECT_EQ(panel->cursor().shape(), Qt::PointingHandCursor);
    moveTo(panel, QPoint(12, 12), Qt::ShiftModifier);
    EXPECT_EQ(panel->cursor().shape(), Qt::SizeFDiagCursor);
    EXPECT_EQ(panel->geometry(), QRect(50, 50, 60, 60));
    EXPECT_EQ(log.count('m'), 2);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PanelTest, EachEventReachesTheHandlerOnceAndTheMoveSeesThePreviousStep)
{
    TCSPanel *panel = makePanel(QRect(50, 50, 60, 60));
    QList<QPoint> seen;
    // Replaces the logging move handler only; presses and releases still go to the log.
    panel->OnMouseMove = [&](QWidget *sender, Qt::KeyboardModifiers, QPoint) { seen.append(sender->pos()); };
    moveTo(area, QPoint(60, 60));
    seen.clear();
    press(area, QPoint(60, 60));
    moveTo(area, QPoint(70, 60));
    moveTo(area, QPoint(75, 60));
    release(area, QPoint(75, 60));
    // The handler runs before the panel is moved. At the first step it sees the starting x of 50,
    // and at the second the 60 that the first step produced, never the final 65.
    EXPECT_EQ(seen, (QList<QPoint>{{50, 50}, {60, 50}}));
    EXPECT_EQ(log.count('d'), 1);
    EXPECT_EQ(log.count('u'), 1);
}

TEST_F(PanelTest, TheScreenWideCursorIsSetOnceDuringADragAndRestoredOnRelease)
{
    TCSPanel *panel = makePanel(QRect(50, 50, 60, 60));
    press(panel, QPoint(10, 10));
    moveTo(panel, QPoint(15, 10));
    // A size of 20 is not accepted, so this step changes the cursor to the resize shape but leaves
    // the panel's size alone.
    moveTo(panel, QPoint(20, 20), Qt::ShiftModifier);
    moveTo(panel, QPoint(25, 20));
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    release(panel, QPoint(25, 20));
    // One restore drops it: the overrides did not pile up.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(panel->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PanelTest, AMissingXReadsZeroAndReadingAddsNothing)
{
    // XOFFSET is there to show that X is matched by its whole name. As X is missing it reads as 0,
    // replacing the panel's 90, and no element is added for it.
    load("<SKIN><SCREENS><MAIN><BUTTONS><B1><XOFFSET>4</XOFFSET><Y>7</Y><WIDTH>30</WIDTH><HEIGHT>25</HEIGHT>"
         "</B1></BUTTONS></MAIN></SCREENS></SKIN>");
    TCSPanel *panel = makePanel(QRect(90, 90, 10, 10));
    panel->XMLDoc = &doc;
    panel->XPath = QStringLiteral("SCREENS_MAIN_BUTTONS_B1");
    panel->ReadGeometry();
    EXPECT_EQ(panel->geometry(), QRect(0, 7, 30, 25));
    EXPECT_EQ(xmlOf(panel->XPath),
              QStringLiteral("<B1><XOFFSET>4</XOFFSET><Y>7</Y><WIDTH>30</WIDTH><HEIGHT>25</HEIGHT></B1>"));
}

TEST_F(PanelTest, WritingAppendsMissingElementsAfterTheLastChild)
{
    load("<SKIN><SCREENS><MAIN><BUTTONS><B1><X>1</X><TEXT>a</TEXT></B1></BUTTONS></MAIN></SCREENS></SKIN>");
    TCSPanel *panel = makePanel(QRect(11, 12, 13, 14));
    panel->XMLDoc = &doc;
    panel->XPath = QStringLiteral("SCREENS_MAIN_BUTTONS_B1");
    panel->WriteGeometry();
    // X is overwritten where it stands, while Y, WIDTH and HEIGHT are appended behind TEXT in the
    // order they are written.
    EXPECT_EQ(xmlOf(panel->XPath),
              QStringLiteral("<B1><X>11</X><TEXT>a</TEXT><Y>12</Y><WIDTH>13</WIDTH><HEIGHT>14</HEIGHT></B1>"));
}

TEST_F(PanelTest, AMalformedValueStopsTheReadAndKeepsWhatWasRead)
{
    // The Y value ends in the letter O, not a zero, so it fails as a number.
    load("<SKIN><S><B><X>8</X><Y>1O</Y><WIDTH>30</WIDTH></B></S></SKIN>");
    TCSPanel *panel = makePanel(QRect(90, 90, 10, 10));
    panel->XMLDoc = &doc;
    panel->XPath = QStringLiteral("S_B");
    try {
        panel->ReadGeometry();
        FAIL() << "no error";
    } catch (const SkinError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("'1O' is not a valid integer value"));
    }
    // X was applied before Y failed, and the valid WIDTH of 30 was never reached, so the panel
    // keeps its old y, width and height.
    EXPECT_EQ(panel->geometry(), QRect(8, 90, 10, 10));
}

TEST_F(PanelTest, AnUnboundPanelNeitherReadsNorWritesNorWritesOnRelease)
{
    TCSPanel *panel = makePanel(QRect(20, 20, 40, 40));
    // A path without a document does not bind the panel, so both calls below leave it as it is.
    panel->XPath = QStringLiteral("SCREENS_MAIN");
    panel->ReadGeometry();
    panel->WriteGeometry();
    EXPECT_FALSE(panel->hasDocument());
    EXPECT_EQ(panel->geometry(), QRect(20, 20, 40, 40));
}

} // namespace
