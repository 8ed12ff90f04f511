/*
 * Tests the button object against a small XML skin: reading its element, showing caption, icon and
 * face, following the mouse, and writing changes back. makeButton() loads a document with one
 * button, connects the two through XMLDoc and XPath, reads the element and attaches the mouse log.
 * Gestures are then sent to the work area or the button, and a left release writes the element,
 * which the tests read back as XML or as single values. The log counts presses, moves and releases
 * as 'd', 'm' and 'u' and keeps the sender of each.
 */
#include "object_fixture.h"

#include "document/skin_error.h"
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label.h"
#include "objects/tcs_panel.h"

#include <QMenu>
#include <QTemporaryDir>

namespace {

// The element names below the SKIN root, joined by underscores. Adding "_X" addresses the X
// element inside the button.
const QString kPath = QStringLiteral("SCREENS_MAIN_BUTTONS_BUTTON1");

class ButtonTest : public ObjectTest
{
protected:
    // The document and the path must be set before ReadFromElement(), which takes its values from
    // them. The log is attached last, so setting up leaves no entries. The work area is the parent
    // and owns the button unless a test deletes it.
    TCSButton *makeButton(const QString &properties)
    {
        load(QStringLiteral("<SKIN><SCREENS><MAIN><BUTTONS><BUTTON1>%1</BUTTON1></BUTTONS></MAIN></SCREENS></SKIN>")
                 .arg(properties)
                 .toUtf8()
                 .constData());
        auto *button = new TCSButton(area);
        button->XMLDoc = &doc;
        button->XPath = kPath;
        button->ReadFromElement();
        button->show();
        log.attach(button);
        return button;
    }
    // In the button's own coordinates; tests that send events to the work area map it first.
    QPoint captionCentre(TCSButton *button) { return button->Label1->geometry().center(); }

    MouseLog log;
};

// The button covers x 100 to 179 and y 50 to 89 of the work area; the positions used in the
// gestures below follow from this.
const QString kBox = QStringLiteral("<X>100</X><Y>50</Y><WIDTH>80</WIDTH><HEIGHT>40</HEIGHT>");

// The whole element is compared as text, so a default value added by the release would fail the
// test just as a wrong number would.
TEST_F(ButtonTest, AReleaseWritesWhatTheGestureChangedAndAddsNoDefaults)
{
    const QString box = kBox + QStringLiteral("<TEXT>a</TEXT><TABINDEX>1</TABINDEX>");
    const struct
    {
        const char *gesture;
        QPoint to;
        Qt::KeyboardModifiers modifiers;
        QString expected;
    } gestures[] = {
        {"click", {3, 3}, {}, box},
        {"move", {13, 3}, {}, QString(box).replace("<X>100</X>", "<X>110</X>")},
        {"resize", {60, 3}, Qt::ShiftModifier, QString(box).replace("<WIDTH>80</WIDTH>", "<WIDTH>60</WIDTH>")},
    };
    // All gestures start at (3, 3) inside the button. The move ends at 13, so X grows by 10 to
    // 110. With Shift the width becomes the pointer's distance from the left edge, 60, and the
    // height stays because the pointer does not move vertically.
    for (const auto &g : gestures) {
        TCSButton *button = makeButton(box);
        const QPoint corner = button->pos(); // the gesture in the work area's pixels
        press(area, corner + QPoint(3, 3));
        moveTo(area, corner + g.to, g.modifiers);
        release(area, corner + g.to, Qt::LeftButton, g.modifiers);
        EXPECT_EQ(xmlOf(kPath), QStringLiteral("<BUTTON1>") + g.expected + QStringLiteral("</BUTTON1>")) << g.gesture;
        // Deleted so that the next gesture on the work area meets only its own button.
        delete button;
    }
    EXPECT_EQ(log.count('u'), 3);
}

TEST_F(ButtonTest, WithoutIconXTheIconIsNeverWritten)
{
    TCSButton *button = makeButton(kBox + QStringLiteral("<ICONWIDTH>16</ICONWIDTH>"));
    // A width alone does not make an icon; the ICONX element decides.
    EXPECT_FALSE(button->Icon1->IsIcon);
    button->WriteToElement();
    EXPECT_FALSE(xmlOf(kPath).contains(QStringLiteral("ICONX")));
    EXPECT_FALSE(button->Icon1->hasPicture());
}

// Only a real ICONX element counts: the word ICONS in a text and ICONX in a comment leave IsIcon
// false. Missing numbers read as 0, and the empty box equals QRect(0, 0, 0, 0).
TEST_F(ButtonTest, TheIconIsReadFromItsElementsAndReadingAddsNone)
{
    const struct
    {
        const char *properties;
        bool isIcon;
        QRect box;
        bool iconXAdded;
    } cases[] = {
        {"", false, {}, false},
        {"<NOTE>ICONS</NOTE>", false, {}, false},
        {"<ICONWIDTH>16</ICONWIDTH><ICONHEIGHT>12</ICONHEIGHT>", false, {0, 0, 16, 12}, false},
        {"<ICONY>7</ICONY><!--ICONX-->", false, {0, 7, 0, 0}, false},
        {"<ICONX>3</ICONX><ICONY>4</ICONY><ICONWIDTH>5</ICONWIDTH><ICONHEIGHT>6</ICONHEIGHT>", true, {3, 4, 5, 6}, false},
    };
    for (const auto &c : cases) {
        TCSButton *button = makeButton(kBox + QString::fromUtf8(c.properties));
        EXPECT_EQ(button->Icon1->IsIcon, c.isIcon) << c.properties;
        EXPECT_EQ(QRect(button->iconX(), button->iconY(), button->iconWidth(), button->iconHeight()), c.box)
            << c.properties;
        // An element added without a value would be written in this short form, so finding it
        // would show that reading had changed the document.
        EXPECT_EQ(xmlOf(kPath).contains(QStringLiteral("<ICONX/>")), c.iconXAdded) << c.properties;
        delete button;
    }
}

TEST_F(ButtonTest, TheIconKeepsItsScreenPositionThroughADragOfTheButton)
{
    TCSButton *button = makeButton(kBox + QStringLiteral("<ICONX>120</ICONX><ICONY>55</ICONY>"
                                                         "<ICONWIDTH>16</ICONWIDTH><ICONHEIGHT>12</ICONHEIGHT>"));
    EXPECT_TRUE(button->Icon1->IsIcon);
    // The element holds work area coordinates while the icon's geometry is relative to the button:
    // 120 - 100 = 20 and 55 - 50 = 5.
    EXPECT_EQ(button->Icon1->geometry(), QRect(20, 5, 16, 12));
    // The press is inside the button but away from the icon, so the button is what gets dragged.
    press(area, QPoint(170, 85));
    moveTo(area, QPoint(180, 85));
    release(area, QPoint(180, 85));
    EXPECT_EQ(textOf(kPath + "_X"), QStringLiteral("110"));
    // The icon keeps its offset of 20 inside the button, so with the button at 110 the written
    // value is 110 + 20 = 130.
    EXPECT_EQ(textOf(kPath + "_ICONX"), QStringLiteral("130"));
    // Without a picture the icon box's own size is written back.
    EXPECT_EQ(textOf(kPath + "_ICONWIDTH"), QStringLiteral("16"));
    EXPECT_EQ(textOf(kPath + "_ICONHEIGHT"), QStringLiteral("12"));
}

TEST_F(ButtonTest, AnIconPictureSetsTheIconSizeThatIsWrittenBack)
{
    TCSButton *button = makeButton(kBox + QStringLiteral("<ICONX>120</ICONX><ICONWIDTH>16</ICONWIDTH>"));
    QPixmap picture(24, 18);
    picture.fill(Qt::yellow);
    button->setIcon(picture);
    // Once a picture is set its size wins: the width of 50 changes neither the icon nor what is
    // written.
    button->setIconWidth(50);
    EXPECT_EQ(button->Icon1->size(), QSize(24, 18));
    button->WriteToElement();
    EXPECT_EQ(textOf(kPath + "_ICONWIDTH"), QStringLiteral("24"));
    // ICONHEIGHT was not in the element that was read, so writing the picture's size adds it.
    EXPECT_EQ(textOf(kPath + "_ICONHEIGHT"), QStringLiteral("18"));
}

TEST_F(ButtonTest, TheCaptionIsCentredVerticallyAndOffset)
{
    TCSButton *button = makeButton(QStringLiteral("<X>0</X><Y>0</Y><WIDTH>80</WIDTH><HEIGHT>50</HEIGHT>"
                                                  "<YOFFSET>3</YOFFSET><XOFFSET>2</XOFFSET>"));
    button->setButtonText(QStringLiteral("Play"));
    // The label's height depends on the font, so it is measured. A label 20 high would give (50 -
    // 20) / 2 = 15, and YOFFSET then moves it to 18.
    const int centred = (50 - button->Label1->height()) / 2;
    // textTop() is the centred position without the offset; only the label's real position
    // includes it.
    EXPECT_EQ(button->textTop(), centred);
    // The caption starts 5 pixels from the left edge, and XOFFSET is added to that.
    EXPECT_EQ(button->Label1->pos(), QPoint(5 + 2, centred + 3));
}

TEST_F(ButtonTest, NamedStylesAddToTheWorkAreasBoldAndComeBackInWriterOrder)
{
    TCSButton *button = makeButton(kBox + QStringLiteral("<FONTSTYLE>underline|Italic</FONTSTYLE>"
                                                         "<FONTNAME>DejaVu Serif</FONTNAME><FONTSIZE>12</FONTSIZE>"
                                                         "<FONTCOLOR>00ff00</FONTCOLOR><SECONDCOLOR>#0000FF</SECONDCOLOR>"));
    // Bold is not in the element but comes from the work area. The style names are read without
    // regard to case.
    EXPECT_EQ(button->fontStyle(), FontStyles(FontStyle::Bold | FontStyle::Italic | FontStyle::Underline));
    EXPECT_EQ(button->fontName(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(button->fontSize(), 12);
    // Colours are read with or without a leading #.
    EXPECT_EQ(button->fontColor(), QColor(0, 255, 0));
    EXPECT_EQ(button->fontSecondColor(), QColor(0, 0, 255));
    // Unchanged values keep their spelling; a changed style is written in
    // the writer's order.
    button->WriteToElement();
    EXPECT_EQ(textOf(kPath + "_FONTSTYLE"), QStringLiteral("underline|Italic"));
    button->setFontStyle(button->fontStyle() | FontStyle::Strikeout);
    button->WriteToElement();
    // The rewritten text names every style in effect, so Bold, until now only inherited, appears
    // in the element.
    EXPECT_EQ(textOf(kPath + "_FONTSTYLE"), QStringLiteral("Bold|Italic|Underline|Strikeout"));
    EXPECT_EQ(textOf(kPath + "_FONTSIZE"), QStringLiteral("12"));
    EXPECT_EQ(textOf(kPath + "_FONTCOLOR"), QStringLiteral("00ff00"));
}

// One ENABLETEXT element as it would stand in a skin, with the visibility expected from it.
struct EnableTextCase
{
    const char *element;
    bool shown;
};

class ButtonEnableTextTest : public ButtonTest, public ::testing::WithParamInterface<EnableTextCase>
{
};

TEST_P(ButtonEnableTextTest, TheCaptionSwitchDecidesCaptionAndButtonVisibility)
{
    TCSButton *button = makeButton(kBox + QString::fromLatin1(GetParam().element));
    EXPECT_EQ(button->textEnable(), GetParam().shown);
}

// A missing or empty element counts as true, letter case does not matter, and 0 means false.
INSTANTIATE_TEST_SUITE_P(Values, ButtonEnableTextTest,
                         ::testing::Values(EnableTextCase{"", true}, EnableTextCase{"<ENABLETEXT/>", true},
                                           EnableTextCase{"<ENABLETEXT>false</ENABLETEXT>", false},
                                           EnableTextCase{"<ENABLETEXT>TRUE</ENABLETEXT>", true},
                                           EnableTextCase{"<ENABLETEXT>0</ENABLETEXT>", false}));

TEST_F(ButtonTest, AMalformedValueStopsTheReadWithItsMessage)
{
    // The order of reading matters: X comes before the bad value and XOFFSET after it.
    load("<SKIN><S><B><X>7</X><ENABLETEXT>yes</ENABLETEXT><XOFFSET>9</XOFFSET></B></S></SKIN>");
    auto *button = new TCSButton(area);
    button->XMLDoc = &doc;
    button->XPath = QStringLiteral("S_B");
    try {
        button->ReadFromElement();
        FAIL() << "no error";
    } catch (const SkinError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("'yes' is not a valid boolean value"));
    }
    // The read is not undone: X keeps the 7 taken before the error, and the offset stays 0 because
    // it was never reached.
    EXPECT_EQ(button->x(), 7);
    EXPECT_EQ(button->xOffset(), 0);
}

TEST_F(ButtonTest, TheThirdPanelOnTheWorkAreaTakesTheLastTabPositionAndTheElementKeepsItsIndex)
{
    new TCSPanel(area);
    new TCSPanel(area);
    TCSButton *button = makeButton(kBox + QStringLiteral("<TABINDEX>7</TABINDEX>"));
    // Positions count from one, so after two panels the button gets 3 instead of the 7 in its
    // element.
    EXPECT_EQ(button->tabOrder(), 3);
    button->move(120, 50);
    button->WriteToElement();
    EXPECT_EQ(textOf(kPath + "_X"), QStringLiteral("120"));
    // The position on the work area is not written back; only the changed X is.
    EXPECT_EQ(textOf(kPath + "_TABINDEX"), QStringLiteral("7"));
}

TEST_F(ButtonTest, ARightClickShowsTheMenuAndWritesNothing)
{
    TCSButton *button = makeButton(kBox);
    press(button, QPoint(3, 3), Qt::RightButton);
    // The menu opens on the release, not on the press.
    EXPECT_FALSE(button->RightClick()->isVisible());
    release(button, QPoint(3, 3), Qt::RightButton);
    EXPECT_TRUE(button->RightClick()->isVisible());
    EXPECT_EQ(xmlOf(kPath), QStringLiteral("<BUTTON1>") + kBox + QStringLiteral("</BUTTON1>"));
    EXPECT_EQ(button->pos(), QPoint(100, 50));
    // The open popup is closed before its items are read, so it does not stay on the screen after
    // the test.
    button->RightClick()->hide();
    QStringList captions;
    for (QAction *action : button->RightClick()->actions())
        captions.append(action->text());
    EXPECT_EQ(captions, (QStringList{"Load Icon", "Load Image"}));
}

TEST_F(ButtonTest, NoPopupSuppressesTheMenu)
{
    TCSButton *button = makeButton(kBox);
    button->NoPopup = true;
    press(button, QPoint(3, 3), Qt::RightButton);
    release(button, QPoint(3, 3), Qt::RightButton);
    EXPECT_FALSE(button->RightClick()->isVisible());
}

TEST_F(ButtonTest, LoadIconReadsTheElementAgainWhetherOrNotAFileWasChosen)
{
    TCSButton *button = makeButton(kBox + QStringLiteral("<ICONX>110</ICONX>"));
    // Moved without writing, so a return to (100, 50) can only come from reading the element
    // again.
    button->move(5, 5);
    button->LoadIcon(); // cancelled
    EXPECT_EQ(button->pos(), QPoint(100, 50));
    EXPECT_FALSE(button->Icon1->hasPicture());
    EXPECT_EQ(chooserCalls, QStringList{"TR Image Files|*.gif;*.png;*.bmp;*.jpg;*.jpeg|All Files|*.*/*.png"});
    // The filter holds pairs of label and patterns divided by bars. Qt wants the patterns in
    // brackets with spaces between them, and two semicolons between the pairs.
    EXPECT_EQ(ObjectDialogs::qtFilter(button->Filter),
              QStringLiteral("TR Image Files (*.gif *.png *.bmp *.jpg *.jpeg);;All Files (*.*)"));

    QTemporaryDir folder;
    QPixmap picture(20, 14);
    picture.fill(Qt::cyan);
    ASSERT_TRUE(picture.save(folder.filePath("phone.png")));
    chosenFile = folder.filePath("phone.png");
    button->LoadIcon();
    EXPECT_EQ(button->Icon1->size(), QSize(20, 14));

    QFile broken(folder.filePath("broken.gif"));
    // The file starts like a GIF but has no image data, so it cannot be decoded. It is closed
    // before loading so that its bytes are on disk.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("GIF89a?");
    broken.close();
    chosenFile = broken.fileName();
    button->LoadIcon();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains("broken.gif")) << errors.first().toStdString();
    // A failed load reports one error and leaves the earlier picture in place.
    EXPECT_EQ(button->Icon1->picture().size(), QSize(20, 14));
}

TEST_F(ButtonTest, LoadImageShowsAFaceThatNoLongerTakesPresses)
{
    TCSButton *button = makeButton(kBox);
    QTemporaryDir folder;
    QPixmap face(80, 40);
    face.fill(Qt::darkGray);
    ASSERT_TRUE(face.save(folder.filePath("face.png")));
    chosenFile = folder.filePath("face.png");
    button->LoadImage();
    EXPECT_EQ(button->ButtonImage->size(), QSize(80, 40));
    EXPECT_TRUE(button->ButtonImage->IsImage);
    // The face is as large as the button and would otherwise cover it. Disabled, it leaves the
    // press at (70, 35) to the button, which logs it once.
    EXPECT_FALSE(button->ButtonImage->isEnabled());
    press(button, QPoint(70, 35));
    release(button, QPoint(70, 35));
    EXPECT_EQ(log.count('d'), 1);
}

TEST_F(ButtonTest, ACaptionDragFollowsTheCursorWithoutEdgeMemory)
{
    TCSButton *button = makeButton(kBox);
    button->setButtonText(QStringLiteral("Menu"));
    const QPoint grip = button->mapTo(area, captionCentre(button));
    press(area, grip);
    // Moving 150 to the left would put the button at -50, so it stops at 0.
    moveTo(area, grip - QPoint(150, 0));
    EXPECT_EQ(button->x(), 0);
    moveTo(area, grip - QPoint(140, 0));
    // The 50 pixels beyond the edge are not remembered: moving back by 10 gives 0 + 10 = 10 at
    // once, where counting from the press would give 100 - 140 = -40 and leave the button at 0.
    EXPECT_EQ(button->x(), 10);
    release(area, grip - QPoint(140, 0));
    EXPECT_EQ(textOf(kPath + "_X"), QStringLiteral("10"));
}

TEST_F(ButtonTest, CaptionEventsReachTheEditorOnceWithTheButtonAsSender)
{
    TCSButton *button = makeButton(kBox);
    button->setButtonText(QStringLiteral("Menu"));
    const QPoint grip = button->mapTo(area, captionCentre(button));
    // The pointer is brought to the caption first and the log cleared, so this approach is not
    // counted among the moves of the drag.
    moveTo(area, grip);
    log.entries.clear();
    const QPoint local = captionCentre(button);
    press(area, grip);
    moveTo(area, grip + QPoint(4, 2));
    moveTo(area, grip + QPoint(30, 30), Qt::ShiftModifier);
    release(area, grip + QPoint(30, 30));
    EXPECT_EQ(log.count('d'), 1);
    EXPECT_EQ(log.count('m'), 2);
    EXPECT_EQ(log.count('u'), 1);
    // The events start at the caption label, but the editor must see the button as their sender
    // and positions in the button's coordinates.
    for (const MouseLog::Entry &entry : log.entries)
        EXPECT_EQ(entry.sender, button);
    EXPECT_EQ(log.entries.first().position, local);
    EXPECT_EQ(button->pos(), QPoint(104, 52));
    // The plain move by (4, 2) puts the button at (104, 52). The Shift move then sets the size to
    // the distance from that corner to the pointer.
    EXPECT_EQ(button->size(), QSize(grip.x() + 30 - 104, grip.y() + 30 - 52));
}

TEST_F(ButtonTest, TheIconDragsItselfAndOnlyItsReleaseReachesTheEditor)
{
    TCSButton *button = makeButton(kBox + QStringLiteral("<ICONX>110</ICONX><ICONY>55</ICONY>"
                                                         "<ICONWIDTH>16</ICONWIDTH><ICONHEIGHT>12</ICONHEIGHT>"));
    // Enabled, the icon takes the mouse itself. The press at (112, 57) is inside its box, which
    // starts at (110, 55).
    button->setIconEnable(true);
    moveTo(area, QPoint(112, 57));
    log.entries.clear();
    press(area, QPoint(112, 57));
    moveTo(area, QPoint(132, 67));
    release(area, QPoint(132, 67));
    EXPECT_EQ(log.count('d'), 0);
    EXPECT_EQ(log.count('m'), 0);
    // Only the release is passed on, with the button as sender.
    EXPECT_EQ(log.count('u'), 1);
    EXPECT_EQ(log.entries.first().sender, button);
    EXPECT_EQ(button->pos(), QPoint(100, 50));
    // The pointer moves by (20, 10), so the icon goes from 110 to 130 and from 55 to 65 while the
    // button stays.
    EXPECT_EQ(textOf(kPath + "_ICONX"), QStringLiteral("130"));
    EXPECT_EQ(textOf(kPath + "_ICONY"), QStringLiteral("65"));
}

TEST_F(ButtonTest, AButtonInAParentWithoutADocumentWritesNothing)
{
    auto *button = new TCSButton(area);
    // The path is set but no document is, so a click has to finish without anything to write to.
    button->XPath = kPath;
    button->setGeometry(10, 10, 50, 30);
    button->show();
    press(button, QPoint(5, 5));
    release(button, QPoint(5, 5));
    EXPECT_FALSE(button->hasDocument());
}

} // namespace
