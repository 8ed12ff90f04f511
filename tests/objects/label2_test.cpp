/*
 * Tests a label made of a caption and a frame inside one control, bound to an element of a skin
 * document. Each test builds the label from element text, drives it through setters or simulated
 * mouse input, and checks the inner widgets, the event log and the document afterwards. Several
 * tests hide the frame, because it otherwise receives the mouse in place of the surface below, and
 * the two paths must agree on dragging but differ on right clicks.
 */
#include "object_fixture.h"

#include "objects/tcs_label.h"
#include "objects/tcs_label2.h"
#include "objects/tcs_shape.h"

#include <cmath>

namespace {

const QString kPath = QStringLiteral("SCREENS_MEDIA_LABELS_LABEL1");
// The label spans x 50 to 249 and y 40 to 99 in the area, so subtract (50, 40) from an area
// position to get one in the label.
const QString kBox = QStringLiteral("<X>50</X><Y>40</Y><WIDTH>200</WIDTH><HEIGHT>60</HEIGHT>");

class Label2Test : public ObjectTest
{
protected:
    // The properties become the content of the LABEL1 element, so each test decides exactly which
    // values are stored and which are absent.
    TCSLabel2 *makeLabel(const QString &properties, const QString &text = QStringLiteral("Artist"))
    {
        // The UTF-8 bytes are a temporary that lives only until the end of this statement, so the
        // pointer must be used by load within the same expression.
        load(QStringLiteral("<SKIN><SCREENS><MEDIA><LABELS><LABEL1>%1</LABEL1></LABELS></MEDIA></SCREENS></SKIN>")
                 .arg(properties)
                 .toUtf8()
                 .constData());
        auto *label = new TCSLabel2(area);
        label->setLabelText(text);
        label->XMLDoc = &doc;
        label->XPath = kPath;
        // Needs the document and the path set above. The text is not part of the element and is
        // given separately.
        label->ReadFromElement();
        label->show();
        log.attach(label);
        return label;
    }
    MouseLog log;
};

struct LabelAlign
{
    const char *word;
    TextAlignment alignment;
};

class Label2AlignTest : public Label2Test, public ::testing::WithParamInterface<LabelAlign>
{
};

TEST_P(Label2AlignTest, TheCaptionIsPlacedByTheStoredAlignment)
{
    TCSLabel2 *label = makeLabel(kBox + QStringLiteral("<ALIGN>%1</ALIGN>").arg(GetParam().word));
    const int w = label->Label1->width();
    // The caption width depends on the installed font, so the expected position is worked out from
    // the measured width. For a width of 35, Center would give 165 / 2 = 82.5, rounded up to 83.
    const int expected = GetParam().alignment == TextAlignment::Right    ? 200 - w
                         : GetParam().alignment == TextAlignment::Center ? int(std::ceil((200 - w) / 2.0))
                                                                         : 5;
    EXPECT_EQ(label->alignX(), GetParam().alignment);
    EXPECT_EQ(label->Label1->pos(), QPoint(expected, 0));
}

// The word is matched by exact case: "center" is not recognised and falls back to Left.
INSTANTIATE_TEST_SUITE_P(Words, Label2AlignTest,
                         ::testing::Values(LabelAlign{"Right", TextAlignment::Right}, LabelAlign{"Left", TextAlignment::Left},
                                           LabelAlign{"Center", TextAlignment::Center},
                                           LabelAlign{"center", TextAlignment::Left}));

TEST_F(Label2Test, TheCaptionIsLaidOutAfreshAfterAResizeAndAFontChange)
{
    TCSLabel2 *label = makeLabel(kBox + QStringLiteral("<ALIGN>Center</ALIGN>"));
    // Reads both widths at each call, so the same expression serves after the resize and again
    // after the font change.
    const auto centred = [&] { return int(std::ceil((label->width() - label->Label1->width()) / 2.0)); };
    press(label, QPoint(190, 50));
    // The width becomes the cursor's x in the label, 300, and not the old width plus the distance
    // dragged, which would be 310.
    moveTo(label, QPoint(300, 50), Qt::ShiftModifier);
    release(label, QPoint(300, 50));
    EXPECT_EQ(label->width(), 300);
    EXPECT_EQ(label->Label1->x(), centred());
    EXPECT_EQ(label->Shape->size(), label->size());
    const int narrow = label->Label1->width();
    label->setFontSize(30);
    EXPECT_GT(label->Label1->width(), narrow);
    EXPECT_EQ(label->Label1->x(), centred());
}

TEST_F(Label2Test, ARightClickOnTheFrameIsNotReportedButOneOnTheBareSurfaceIs)
{
    TCSLabel2 *label = makeLabel(kBox);
    // The point lies on the frame and to the right of the short caption, so the click tests the
    // frame and not the text.
    moveTo(label, QPoint(150, 40));
    log.entries.clear();
    press(label, QPoint(150, 40), Qt::RightButton);
    release(label, QPoint(150, 40), Qt::RightButton);
    EXPECT_EQ(log.count('d'), 0);
    EXPECT_EQ(log.count('u'), 0);

    label->setShapeVisible(false);
    press(label, QPoint(150, 40), Qt::RightButton);
    release(label, QPoint(150, 40), Qt::RightButton);
    EXPECT_EQ(log.count('d'), 1);
    EXPECT_EQ(log.count('u'), 1);
}

TEST_F(Label2Test, AForwardedReleaseWritesThePositionAndNoDefaults)
{
    TCSLabel2 *label = makeLabel(kBox + QStringLiteral("<XOFFSET>30</XOFFSET><YOFFSET>20</YOFFSET>"));
    EXPECT_EQ(label->Label1->pos(), QPoint(5, 0)) << "the stored offsets do not move the caption";
    // Brings the cursor to the grip first and then empties the log, so only the move of the drag
    // itself is counted.
    moveTo(label, QPoint(100, 30));
    log.entries.clear();
    press(label, QPoint(100, 30));
    moveTo(label, QPoint(110, 35));
    // Given in area coordinates because the label has moved by now: (160, 75) is (50 + 110, 40 +
    // 35), the point where the drag ended, so the release adds no further step.
    release(area, QPoint(160, 75));
    EXPECT_EQ(log.count('d'), 1);
    EXPECT_EQ(log.count('m'), 1);
    EXPECT_EQ(log.count('u'), 1);
    EXPECT_EQ(log.entries.first().sender, label);
    // The step of (10, 5) turns 50 and 40 into 60 and 45. Comparing the whole element shows that
    // values it lacks, such as ALIGN, are not added and that the stored offsets are kept.
    EXPECT_EQ(xmlOf(kPath), QStringLiteral("<LABEL1><X>60</X><Y>45</Y><WIDTH>200</WIDTH><HEIGHT>60</HEIGHT>"
                                           "<XOFFSET>30</XOFFSET><YOFFSET>20</YOFFSET></LABEL1>"));
}

TEST_F(Label2Test, ADragOnTheBareSurfaceIsWrittenToo)
{
    TCSLabel2 *label = makeLabel(kBox);
    label->setShapeVisible(false);
    // This is (190, 50) inside the label, clear of the short caption at its top left.
    press(area, QPoint(240, 90));
    moveTo(area, QPoint(250, 95));
    release(area, QPoint(250, 95));
    EXPECT_EQ(label->pos(), QPoint(60, 45));
    EXPECT_EQ(textOf(kPath + "_X"), QStringLiteral("60"));
    EXPECT_EQ(textOf(kPath + "_Y"), QStringLiteral("45"));
}

TEST_F(Label2Test, ADragOnTheCaptionMovesTheLabelAndLeavesTheCaptionInPlace)
{
    TCSLabel2 *label = makeLabel(kBox);
    label->setShapeVisible(false);
    // Taken in area coordinates before the drag, since the area stays still while the label and
    // its caption move.
    const QPoint grip = label->mapTo(area, label->Label1->geometry().center());
    press(area, grip);
    moveTo(area, grip + QPoint(20, 10));
    release(area, grip + QPoint(20, 10));
    EXPECT_EQ(label->pos(), QPoint(70, 50));
    EXPECT_EQ(label->Label1->pos(), QPoint(5, 0));
    EXPECT_EQ(textOf(kPath + "_X"), QStringLiteral("70"));
}

TEST_F(Label2Test, AShiftDragOnTheFrameResizesWithTheSmallestSizeTwentyOne)
{
    TCSLabel2 *label = makeLabel(kBox);
    press(label, QPoint(10, 10));
    // The width 21 is just accepted, while the height 15 is too small and leaves the old 60 in
    // place; it is not raised to 21.
    moveTo(label, QPoint(21, 15), Qt::ShiftModifier);
    release(label, QPoint(21, 15));
    EXPECT_EQ(label->geometry(), QRect(50, 40, 21, 60));
    EXPECT_EQ(textOf(kPath + "_WIDTH"), QStringLiteral("21"));
}

TEST_F(Label2Test, WordWrapFontAndFaceAreReadFromTheElement)
{
    TCSLabel2 *label = makeLabel(kBox + QStringLiteral("<WORDWRAP>True</WORDWRAP><FONTNAME>DejaVu Serif</FONTNAME>"
                                                      "<FONTSIZE>14</FONTSIZE><FONTSTYLE>ITALIC</FONTSTYLE>"
                                                      "<SECONDCOLOR>#123456</SECONDCOLOR><TABINDEX>1</TABINDEX>"));
    EXPECT_TRUE(label->Label1->wordWrap());
    EXPECT_EQ(label->fontName(), QStringLiteral("DejaVu Serif"));
    // QFont returns the family that was asked for, so this holds even where the font is not
    // installed.
    EXPECT_EQ(label->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(label->fontSize(), 14);
    // The stored word ITALIC in capitals yields bold and italic together, whereas italic alone is
    // written back below as "Italic".
    EXPECT_EQ(label->fontStyle(), FontStyles(FontStyle::Bold | FontStyle::Italic));
    EXPECT_EQ(label->Label1->SecondColor, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(label->tabOrder(), 1);
    label->setFontStyle(FontStyle::Italic);
    // Writes the current properties to the element; the colour and tab index must come back in the
    // form they were read, and the style in its new one.
    label->WriteToElement();
    EXPECT_EQ(textOf(kPath + "_SECONDCOLOR"), QStringLiteral("#123456"));
    EXPECT_EQ(textOf(kPath + "_FONTSTYLE"), QStringLiteral("Italic"));
    EXPECT_EQ(textOf(kPath + "_TABINDEX"), QStringLiteral("1"));
}

} // namespace
