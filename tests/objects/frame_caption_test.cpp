/*
 * Checks how captions and frames lay themselves out, paint and answer the mouse inside a panel
 * that sits on the fixture's shared area. Alignment and painting run from tables of cases, each
 * giving the input and the exact pixel result. The caption tests also compare sizes with font
 * metrics, and with measurements taken before sharing is switched on. The mouse tests record
 * events in a log while simulated presses, moves and releases go through the widgets, then compare
 * both the recorded entries and the final positions.
 */
#include "object_fixture.h"

#include "objects/caption_measure.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label.h"
#include "objects/tcs_panel.h"
#include "objects/tcs_shape.h"

#include <QPainter>

namespace {

// The expected left edge includes the offset, so the test subtracts the offset again to check the
// aligned position on its own.
struct AlignCase
{
    int objectWidth;
    int captionWidth;
    TextAlignment alignment;
    int xOffset;
    int expectedLeft;
};

class CaptionAlignTest : public ObjectTest, public ::testing::WithParamInterface<AlignCase>
{
};

// The caption is moved only through its offset and alignment, and both views of its position are
// then read: x() with the offset and trueLeft() without it.
TEST_P(CaptionAlignTest, LeftIsTheAlignedPositionPlusTheOffset)
{
    const AlignCase &c = GetParam();
    auto *object = new TCSPanel(area);
    object->setGeometry(0, 0, c.objectWidth, 50);
    auto *caption = new TCSLabel(object);
    caption->setText(QStringLiteral("Sample"));
    // Must follow setText, which sizes the caption to its text; in the other order the width
    // chosen by the case would be lost.
    caption->resize(c.captionWidth, caption->height());
    caption->setXOffset(c.xOffset);
    caption->setAlignX(c.alignment);
    EXPECT_EQ(caption->x(), c.expectedLeft);
    EXPECT_EQ(caption->trueLeft(), c.expectedLeft - c.xOffset);
}

// Left starts at a margin of 5, Right at object width minus caption width, and Center at half the
// difference rounded up: (101 - 50) / 2 = 25.5 gives 26, and (30 - 41) / 2 = -5.5 gives -5. A
// caption wider than its object therefore gets a negative position instead of being held at 0.
// Offsets are added last, so Left with -3 ends at 2, inside the margin.
INSTANTIATE_TEST_SUITE_P(
    Widths, CaptionAlignTest,
    ::testing::Values(AlignCase{100, 40, TextAlignment::Left, 0, 5}, AlignCase{100, 40, TextAlignment::Right, 0, 60},
                      AlignCase{100, 40, TextAlignment::Center, 0, 30}, AlignCase{100, 40, TextAlignment::Left, 4, 9},
                      AlignCase{100, 40, TextAlignment::Right, 4, 64}, AlignCase{100, 40, TextAlignment::Center, 4, 34},
                      AlignCase{101, 50, TextAlignment::Center, 0, 26}, AlignCase{100, 51, TextAlignment::Center, 0, 25},
                      AlignCase{30, 40, TextAlignment::Right, 0, -10}, AlignCase{30, 41, TextAlignment::Center, 0, -5},
                      AlignCase{100, 40, TextAlignment::Left, -3, 2}));

// While a load shares its measures, every font, text and wrapping width must
// still get its own answer, the one measured without sharing, and a label
// built meanwhile must end as large as one built outside.
TEST_F(ObjectTest, SharedCaptionMeasuresAnswerAsMeasuringDoes)
{
    QFont bold = area->font();
    bold.setBold(true);
    QFont large = area->font();
    large.setPointSize(24);
    const QFont fonts[] = {area->font(), bold, large};
    const QString texts[] = {QString(), QStringLiteral("Radio"), QStringLiteral("Two words to wrap")};
    // Holds 3 fonts x 3 texts x 2 wrapping widths = 18 sizes in loop order. The checking loops
    // below must nest the same way, because only the running index ties an answer to its question.
    std::vector<QSizeF> alone;
    for (const QFont &font : fonts)
        for (const QString &text : texts)
            for (int wrap : {-1, 30})
                alone.push_back(MeasureCaption(font, text, wrap));
    // Built before the sharing object exists, so its size comes from unshared measuring. Its text
    // is set before its font, which means the caption has to be measured again for the larger
    // font.
    auto *builtAlone = new TCSLabel(area);
    builtAlone->setText(QStringLiteral("Radio"));
    builtAlone->setFont(large);

    // Sharing lasts as long as this object lives, here until the end of the test, so it also
    // covers the label built last.
    const SharedCaptionMeasures shared;
    // The second round repeats every question of the first, so an answer kept under too coarse a
    // key, for instance one that ignores boldness or the wrapping width, would show up as a wrong
    // size.
    for (int round = 0; round < 2; ++round) {
        size_t i = 0;
        for (const QFont &font : fonts)
            for (const QString &text : texts)
                for (int wrap : {-1, 30})
                    EXPECT_EQ(MeasureCaption(font, text, wrap), alone[i++]) << qPrintable(text) << " " << wrap;
    }
    auto *builtShared = new TCSLabel(area);
    builtShared->setText(QStringLiteral("Radio"));
    builtShared->setFont(large);
    EXPECT_EQ(builtShared->size(), builtAlone->size());
}

TEST_F(ObjectTest, VerticalAlignmentIsOnlyStoredAndOffsetsMoveTheCaptionAtOnce)
{
    auto *object = new TCSPanel(area);
    object->setGeometry(0, 0, 100, 60);
    auto *caption = new TCSLabel(object);
    // The position without offset is 10. Choosing Center leaves it there although the panel is 60
    // high, and the later offset of -4 gives 10 - 4 = 6 without any further call.
    caption->setTrueTop(10);
    caption->setAlignY(TextAlignment::Center);
    EXPECT_EQ(caption->y(), 10);
    EXPECT_EQ(caption->alignY(), TextAlignment::Center);
    caption->setYOffset(-4);
    EXPECT_EQ(caption->y(), 6);
}

TEST_F(ObjectTest, TheCaptionTakesTheSizeOfItsTextInItsFont)
{
    auto *caption = new TCSLabel(area);
    caption->setText(QStringLiteral("Radio 101.5"));
    const QFontMetricsF metrics(caption->font());
    // Fractional text metrics are rounded up, so the caption is never narrower or lower than its
    // text.
    EXPECT_EQ(caption->width(), int(std::ceil(metrics.horizontalAdvance(QStringLiteral("Radio 101.5")))));
    EXPECT_EQ(caption->height(), int(std::ceil(metrics.height())));
    caption->setText(QString());
    EXPECT_GT(caption->height(), 0); // an empty caption is as high as a blank
}

struct FramePixels
{
    QPainter::CompositionMode mode;
    QColor pen;
    QRgb outline; // over a red screen image
    QRgb interior;
};

// Each case paints over solid red, so every expected colour follows from one source colour, one
// mode and one known background.
class FramePixelTest : public ObjectTest, public ::testing::WithParamInterface<FramePixels>
{
};

// The frame is tall enough to be painted in several bands: each pixel must
// still be combined exactly once.
TEST_P(FramePixelTest, TheFrameCombinesWithTheScreenImageBeneathIt)
{
    QPixmap red(400, 300);
    red.fill(Qt::red);
    area->Image->setPicture(red);
    auto *object = new TCSPanel(area);
    // In area coordinates the frame covers columns 10 to 39 and rows 20 to 219, because the last
    // pixel lies at start plus size minus 1. The checks at 40 and 220 are thus the first pixels
    // outside.
    object->setGeometry(10, 20, 30, 200);
    auto *frame = new TCSShape(object);
    frame->setGeometry(object->rect());
    frame->setPenMode(GetParam().mode);
    frame->setPenColor(GetParam().pen);
    object->show();

    const QImage shot = area->grab().toImage();
    EXPECT_EQ(shot.pixel(5, 5), qRgb(255, 0, 0)) << "outside";
    for (int x : {10, 25, 39}) {
        EXPECT_EQ(shot.pixel(x, 20), GetParam().outline) << "top " << x;
        EXPECT_EQ(shot.pixel(x, 219), GetParam().outline) << "bottom " << x;
    }
    // Every row is visited so that a row missed or painted twice where two bands meet is found.
    // ASSERT stops at the first bad row instead of reporting up to 198 of them.
    for (int y = 21; y < 219; ++y) {
        ASSERT_EQ(shot.pixel(10, y), GetParam().outline) << "left edge, row " << y;
        ASSERT_EQ(shot.pixel(39, y), GetParam().outline) << "right edge, row " << y;
        ASSERT_EQ(shot.pixel(11, y), GetParam().interior) << "inside, row " << y;
        ASSERT_EQ(shot.pixel(38, y), GetParam().interior) << "inside, row " << y;
    }
    EXPECT_EQ(shot.pixel(40, 30), qRgb(255, 0, 0)) << "just right of the frame";
    EXPECT_EQ(shot.pixel(25, 220), qRgb(255, 0, 0)) << "just below the frame";
}

// The interior colours are those of a white source: white combined with red gives cyan in both
// modes. The outline is black AND NOT red = black, and blue XOR red = magenta. Painting an
// interior pixel twice would bring red back, which is how double painting is detected.
INSTANTIATE_TEST_SUITE_P(
    Modes, FramePixelTest,
    ::testing::Values(FramePixels{QPainter::RasterOp_SourceAndNotDestination, Qt::black, qRgb(0, 0, 0), qRgb(0, 255, 255)},
                      FramePixels{QPainter::RasterOp_SourceXorDestination, Qt::blue, qRgb(255, 0, 255), qRgb(0, 255, 255)}));

TEST_F(ObjectTest, AFrameReportsEachOfItsEventsOnceAndCannotLeaveItsObject)
{
    auto *object = new TCSPanel(area);
    object->setGeometry(50, 50, 60, 40);
    auto *frame = new TCSShape(object);
    frame->setGeometry(object->rect());
    object->show();
    MouseLog log;
    log.attach(frame);
    moveTo(frame, QPoint(5, 5));
    // The approach move is dropped from the log, so the one 'm' counted later belongs to the drag.
    log.entries.clear();
    press(frame, QPoint(5, 5));
    // The press was at (55, 55) in the area, so this is a drag by (35, 25), far enough to show if
    // the frame or its panel followed the cursor.
    moveTo(area, QPoint(90, 80));
    release(area, QPoint(90, 80));
    EXPECT_EQ(log.count('d'), 1);
    EXPECT_EQ(log.count('m'), 1);
    EXPECT_EQ(log.count('u'), 1);
    EXPECT_EQ(log.entries.first().sender, frame);
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    EXPECT_EQ(object->pos(), QPoint(50, 50)) << "the frame's own handling never moves its object";
}

TEST_F(ObjectTest, ACaptionDragsItselfInsideItsObjectOnlyWhenItHandlesItsOwnEvents)
{
    auto *object = new TCSPanel(area);
    object->setGeometry(50, 50, 200, 100);
    auto *caption = new TCSLabel(object);
    caption->setText(QStringLiteral("Text"));
    caption->move(10, 10);
    object->show();
    MouseLog log;
    log.attach(caption);

    // The grip lies at (12, 12) in the panel. Moving to (32, 42) is a step of (20, 30), which
    // takes the caption from (10, 10) to (30, 40).
    press(caption, QPoint(2, 2));
    moveTo(object, QPoint(32, 42));
    release(object, QPoint(32, 42));
    EXPECT_EQ(caption->pos(), QPoint(30, 40));

    caption->OnMouseEvents = false;
    press(caption, QPoint(2, 2));
    moveTo(object, QPoint(80, 80));
    release(object, QPoint(80, 80));
    EXPECT_EQ(caption->pos(), QPoint(30, 40));
    // The log is not cleared between the two drags, so the totals of 2 include the first one.
    EXPECT_EQ(log.count('d'), 2) << "the events are passed on either way";
    EXPECT_EQ(log.count('u'), 2);
}

} // namespace
