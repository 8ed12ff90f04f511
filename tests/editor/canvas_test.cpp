/*
 * Checks the zoomable canvas, first through its arithmetic (zoom levels, wheel steps, handle
 * resizing) and then through a whole editor with the sample skin open. The editor tests send
 * mouse, wheel and key events in canvas coordinates and compare the working document byte for byte
 * with the skin as opened, changed just in the values a gesture should write. They also count undo
 * steps, since a gesture must be one step and a mere selection or zoom none. Events are followed
 * by a settling call before pictures or positions are read, because the canvas shows a picture of
 * the work area that has to be brought up to date.
 */
#include "editor/arrange.h"
#include "editor/canvas_view.h"
#include "editor/code_form.h"
#include "editor/edit_history.h"
#include "editor/object_list_window.h"
#include "editor/object_selection.h"
#include "editor/resize_handles.h"
#include "editor/zoom_levels.h"
#include "fixture_skin.h"
#include "objects/work_area.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScrollArea>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QTest>
#include <gtest/gtest.h>

TEST(ZoomLevelsTest, StepsGoFromLevelToLevelAndStopAtTheEnds)
{
    const struct
    {
        // A zoom at or beyond an end stays on the ladder: 800 zooms in to 800, and 10 gives 25 in
        // both directions.
        int from, in, out;
    } cases[] = {
        {25, 33, 25}, {33, 50, 25}, {100, 200, 50}, {300, 400, 200}, {800, 800, 600},
        // A zoom between levels steps to the neighbouring level.
        {150, 200, 100}, {10, 25, 25}, {900, 800, 800},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ZoomLevels::zoomedIn(c.from), c.in) << c.from;
        EXPECT_EQ(ZoomLevels::zoomedOut(c.from), c.out) << c.from;
    }
}

TEST(ZoomLevelsTest, FitIsTheLargestLevelAtWhichTheScreenFits)
{
    const struct
    {
        QSize screen, room;
        // The largest level whose zoomed screen still fits in both directions. 800 x 480 at 200 %
        // needs 1600 pixels across, so a room of 1599 drops it to 100. When no level fits, the
        // smallest one, 25, is the answer.
        int fit;
    } cases[] = {
        {{800, 480}, {1600, 960}, 200}, {{800, 480}, {1599, 960}, 100}, {{1920, 1080}, {1500, 900}, 50},
        {{400, 240}, {3840, 2000}, 800}, {{1920, 1080}, {640, 360}, 33}, {{1920, 1080}, {100, 100}, 25},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZoomLevels::fitting(c.screen, c.room), c.fit) << c.screen.width() << "x" << c.screen.height() << " in " << c.room.width() << "x" << c.room.height();
    // A third of a screen 3 pixels wide is 1 pixel, not 2.
    EXPECT_EQ(ZoomLevels::zoomedSize({3, 301}, 33), QSize(1, 101));
}

TEST(ZoomLevelsTest, TheWheelZoomsOneStepPerNotchHoweverItsDeltasCome)
{
    const struct
    {
        const char *what;
        std::vector<int> deltas;
        // The step reported for each delta in turn; a step is due whenever 120 has been gathered.
        // In the last row the pending 100 is dropped when the direction turns, so -40 and -80 make
        // a full step back. Carried over, they would add up to -20 and give none.
        std::vector<int> steps;
    } cases[] = {
        {"a mouse notch", {120, -120}, {1, -1}},
        {"touchpad deltas add up", {40, 40, 40, 40}, {0, 0, 1, 0}},
        {"two notches at once", {240}, {2}},
        {"a turn back drops what was pending", {100, -40, -80}, {0, 0, -1}},
    };
    for (const auto &c : cases) {
        WheelZoomSteps wheel;
        for (size_t i = 0; i < c.deltas.size(); ++i)
            EXPECT_EQ(wheel.add(c.deltas[i]), c.steps[i]) << c.what << ", delta " << i;
    }
}

TEST(ResizeHandlesTest, AHandleMovesItsEdgesAndTheOppositeOnesStayPut)
{
    const QRect start(100, 50, 60, 40);
    const QSize bounds(800, 480);
    const struct
    {
        const char *what;
        // Just these edges follow the cursor, so a right-edge drag by (7, 9) ignores the 9.
        Qt::Edges edges;
        QPoint delta;
        // With the limit of 20 passed below, the smallest side a drag can reach is 21: the left
        // edge dragged past the right one at 160 stops at 160 - 21 = 139. Edges also stop at the
        // bounds, so from x 100 the width ends at 800 - 100 = 700.
        QRect expected;
    } cases[] = {
        {"right edge out", Qt::RightEdge, {7, 9}, {100, 50, 67, 40}},
        {"left edge in", Qt::LeftEdge, {4, 0}, {104, 50, 56, 40}},
        {"top-left corner out", Qt::TopEdge | Qt::LeftEdge, {-10, -5}, {90, 45, 70, 45}},
        {"bottom edge up to the limit", Qt::BottomEdge, {0, -30}, {100, 50, 60, 21}},
        {"left edge past the right one", Qt::LeftEdge, {100, 0}, {139, 50, 21, 40}},
        {"left edge out of the screen", Qt::LeftEdge, {-150, 0}, {0, 50, 160, 40}},
        {"bottom-right corner out of the screen", Qt::BottomEdge | Qt::RightEdge, {900, 900}, {100, 50, 700, 430}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ResizeHandles::resized(start, c.edges, c.delta, 20, bounds), c.expected) << c.what;
    // A box already under the limit is not made larger by a move towards it.
    EXPECT_EQ(ResizeHandles::resized({10, 10, 8, 8}, Qt::RightEdge, {-3, 0}, 20, bounds), QRect(10, 10, 8, 8));
}

namespace {

// The sample skin open in a shown editor, driven through its canvas.
class CanvasTest : public ::testing::Test
{
protected:
    // Works on a copy of the sample skin in a temporary folder and skips the test when there is
    // none. The file's bytes are read before the editor opens it, so they are an independent
    // baseline for the later comparisons. The window has to be exposed before the tests send
    // events to it and grab its pixels.
    void SetUp() override
    {
        skinFile = CopySampleSkin(dir);
        if (skinFile.isEmpty())
            GTEST_SKIP() << "the sample skin is not there";
        opened = FileBytes(skinFile);
        ASSERT_TRUE(form.openSkin(skinFile)) << prompts.messages.join('\n').toStdString();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        settle();
    }

    // Lets queued work run first, such as the closing of an undo step, and then refreshes the
    // canvas so that its picture and coordinates match the work area. Reading either one before
    // this may show the state from before the gesture.
    void settle()
    {
        QCoreApplication::processEvents();
        form.canvas().refresh();
    }

    CanvasView &canvas() { return form.canvas(); }

    // Searches by document path at each call, so the tests need not hold a pointer across an edit
    // or an undo. Null when the shown screen has no such object.
    QWidget *button1() const
    {
        for (QWidget *object : form.workArea()->objects())
            if (object->property("XPath").toString() == kButton1)
                return object;
        return nullptr;
    }

    // Where skin point `skin` is on the canvas.
    QPoint onCanvas(QPointF skin) { return canvas().toView(skin).toPoint(); }

    // The modifiers go with the move and the release but not with the press, where they would
    // choose another gesture: Shift on the press starts a resize and Ctrl changes the selection.
    // Both points are in canvas pixels, so they depend on the current zoom.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(&canvas(), Qt::LeftButton, {}, from);
        QTest::mouseEvent(QTest::MouseMove, &canvas(), Qt::NoButton, modifiers, to);
        QTest::mouseRelease(&canvas(), Qt::LeftButton, modifiers, to);
        settle();
    }

    // Saves over the skin copy and reads it back, which proves what reaches the disk rather than
    // what the working document holds.
    QByteArray saved()
    {
        EXPECT_TRUE(form.Save1Click()) << prompts.messages.join('\n').toStdString();
        return FileBytes(skinFile);
    }

    static inline const QString kButton1 = QStringLiteral("SCREENS_MAIN_BUTTONS_BUTTON1"); // X 40, Y 92, WIDTH 200

    // The order of these members matters: the form is declared last and so is destroyed first,
    // while the folder and the scripted prompts still exist.
    QTemporaryDir dir;
    QString skinFile;
    QByteArray opened;
    ScriptedPrompts prompts;
    TCodeForm form;
};

} // namespace

TEST_F(CanvasTest, ZoomingWritesNothing)
{
    // Ends on 100, so the save below happens at the normal zoom after the whole ladder has been
    // walked up and down.
    for (int percent : {25, 33, 50, 200, 300, 400, 600, 800, 100}) {
        form.setZoom(percent);
        settle();
        EXPECT_EQ(form.zoom(), percent);
        EXPECT_EQ(canvas().size(), ZoomLevels::zoomedSize(form.workArea()->size(), percent)) << percent;
    }
    EXPECT_EQ(form.history().stack().count(), 0);
    EXPECT_FALSE(form.isWindowModified());
    // Wrapped in EXPECT_TRUE so that a failure does not print two whole skins.
    EXPECT_TRUE(saved() == opened);
}

TEST_F(CanvasTest, AMagnifiedPixelIsAWholeBlockOfTheSkinPixel)
{
    const QImage picture = canvas().picture();
    const QRect sample(30, 80, 40, 30); // the corner of BUTTON1 and the background beside it
    for (int percent : {100, 200, 300}) {
        form.setZoom(percent);
        settle();
        const int n = percent / 100;
        const QImage shown = canvas().grab(QRect(sample.topLeft() * n, sample.size() * n)).toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        // Checked before the loops because they index both pictures by this size; a grab at a
        // device pixel ratio other than 1 would be larger.
        ASSERT_EQ(shown.size(), sample.size() * n) << percent;
        // Integer division maps a block of n x n shown pixels to one skin pixel: at 300 %, x 0, 1
        // and 2 all read column 30 of the picture. A smoothing scaler would blend the neighbours
        // and fail here.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                ASSERT_EQ(shown.pixel(x, y), picture.pixel(sample.x() + x / n, sample.y() + y / n))
                    << percent << " % at " << x << "," << y;
    }
}

TEST_F(CanvasTest, ADragMovesByTheCursorsWayDividedByTheZoom)
{
    const struct
    {
        int percent;
        int cursorWay;
        // The icon has its own absolute position in the file, so it must move by the same amount
        // as the button. At 300 % a cursor way of 30 is 10 skin pixels: 40 becomes 50 and 108
        // becomes 118.
        QByteArray x, iconX; // X 40 and ICONX 108 in the file
    } cases[] = {
        {300, 30, "50", "118"},
        {50, 10, "60", "128"},
        {200, 7, "44", "112"}, // 3.5 skin pixels, rounded once for the whole way
        {100, 12, "52", "120"},
    };
    for (const auto &c : cases) {
        form.setZoom(c.percent);
        settle();
        // Converted after the zoom is set, since the same skin point lies elsewhere on the canvas
        // at each zoom.
        const QPoint from = onCanvas(QPointF(45.5, 97.5)); // inside BUTTON1, away from its caption
        drag(from, from + QPoint(c.cursorWay, 0));
        const QByteArray expected = WithValue(WithValue(opened, kButton1, "X", c.x), kButton1, "ICONX", c.iconX);
        EXPECT_TRUE(form.TempXML().toBytes() == expected) << c.percent << " %";
        EXPECT_EQ(form.history().stack().count(), 1) << c.percent << " %";
        form.history().stack().undo();
        settle();
        EXPECT_TRUE(form.TempXML().toBytes() == opened) << c.percent << " %";
        // Starts the next row with an empty history, so its count covers just its own drag.
        form.history().clear();
    }
}

TEST_F(CanvasTest, AHandleResizesFromItsEdgeAsOneStepThatWritesOnlyTheBox)
{
    const struct
    {
        const char *handle;
        int percent;
        QPointF skin; // on the handle, BUTTON1 being 40, 92, 200 x 150
        QPoint cursorWay;
        // The values the resize may change. At 200 % a left handle moved by 8 gives 4 skin pixels,
        // so X goes from 40 to 44 and WIDTH from 200 to 196, which keeps the right edge at 240.
        // ICONX is not among them: unlike a move, a resize leaves the icon where it is.
        std::vector<std::pair<QByteArray, QByteArray>> values;
    } cases[] = {
        {"right", 100, {240, 167}, {7, 30}, {{"WIDTH", "207"}}},
        {"left", 200, {40, 167}, {8, 0}, {{"X", "44"}, {"WIDTH", "196"}}},
        {"bottom-right", 300, {240, 242}, {30, 15}, {{"WIDTH", "210"}, {"HEIGHT", "155"}}},
    };
    for (const auto &c : cases) {
        form.setZoom(c.percent);
        // The handles belong to the selection, so the button has to be selected before a press can
        // land on one.
        form.ControlMouseDown(button1());
        form.ControlMouseUp(button1());
        settle();
        const QPoint from = onCanvas(c.skin);
        drag(from, from + c.cursorWay);
        QByteArray expected = opened;
        for (const auto &[name, value] : c.values)
            expected = WithValue(expected, kButton1, name, value);
        EXPECT_TRUE(form.TempXML().toBytes() == expected) << c.handle << ":\n" << form.TempXML().toBytes().left(900).toStdString();
        EXPECT_EQ(form.history().stack().count(), 1) << c.handle;
        form.history().stack().undo();
        settle();
        EXPECT_TRUE(form.TempXML().toBytes() == opened) << c.handle;
        form.history().clear();
    }
}

TEST_F(CanvasTest, PreviewShowsNoSelectionAndAClickLeavesItWithoutAWrite)
{
    form.ControlMouseDown(button1());
    form.ControlMouseUp(button1());
    settle();
    // Takes in the top edge of BUTTON1 and the upper part of both sides, where the selection
    // outline would show.
    const QRect around(20, 70, 260, 100);
    const QImage selected = canvas().grab(around).toImage().convertToFormat(QImage::Format_RGB32);
    QTest::keyClick(&form, Qt::Key_F5);
    settle();
    ASSERT_TRUE(canvas().preview());
    const QImage previewed = canvas().grab(around).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(previewed, selected) << "the outline is gone";
    // This click lands on BUTTON1, yet it just ends the preview and must not move or write
    // anything.
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, onCanvas(QPointF(45.5, 97.5)));
    settle();
    EXPECT_FALSE(canvas().preview());
    EXPECT_EQ(form.history().stack().count(), 0);
    EXPECT_TRUE(saved() == opened);
}

TEST_F(CanvasTest, ThePictureIsTheWorkAreaAsItIsAfterAMoveAndAnUndo)
{
    // Renders the work area anew, independently of the picture the canvas keeps. The conversion
    // matters because QImage compares unequal when the formats differ.
    const auto freshGrab = [this] {
        return form.workArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QPoint from = onCanvas(QPointF(45.5, 97.5));
    drag(from, from + QPoint(30, 12));
    EXPECT_TRUE(canvas().picture() == freshGrab()) << "after the move";
    form.history().stack().undo();
    settle();
    EXPECT_TRUE(canvas().picture() == freshGrab()) << "after the undo";
}

// A switch paints the new screen before it returns; a second paint after it
// would show the same pixels again, on the user's time.
TEST_F(CanvasTest, ASwitchPaintsTheNewScreenOnceAndLeavesNothingToPaint)
{
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Adds 1 for a paint and 0 for other events; returning false lets the event go on to
            // the canvas, so counting does not disturb the painting.
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    canvas().installEventFilter(&counter);
    // Mixer rows place their slider captions while hidden; the home screen
    // carries the menu strip.
    for (const char *key : {"Screen_5", "Screen_6", "Screen_8", "Screen_0"}) {
        counter.paints = 0;
        form.SaveState(QString::fromLatin1(key));
        // Checked before any event is processed, so the paint must have happened inside the switch
        // itself.
        EXPECT_EQ(counter.paints, 1) << key;
        // Several rounds, because handling one queued event can queue another that repaints.
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
        EXPECT_EQ(counter.paints, 1) << key << ": painted again afterwards";
        EXPECT_TRUE(canvas().picture() == form.workArea()->grab().toImage().convertToFormat(QImage::Format_RGB32)) << key;
    }
}

TEST_F(CanvasTest, CtrlWheelZoomsAboutTheSkinPixelUnderTheCursor)
{
    auto &panel = *form.findChild<QScrollArea *>(QStringLiteral("ImagePanel"));
    // The cursor stays on one spot of the panel while the canvas zooms under it.
    const QPoint spot = canvas().mapTo(panel.viewport(), QPoint(412, 251));
    // The spot is fixed on the viewport, while the canvas grows and scrolls beneath it. Mapping it
    // through the canvas again at each call tells which skin pixel lies there now.
    const auto underSpot = [&] { return canvas().toSkin(canvas().mapFrom(panel.viewport(), QPointF(spot))); };
    const QPointF skin = underSpot();
    const auto wheel = [&](int delta) {
        const QPointF at = canvas().mapFrom(panel.viewport(), QPointF(spot));
        // The delta is given as an angle with no pixel delta, and the position is recomputed for
        // each event because the canvas has shifted since the last one.
        QWheelEvent event(at, canvas().mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&canvas(), &event);
        settle();
    };
    // Touchpad deltas: three of 40 make one step.
    for (int i = 0; i < 3; ++i)
        wheel(40);
    EXPECT_EQ(form.zoom(), 200);
    wheel(120);
    EXPECT_EQ(form.zoom(), 300);
    // One skin pixel of tolerance, as scrolling goes in whole pixels and cannot always put the
    // point back exactly.
    EXPECT_NEAR(underSpot().x(), skin.x(), 1.0);
    EXPECT_NEAR(underSpot().y(), skin.y(), 1.0);
    EXPECT_EQ(form.history().stack().count(), 0);
}

namespace {

const QString kButton2 = QStringLiteral("SCREENS_MAIN_BUTTONS_BUTTON2"); // X 300, Y 92, ICONX 368, ICONY 110
const QString kButton4 = QStringLiteral("SCREENS_MAIN_BUTTONS_BUTTON4"); // X 40, Y 258, ICONX 108, ICONY 276

} // namespace

TEST_F(CanvasTest, ADragOfOneSelectedObjectMovesThemAllAsOneStepThatWritesOnlyPositions)
{
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, onCanvas(QPointF(45.5, 97.5)));
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::ControlModifier, onCanvas(QPointF(305.5, 97.5)));
    settle();
    ASSERT_EQ(form.selection().count(), 2);
    EXPECT_EQ(form.selection().key(), button1()) << "the first selected is the key";
    EXPECT_EQ(form.history().stack().count(), 0) << "selecting writes nothing";

    // Alt: placed freely, no snapping.
    const QPoint from = onCanvas(QPointF(305.5, 97.5));
    // The press is on BUTTON2, which is not the key, and carries no Ctrl: pressing an object that
    // is already selected must keep the whole selection. Both objects and their icons move by 12,
    // for example 300 to 312 and 368 to 380.
    drag(from, from + QPoint(12, 0), Qt::AltModifier);
    QByteArray expected = WithValue(WithValue(opened, kButton1, "X", "52"), kButton1, "ICONX", "120");
    expected = WithValue(WithValue(expected, kButton2, "X", "312"), kButton2, "ICONX", "380");
    EXPECT_TRUE(form.TempXML().toBytes() == expected);
    EXPECT_EQ(form.history().stack().count(), 1);
    form.history().stack().undo();
    settle();
    EXPECT_TRUE(form.TempXML().toBytes() == opened);
}

TEST_F(CanvasTest, ADragCarriesTheSelectionAsThePressFoundItAndItsReleasePaintsTheWorkAreaAsItIs)
{
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, onCanvas(QPointF(45.5, 97.5)));
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::ControlModifier, onCanvas(QPointF(305.5, 97.5)));
    settle();
    const QList<QWidget *> selected = form.selection().objects();
    ASSERT_EQ(selected.size(), 2);
    const QImage pressed = canvas().picture();
    // Used both as cursor pixels for the drag and as skin pixels for the comparison, which agree
    // at 100 %.
    const QPoint way(12, 30);
    const QPoint from = onCanvas(QPointF(305.5, 97.5));
    QTest::mousePress(&canvas(), Qt::LeftButton, {}, from);
    QTest::mouseEvent(QTest::MouseMove, &canvas(), Qt::NoButton, Qt::AltModifier, from + way);
    settle();
    // Taken while the button is still down, so it is the picture shown during the drag and not the
    // one painted on release.
    const QImage moving = canvas().picture();
    QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::AltModifier, from + way);
    settle();
    const QImage released = form.workArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(canvas().picture() == released);

    // Outside the objects' new places the work area is shown as it is
    // without them; inside, they look as they did at the press.
    const auto withoutObjects = [&](QImage image) {
        QPainter painter(&image);
        for (QWidget *object : selected)
            painter.fillRect(object->geometry(), Qt::magenta);
        return image;
    };
    EXPECT_TRUE(withoutObjects(moving) == withoutObjects(released));
    for (QWidget *object : selected) {
        const QRect now = object->geometry();
        // Looks back by the drag's way to where the object stood at the press, so its pixels must
        // have been carried along unchanged.
        EXPECT_TRUE(moving.copy(now) == pressed.copy(now.translated(-way))) << object->property("XPath").toString().toStdString();
    }
}

TEST_F(CanvasTest, ARubberBandSelectsWhatLiesWhollyInsideAndArrangeIsOneStep)
{
    // From the background left of BUTTON1 round BUTTON1 and BUTTON4, and
    // only part of BUTTON2.
    drag(onCanvas(QPointF(30, 85)), onCanvas(QPointF(350, 420)));
    ASSERT_EQ(form.selection().count(), 2);
    EXPECT_EQ(form.history().stack().count(), 0);

    form.setArrangeRelativeTo(TCodeForm::ArrangeRelativeTo::KeyObject);
    // The key is the reference for the command. BUTTON4 goes from Y 258 up to 92, which is 166
    // pixels, and its ICONY from 276 to 110; BUTTON1 is already in place and gets no write.
    form.selection().makeKey(button1());
    form.arrange(Arrange::Command::AlignTop);
    settle();
    const QByteArray expected = WithValue(WithValue(opened, kButton4, "Y", "92"), kButton4, "ICONY", "110");
    EXPECT_TRUE(form.TempXML().toBytes() == expected);
    EXPECT_EQ(form.history().stack().count(), 1);

    // With no gesture under way, Escape clears the selection.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.selection().count(), 0);
}

TEST_F(CanvasTest, TheObjectListSelectsWhatItsRowsNameAndShowsWhatIsSelected)
{
    auto *window = form.findChild<ObjectListWindow *>();
    ASSERT_TRUE(window);
    window->show();
    QTreeWidget *list = window->list();
    // Matches the whole path against the first column; null when no row has it.
    const auto rowOf = [list](const QString &path) -> QTreeWidgetItem * {
        const QList<QTreeWidgetItem *> found = list->findItems(path, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    };
    ASSERT_TRUE(rowOf(kButton4));
    EXPECT_EQ(rowOf(kButton4)->text(3), "258");

    list->setCurrentItem(rowOf(kButton4));
    EXPECT_EQ(form.selection().objects().size(), 1);
    EXPECT_EQ(form.selection().key()->property("XPath").toString(), kButton4);

    // The other direction: an object added on the canvas must light up its row without dropping
    // the one already selected.
    form.ControlMouseDown(button1(), Qt::ControlModifier);
    EXPECT_TRUE(rowOf(kButton1)->isSelected());
    EXPECT_TRUE(rowOf(kButton4)->isSelected());
    EXPECT_EQ(form.history().stack().count(), 0);
    window->hide();
}

TEST_F(CanvasTest, TheObjectListNamesWhatAVariantRuleLeftOutInDocumentOrder)
{
    form.SaveState("Screen_10"); // the map view: a variant rule leaves the route areas out
    auto *window = form.findChild<ObjectListWindow *>();
    ASSERT_TRUE(window);
    window->show();
    QTreeWidget *list = window->list();
    const QStringList &order = form.state().screenObjectPaths;
    QTreeWidgetItem *leftOut = nullptr;
    qsizetype last = -1;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = list->topLevelItem(i);
        if (row->text(0).endsWith("_SECONDARY_BUTTONS_SECONDARY1"))
            leftOut = row;
        // A path missing from the order gives -1, which passes only until a listed row has been
        // seen; after that it fails as out of order. Equal positions are allowed, so several rows
        // may share one path.
        const qsizetype at = order.indexOf(row->text(0));
        EXPECT_GE(at, last) << row->text(0).toStdString() << " is out of document order";
        last = std::max(last, at);
    }
    ASSERT_TRUE(leftOut);
    EXPECT_EQ(leftOut->text(6), "left out by a variant rule");
    EXPECT_EQ(leftOut->text(2), "10") << "its X as the element stores it";
    EXPECT_EQ(leftOut->flags(), Qt::NoItemFlags) << "there is no object to select";
    window->hide();
}

TEST_F(CanvasTest, PastedPropertiesAreOneStepThatWritesOnlyTheGroupsValuesThatDiffer)
{
    form.ControlMouseDown(button1());
    form.copyObject();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("<BUTTON1>")) << "the element's XML, for any editor";
    QWidget *button2 = nullptr;
    QWidget *button4 = nullptr;
    for (QWidget *object : form.workArea()->objects()) {
        if (object->property("XPath").toString() == kButton2)
            button2 = object;
        if (object->property("XPath").toString() == kButton4)
            button4 = object;
    }
    // A plain press replaces the selection, so BUTTON1, the source of the copy, is not among the
    // targets.
    form.ControlMouseDown(button2);
    form.ControlMouseDown(button4, Qt::ControlModifier);
    form.pasteProperties(PropertyClipboard::Group::Geometry);
    settle();
    // BUTTON1 is 40, 92, 200 x 150: BUTTON2 takes its X, BUTTON4 its Y.
    const QByteArray expected = WithValue(WithValue(opened, kButton2, "X", "40"), kButton4, "Y", "92");
    EXPECT_TRUE(form.TempXML().toBytes() == expected);
    EXPECT_EQ(form.history().stack().count(), 1);
    form.history().stack().undo();
    EXPECT_TRUE(form.TempXML().toBytes() == opened);
}

TEST_F(CanvasTest, PropertiesCopiedInOneSkinArePastedIntoAnotherOpenSkinKeepingItsBytes)
{
    // The other skin as Windows tools write it: CR LF, one-line objects, windows-1252.
    QTemporaryDir otherDir;
    const QString otherFile = CopySampleSkin(otherDir);
    QFile file(otherFile);
    // Opening for writing empties the copied skin, and the file is closed below so that the second
    // editor reads the complete bytes.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray otherOpened = WindowsStyleSkin(opened);
    file.write(otherOpened);
    file.close();
    TCodeForm other;
    ASSERT_TRUE(other.openSkin(otherFile)) << prompts.messages.join('\n').toStdString();

    form.ControlMouseDown(button1());
    form.copyObject();
    for (QWidget *object : other.workArea()->objects())
        if (object->property("XPath").toString() == kButton2)
            other.ControlMouseDown(object);
    ASSERT_EQ(other.selection().count(), 1);
    other.pasteProperties(PropertyClipboard::Group::Geometry);
    // BUTTON1 is 40, 92, 200 x 150 like BUTTON2 but for X.
    EXPECT_TRUE(other.TempXML().toBytes() == WithValue(otherOpened, kButton2, "X", "40"))
        << other.TempXML().toBytes().left(600).toStdString();
    EXPECT_TRUE(form.TempXML().toBytes() == opened) << "the skin copied from is left alone";
    QCoreApplication::processEvents(); // the step closes with the event
    EXPECT_EQ(other.history().stack().count(), 1);
    other.history().stack().undo();
    EXPECT_TRUE(other.TempXML().toBytes() == otherOpened);
}

TEST_F(CanvasTest, ArrowKeysMoveTheSelectionAsOneAndARunOfThemIsOneStep)
{
    form.ControlMouseDown(button1());
    QWidget *button2 = nullptr;
    for (QWidget *object : form.workArea()->objects())
        if (object->property("XPath").toString() == kButton2)
            button2 = object;
    form.ControlMouseDown(button2, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_Right);
    // Shift makes a step of 5 and a plain key a step of 1, so the run adds 6: BUTTON1 goes from 40
    // to 46 and its icon from 108 to 114. Both keys must end up in one undo step.
    QTest::keyClick(&form, Qt::Key_Right, Qt::ShiftModifier);
    settle();
    QByteArray expected = WithValue(WithValue(opened, kButton1, "X", "46"), kButton1, "ICONX", "114");
    expected = WithValue(WithValue(expected, kButton2, "X", "306"), kButton2, "ICONX", "374");
    EXPECT_TRUE(form.TempXML().toBytes() == expected);
    EXPECT_EQ(form.history().stack().count(), 1);
}

TEST_F(CanvasTest, EscapeDuringAGestureTakesItBackAndItsReleaseWritesNothing)
{
    const struct
    {
        const char *gesture;
        QPointF skin; // where the press is, BUTTON1 being 40, 92, 200 x 150
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"drag of the selection", {45.5, 97.5}, {}},
        {"handle", {240, 167}, {}},
        {"Shift-resize", {45.5, 97.5}, Qt::ShiftModifier},
        {"rubber band", {30, 85}, {}},
    };
    for (const auto &c : cases) {
        // Selects BUTTON1 again for each row; the handle gesture needs it and the last check
        // compares against it.
        form.ControlMouseDown(button1());
        form.ControlMouseUp(button1());
        settle();
        const QRect before = button1()->geometry();
        const QPoint from = onCanvas(c.skin);
        QTest::mousePress(&canvas(), Qt::LeftButton, c.modifiers, from);
        QTest::mouseEvent(QTest::MouseMove, &canvas(), Qt::NoButton, c.modifiers, from + QPoint(25, 31));
        QTest::keyClick(&form, Qt::Key_Escape);
        // Checked before the release, since Escape itself has to put the geometry back. The later
        // move and release must then find no gesture to continue.
        EXPECT_EQ(button1()->geometry(), before) << c.gesture;
        QTest::mouseEvent(QTest::MouseMove, &canvas(), Qt::NoButton, c.modifiers, from + QPoint(40, 50));
        QTest::mouseRelease(&canvas(), Qt::LeftButton, c.modifiers, from + QPoint(40, 50));
        settle();
        EXPECT_EQ(button1()->geometry(), before) << c.gesture;
        EXPECT_TRUE(form.TempXML().toBytes() == opened) << c.gesture;
        EXPECT_EQ(form.history().stack().count(), 0) << c.gesture;
        EXPECT_EQ(form.selection().key(), button1()) << c.gesture << ": Escape took the gesture back, not the selection";
    }
}
