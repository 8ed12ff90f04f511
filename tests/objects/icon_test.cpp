/*
 * Exercises a picture control bound to an element of a skin document: geometry is read from the
 * element, changed with the mouse and written back on release. Most tests start from one prepared
 * picture, drive it by simulated mouse input, and then compare both its geometry and the text left
 * in the document. The remaining tests cover loading picture files, sizing the control to its
 * picture, and the opacity hint given to Qt. Positions are given either in the picture or in the
 * area around it, depending on which widget is passed to the mouse helpers.
 */
#include "object_fixture.h"

#include "objects/tcs_icon.h"

#include <QTemporaryDir>

namespace {

// Places the picture at columns 100 to 139 and rows 50 to 79 of the area; the grip points in the
// tests are chosen to fall inside that box.
const char *kLogoSkin = "<SKIN><SCREENS><MAIN><LOGO><X>100</X><Y>50</Y><WIDTH>40</WIDTH><HEIGHT>30</HEIGHT>"
                        "</LOGO></MAIN></SCREENS></SKIN>";

class IconTest : public ObjectTest
{
protected:
    // The document is loaded and the path and document pointer are set before ReadGeometry, which
    // needs them to find the element. The log is attached last.
    TCSIcon *makePicture(bool isImage = true)
    {
        load(kLogoSkin);
        auto *picture = new TCSIcon(area);
        picture->XPath = QStringLiteral("SCREENS_MAIN_LOGO");
        picture->XMLDoc = &doc;
        // Decides whether a drag is written back to the document; the picture can be moved by the
        // mouse in either case.
        picture->IsImage = isImage;
        picture->ReadGeometry();
        picture->show();
        log.attach(picture);
        return picture;
    }
    MouseLog log;
};

struct PictureResize
{
    QPoint corner;
    QSize expected;
};

class PictureResizeTest : public IconTest, public ::testing::WithParamInterface<PictureResize>
{
};

// With Shift held, the cursor position in the picture becomes the new size while the top left
// corner stays at (100, 50). Width and height are judged separately.
TEST_P(PictureResizeTest, ShiftDragKeepsDimensionsOfFiveOrLess)
{
    TCSIcon *picture = makePicture();
    press(picture, QPoint(2, 2));
    moveTo(picture, GetParam().corner, Qt::ShiftModifier);
    EXPECT_EQ(picture->geometry(), QRect(QPoint(100, 50), GetParam().expected));
    release(picture, GetParam().corner);
}

// Corner (4, 30) would make the width 4, so the old 40 is kept while the height becomes 30. 6 is
// the smallest value accepted, and at (5, 5) both old dimensions stay.
INSTANTIATE_TEST_SUITE_P(Corners, PictureResizeTest,
                         ::testing::Values(PictureResize{{4, 30}, {40, 30}}, PictureResize{{6, 6}, {6, 6}},
                                           PictureResize{{5, 5}, {40, 30}}));

TEST_F(IconTest, APicturePushedAgainstAnEdgeLeavesItAsSoonAsTheCursorTurns)
{
    TCSIcon *picture = makePicture();
    press(area, QPoint(110, 60));
    // The grip is 10 pixels into the picture, so x would become 490; it is held at 360, where the
    // right edge reaches 400.
    moveTo(area, QPoint(500, 60));
    EXPECT_EQ(picture->pos(), QPoint(360, 50));
    // Turning back by 10 moves the picture by 10 at once. Reckoned from the original grip, x would
    // still be 480 and the picture would stay stuck at 360.
    moveTo(area, QPoint(490, 60));
    EXPECT_EQ(picture->pos(), QPoint(350, 50));
    release(area, QPoint(490, 60));
    EXPECT_EQ(textOf("SCREENS_MAIN_LOGO_X"), QStringLiteral("350"));
}

TEST_F(IconTest, AClickWritesNothingAndADragWritesThePositionOnly)
{
    // The element has no WIDTH or HEIGHT, so comparing its whole XML also shows that neither is
    // added by a click or a drag.
    load("<SKIN><SCREENS><MAIN><LOGO><X>3</X><Y>4</Y></LOGO></MAIN></SCREENS></SKIN>");
    auto *picture = new TCSIcon(area);
    picture->XPath = QStringLiteral("SCREENS_MAIN_LOGO");
    picture->XMLDoc = &doc;
    picture->IsImage = true;
    picture->ReadGeometry();
    // With no stored size, the box is set by hand so that the press at (8, 9) in the area falls
    // inside the picture.
    picture->resize(20, 10);
    picture->show();
    press(picture, QPoint(5, 5));
    release(picture, QPoint(5, 5));
    EXPECT_EQ(xmlOf("SCREENS_MAIN_LOGO"), QStringLiteral("<LOGO><X>3</X><Y>4</Y></LOGO>"));
    press(area, QPoint(8, 9));
    moveTo(area, QPoint(18, 9));
    release(area, QPoint(18, 9));
    EXPECT_EQ(xmlOf("SCREENS_MAIN_LOGO"), QStringLiteral("<LOGO><X>13</X><Y>4</Y></LOGO>"));
}

TEST_F(IconTest, APictureNotMarkedAsImageWritesNothing)
{
    TCSIcon *picture = makePicture(false);
    press(area, QPoint(105, 55));
    moveTo(area, QPoint(125, 75));
    release(area, QPoint(125, 75));
    EXPECT_EQ(picture->pos(), QPoint(120, 70));
    EXPECT_EQ(textOf("SCREENS_MAIN_LOGO_X"), QStringLiteral("100"));
}

TEST_F(IconTest, ARightClickWritesNothingAndIsReportedOnceEach)
{
    TCSIcon *picture = makePicture();
    // Moves the picture away from its stored x of 100, so that an unwanted write would be visible
    // as 10.
    picture->move(10, 10);
    // Puts the cursor in place beforehand, and the log is then cleared, so no move is counted for
    // the click itself.
    moveTo(picture, QPoint(5, 5));
    log.entries.clear();
    press(picture, QPoint(5, 5), Qt::RightButton);
    release(picture, QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(textOf("SCREENS_MAIN_LOGO_X"), QStringLiteral("100"));
    EXPECT_EQ(log.count('d'), 1);
    EXPECT_EQ(log.count('u'), 1);
    EXPECT_EQ(log.count('m'), 0);
}

TEST_F(IconTest, WithoutADocumentAPictureNeitherReadsNorWrites)
{
    // XMLDoc is left unset on purpose; reading and writing must then both return without touching
    // the geometry.
    auto *picture = new TCSIcon(area);
    picture->setGeometry(5, 6, 7, 8);
    picture->XPath = QStringLiteral("SCREENS_MAIN_LOGO");
    picture->IsImage = true;
    picture->ReadGeometry();
    picture->WriteGeometry();
    EXPECT_EQ(picture->geometry(), QRect(5, 6, 7, 8));
}

TEST_F(IconTest, AFileThatCannotBeDecodedIsReportedAndTheOldPictureStays)
{
    QTemporaryDir folder;
    QPixmap blue(12, 9);
    blue.fill(Qt::blue);
    // The first save fails because the Icons folder does not exist yet; the right-hand side then
    // creates it and saves again, and the comma makes the second save the result that counts.
    ASSERT_TRUE(blue.save(folder.filePath("Icons/Media.png")) || (QDir(folder.path()).mkpath("Icons"),
                                                                   blue.save(folder.filePath("Icons/Media.png"))));
    QFile broken(folder.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    auto *picture = new TCSIcon(area);
    picture->setAutoSize(true);
    // The lower-case name with a backslash must find Icons/Media.png even where file names are
    // case-sensitive and the separator is a slash.
    EXPECT_TRUE(picture->loadSkinPicture(folder.path(), QStringLiteral("icons\\media.png")));
    EXPECT_EQ(picture->size(), QSize(12, 9));

    QString error;
    EXPECT_FALSE(picture->loadPicture(folder.filePath("broken.png"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("broken.png"))) << error.toStdString();
    EXPECT_EQ(picture->picture().size(), QSize(12, 9));
    EXPECT_FALSE(picture->loadSkinPicture(folder.path(), QStringLiteral("icons\\missing.png")));
    EXPECT_EQ(picture->picture().size(), QSize(12, 9));
}

TEST_F(IconTest, APictureNamedForADenseScreenIsStillShownPixelForPixel)
{
    QTemporaryDir folder;
    QPixmap blue(12, 9);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(folder.filePath("Logo@2x.png")));
    auto *picture = new TCSIcon(area);
    picture->setAutoSize(true);
    // Qt gives an image read from a name ending in @2x a device pixel ratio of 2, which would show
    // this one at 6 by 4.5. The control has to undo that to keep 12 by 9.
    ASSERT_TRUE(picture->loadPicture(folder.filePath("Logo@2x.png"), nullptr));
    EXPECT_EQ(picture->picture().deviceIndependentSize(), QSizeF(12, 9));
    EXPECT_EQ(picture->size(), QSize(12, 9));
}

TEST_F(IconTest, AnAutoSizingPictureKeepsItsPicturesSizeButAnEmptyOneTakesAnySize)
{
    auto *picture = new TCSIcon(area);
    picture->setAutoSize(true);
    picture->setBoxSize(QSize(30, 20));
    EXPECT_EQ(picture->size(), QSize(30, 20));
    QPixmap small(8, 6);
    small.fill(Qt::green);
    picture->setPicture(small);
    picture->setBoxSize(QSize(30, 20));
    EXPECT_EQ(picture->size(), QSize(8, 6));
    picture->show();
    // A plain resize of the visible control must snap back to the picture's size too, not only one
    // made through setBoxSize.
    picture->resize(40, 40);
    EXPECT_EQ(picture->size(), QSize(8, 6));
}

// Qt paints nothing beneath a control that says it is opaque, so only a
// picture without transparency that covers the whole control may say so.
TEST_F(IconTest, OnlyAnOpaquePictureCoveringTheControlHidesWhatLiesBeneath)
{
    QPixmap opaque(40, 30);
    opaque.fill(Qt::red);
    QPixmap halfSize = opaque;
    // Changes only this copy. With a ratio of 2 its 40 by 30 pixels cover just 20 by 15 of the
    // control, so the rest would be left unpainted.
    halfSize.setDevicePixelRatio(2);
    QPixmap translucent(40, 30);
    translucent.fill(Qt::transparent);
    const struct
    {
        const char *name;
        QPixmap picture;
        QSize size;
        bool hides;
    } cases[] = {
        {"no picture", QPixmap(), {40, 30}, false},
        {"opaque, same size", opaque, {40, 30}, true},
        {"opaque, control smaller", opaque, {20, 10}, true},
        {"opaque, control larger", opaque, {41, 30}, false},
        {"transparent", translucent, {40, 30}, false},
        {"opaque, drawn at half its size", halfSize, {40, 30}, false},
    };
    TCSIcon *picture = makePicture();
    // One control goes through all the cases in turn, so the attribute must be cleared as well as
    // set, after a new picture and after a resize alike. At 41 by 30 a single uncovered column is
    // enough to clear it.
    for (const auto &c : cases) {
        picture->setPicture(c.picture);
        picture->resize(c.size);
        EXPECT_EQ(picture->testAttribute(Qt::WA_OpaquePaintEvent), c.hides) << c.name;
    }
}

} // namespace
