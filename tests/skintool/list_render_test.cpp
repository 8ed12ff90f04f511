/*
 * Runs the list and render commands on a small generated skin and compares exact output text,
 * pixels and folder contents. The tests of list look at the table of objects and at the errors
 * that replace it. The tests of render look at image choice, preview, progress and, above all, at
 * what is on disk after a failure. Several of them remove the image of Dialog_22, the last
 * catalogue entry, so that a run over all entries fails only at its end.
 */
#include "skin_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// A dialog with one button, one label and an element that names no "X"
// anywhere, so it is no object.
void AddExitDialogObjects(SkinFixture &skin)
{
    for (const auto &[name, value] : std::initializer_list<std::pair<const char *, const char *>>{
             {"X", "4"}, {"Y", "6"}, {"WIDTH", "30"}, {"HEIGHT", "12"}, {"ENABLETEXT", "True"}})
        skin.set(QStringLiteral("DIALOGS_EXIT_BUTTONS_YES_") + name, value);
    // No text is set for this label; the caption in the listing comes from the clock given on the
    // command line.
    for (const auto &[name, value] : std::initializer_list<std::pair<const char *, const char *>>{
             {"X", "2"}, {"Y", "30"}, {"WIDTH", "70"}, {"HEIGHT", "10"}})
        skin.set(QStringLiteral("DIALOGS_EXIT_LABELS_TIMELBL_") + name, value);
    skin.set("DIALOGS_EXIT_BUTTONS_BARE_FONTSIZE", "3");
    skin.write();
}

} // namespace

TEST(List, PrintsTheObjectsTheEditorCreatesWithTheirCaptions)
{
    SkinFixture skin;
    AddExitDialogObjects(skin);
    // A fixed clock makes the label's caption the same on each run. 09:05 is shown as 9:5, without
    // leading zeros.
    const ToolRun run = RunTool({"list", skin.folder(), "--screen", "Dialog_4", "--clock", "2024-03-07T09:05"});
    EXPECT_EQ(run.code, 0) << run.err;
    // The comparison covers the whole output, so it also proves that BARE is not listed.
    EXPECT_EQ(run.out, "name\tclass\tpath\tx\ty\twidth\theight\ttext\n"
                       "Button_1\tTCSButton\tDIALOGS_EXIT_BUTTONS_YES\t4\t6\t30\t12\tYES\n"
                       "Label_1_Label\tTCSLabel2\tDIALOGS_EXIT_LABELS_TIMELBL\t2\t30\t70\t10\t9:5\n");
}

TEST(List, RefusesBadOptionsAndReportsASectionThatStopsLoading)
{
    SkinFixture skin;
    AddExitDialogObjects(skin);
    // Screen_25 is one past the last screen, and --set is an option of render that list does not
    // know.
    const struct
    {
        QStringList arguments;
        int code;
        const char *message;
    } cases[] = {
        {{}, 2, "give --screen KEY"},
        {{"--screen", "Screen_25"}, 2, "--screen 'Screen_25' names no catalogue entry: use Screen_0 to Screen_24"},
        {{"--screen", "Dialog_4", "--clock", "09:05"}, 2, "--clock '09:05' is not a time"},
        {{"--screen", "Dialog_4", "--set", "down"}, 2, "Unknown option 'set'"},
    };
    for (const auto &c : cases) {
        const ToolRun run = RunTool(QStringList{"list", skin.skinFile()} + c.arguments);
        EXPECT_EQ(run.code, c.code) << c.arguments.join(' ');
        EXPECT_TRUE(run.err.contains(c.message)) << run.err;
        // No part of the table may come out with an error, not even its heading.
        EXPECT_TRUE(run.out.isEmpty()) << run.out;
    }

    // Broken only after the loop, so that the refusals above are due to their options and not to
    // the skin.
    skin.set("DIALOGS_EXIT_BUTTONS_YES_Y", "six");
    skin.write();
    const ToolRun broken = RunTool({"list", skin.skinFile(), "--screen", "Dialog_4"});
    // The file itself can be read and only the section fails to load, hence 1 and not the 2 of a
    // bad option.
    EXPECT_EQ(broken.code, 1);
    EXPECT_EQ(broken.err, "fennick-skin list: " + skin.skinFile()
                              + ": Dialog_4 stops loading: DIALOGS_EXIT_BUTTONS_YES: 'six' is not a valid integer value\n");
    EXPECT_TRUE(broken.out.isEmpty());
}

TEST(Render, WritesTheEntryAtItsImageSizeFromTheChosenImageSet)
{
    SkinFixture skin;
    // Only the pressed image is red. The colour of one pixel then tells which image set was used.
    QImage pressed(SkinFixture::kImageSize, QImage::Format_RGB32);
    pressed.fill(Qt::red);
    ASSERT_TRUE(pressed.save(skin.folder() + "Dialogs/exit_down.png"));
    // Without --set the result must equal that of "off", which makes "off" the default.
    const struct
    {
        QStringList options;
        QColor corner;
    } cases[] = {
        {{}, Qt::darkGray},
        {{"--set", "off"}, Qt::darkGray},
        {{"--set", "down"}, Qt::red},
    };
    for (const auto &c : cases) {
        // The name is the same for each case, so the later runs also replace an existing image.
        const QString output = skin.folder() + "exit.png";
        const ToolRun run = RunTool(QStringList{"render", skin.skinFile(), "--screen", "Dialog_4", "-o", output} + c.options);
        EXPECT_EQ(run.code, 0) << run.err;
        const QImage image(output);
        EXPECT_EQ(image.size(), SkinFixture::kImageSize);
        EXPECT_EQ(image.pixelColor(1, 1), c.corner) << c.options.join(' ');
    }
}

// The dialog's button and label without their frames: only pixels inside
// them change, the outlines are gone and the label's caption shows its own
// colour where the frame inverted it.
TEST(Render, PreviewDrawsTheScreenWithoutFrames)
{
    SkinFixture skin;
    AddExitDialogObjects(skin);
    // Raises the height from 10 to 16. The label rectangle below repeats this value and has to
    // change with it.
    skin.set("DIALOGS_EXIT_LABELS_TIMELBL_HEIGHT", "16");
    // Pure yellow has pure blue as its inverse: 255, 255, 0 becomes 0, 0, 255. The pixel checks
    // below rely on this pair.
    skin.set("DIALOGS_EXIT_LABELS_TIMELBL_FONTCOLOR", "#FFFF00");
    skin.write();
    // Repeats the numbers of AddExitDialogObjects. QRect::bottomRight() is the last pixel inside,
    // here (33, 17), so it lies on the outline.
    const QRect button(4, 6, 30, 12);
    const QRect label(2, 30, 70, 16);
    // Indexed by the preview flag: 0 is the view with frames, 1 the one without.
    QImage images[2];
    for (const bool preview : {false, true}) {
        const QString output = skin.folder() + (preview ? "device.png" : "editor.png");
        QStringList arguments{"render", skin.skinFile(), "--screen", "Dialog_4", "--clock", "2024-03-07T09:05", "-o", output};
        if (preview)
            arguments << "--preview";
        const ToolRun run = RunTool(arguments);
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        // One format for both, so that pixel() gives opaque values that compare directly with
        // qRgb().
        images[preview] = QImage(output).convertToFormat(QImage::Format_RGB32);
    }
    const QImage &editor = images[0];
    const QImage &device = images[1];
    ASSERT_EQ(device.size(), SkinFixture::kImageSize);
    const QRgb background = QColor(Qt::darkGray).rgb();
    // Opposite corners of each object lie on its outline: black with frames, the plain background
    // without.
    for (const QPoint corner : {button.topLeft(), button.bottomRight(), label.topLeft(), label.bottomRight()}) {
        EXPECT_EQ(editor.pixel(corner), qRgb(0, 0, 0));
        EXPECT_EQ(device.pixel(corner), background);
    }
    int captionPixels = 0;
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x) {
            // ASSERT stops at the first pixel that differs, where EXPECT could print a message for
            // thousands of them.
            if (!button.contains(x, y) && !label.contains(x, y))
                ASSERT_EQ(device.pixel(x, y), editor.pixel(x, y)) << x << ',' << y;
            // Counts pure yellow only. Pixels blended at the edges of letters have other colours
            // and are passed over.
            if (label.contains(x, y) && device.pixel(x, y) == qRgb(255, 255, 0)) {
                ++captionPixels;
                EXPECT_EQ(editor.pixel(x, y), qRgb(0, 0, 255)) << x << ',' << y;
            }
        }
    // Without this, a caption that was not drawn at all would pass, as the colour check above
    // would never run.
    EXPECT_GT(captionPixels, 0) << "the label's caption in its own colour";
}

TEST(Render, AllWritesOneImagePerCatalogueEntry)
{
    SkinFixture skin;
    // Neither "out" nor "nested" is made here, so render has to create the whole path.
    const QString folder = skin.folder() + "out/nested";
    const ToolRun run = RunTool({"render", skin.skinFile(), "--all", folder});
    EXPECT_EQ(run.code, 0) << run.err;
    // 25 screens, 0 to 24, and 23 dialogs, 0 to 22, make 48.
    EXPECT_EQ(run.out, "Rendered 48 images of " + skin.skinFile() + " to " + folder + "\n");
    const QStringList written = QDir(folder).entryList(QDir::Files);
    EXPECT_EQ(written.size(), 48);
    EXPECT_TRUE(written.contains("Screen_0.png") && written.contains("Screen_24.png") && written.contains("Dialog_22.png"));
}

TEST(Render, KeepGoingWritesWhatItCanAndStillFails)
{
    SkinFixture skin;
    // Removed in the opposite order to the catalogue. The messages below must follow the
    // catalogue, Screen_8 before Dialog_22.
    QFile::remove(skin.folder() + "Dialogs/yesno_off.png");
    QFile::remove(skin.folder() + "Screens/radio_off.png");
    const QString folder = skin.folder() + "shots";
    const ToolRun run = RunTool({"render", skin.skinFile(), "--all", folder, "--keep-going"});
    // Two entries are missing, so the run counts as failed although 48 - 2 = 46 images were
    // written.
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.isEmpty()) << run.out;
    EXPECT_EQ(run.err, "fennick-skin render: " + skin.skinFile()
                           + ": Screen_8 has no background image: Screens\\radio_off.png not found\n"
                             "fennick-skin render: " + skin.skinFile()
                           + ": Dialog_22 has no background image: Dialogs\\yesno_off.png not found\n"
                             "fennick-skin render: 46 of 48 images written to " + folder + "\n");
    const QStringList written = QDir(folder).entryList(QDir::Files);
    EXPECT_EQ(written.size(), 46);
    EXPECT_FALSE(written.contains("Screen_8.png") || written.contains("Dialog_22.png"));

    // The folder exists by now and Dialog_4 can be rendered, so the option alone is what is
    // refused.
    const ToolRun single = RunTool({"render", skin.skinFile(), "--screen", "Dialog_4", "-o", folder + "/x.png", "--keep-going"});
    EXPECT_EQ(single.code, 2);
    EXPECT_TRUE(single.err.contains("--keep-going goes with --all")) << single.err;
}

TEST(Render, AllShowsProgressOnlyOnATerminal)
{
    SkinFixture skin;
    for (const bool terminal : {false, true}) {
        const ToolRun run = RunTool({"render", skin.skinFile(), "--all", skin.folder() + "shots"}, terminal);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_TRUE(run.out.startsWith("Rendered 48 images")) << run.out;
        // With standard error going elsewhere, no progress text or escape sequence may end up in
        // it.
        if (!terminal) {
            EXPECT_TRUE(run.err.isEmpty()) << run.err;
            continue;
        }
        // The carriage return goes back to the start of the line and the escape sequence clears
        // the rest of it, so a shorter name leaves nothing of a longer one behind.
        EXPECT_TRUE(run.err.startsWith("\rRendering 1/48: Screen_0\x1b[K\rRendering 2/48: Screen_1\x1b[K")) << run.err;
        // The last clearing leaves an empty line for the message that follows.
        EXPECT_TRUE(run.err.endsWith("\rRendering 48/48: Dialog_22\x1b[K\r\x1b[K")) << run.err;
    }
}

TEST(Render, AFailureWritesNothing)
{
    SkinFixture skin;
    const QString existing = skin.folder() + "old.png";
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    // Dialog_22 is the last of the 48 entries, so the failure comes when the other images have
    // already been rendered.
    QFile::remove(skin.folder() + "Dialogs/yesno_off.png");
    const struct
    {
        QStringList arguments;
        int code;
        const char *message;
    } cases[] = {
        {{"--all", skin.folder() + "all"}, 1, "Dialog_22 has no background image: Dialogs\\yesno_off.png not found"},
        {{"--all", skin.folder() + "all/nested"}, 1, "Dialog_22 has no background image"},
        {{"--screen", "Dialog_22", "-o", existing}, 1, "nothing written"},
        {{"--screen", "Dialog_4", "-o", skin.folder() + "missing/x.png"}, 1, "Cannot write"},
        {{"--screen", "Dialog_4", "-o", skin.folder() + "x.unknownformat"}, 1, "Cannot write"},
        {{"--screen", "Dialog_4"}, 2, "give either --screen KEY -o FILE.png or --all DIR"},
        {{"--screen", "Dialog_4", "--all", skin.folder() + "all"}, 2, "give either"},
        {{"--all", skin.folder() + "all", "--set", "pressed"}, 2, "--set 'pressed' is neither off nor down"},
    };
    for (const auto &c : cases) {
        const ToolRun run = RunTool(QStringList{"render", skin.skinFile()} + c.arguments);
        EXPECT_EQ(run.code, c.code) << c.arguments.join(' ');
        EXPECT_TRUE(run.err.contains(c.message)) << run.err;
        // Checked for "all/nested" too: a parent folder made on the way must also be gone after
        // the failure.
        EXPECT_FALSE(QFileInfo::exists(skin.folder() + "all"));
        EXPECT_EQ(FileBytes(existing), QByteArray("old"));
    }
    // entryList does not go into subfolders, so the skin's own images in Screens and Dialogs are
    // not counted. Only the old file may remain.
    EXPECT_EQ(QDir(skin.folder()).entryList({"*.png", "*.unknownformat"}, QDir::Files), QStringList{"old.png"});
}

// Images are written as they are rendered, into files that only become the
// targets at the end: a failure leaves a folder that was there before with
// nothing new in it, not even a half-written file.
TEST(Render, AFailureLeavesAnExistingFolderAsItWas)
{
    SkinFixture skin;
    const QString folder = skin.folder() + "shots";
    ASSERT_TRUE(QDir().mkpath(folder));
    // Screen_0 comes first in the catalogue, so writing straight to the target would have
    // destroyed this file long before the failure.
    QFile old(folder + "/Screen_0.png");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QFile::remove(skin.folder() + "Dialogs/yesno_off.png");

    const ToolRun run = RunTool({"render", skin.skinFile(), "--all", folder});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.endsWith("nothing written\n")) << run.err;
    // Hidden entries are listed as well, so a temporary file with a leading dot would be noticed.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Screen_0.png"});
    EXPECT_EQ(FileBytes(folder + "/Screen_0.png"), QByteArray("old"));
}

TEST(List, CommentsAndTextInsideObjectsStayWhatTheyAreThroughALoadAndASave)
{
    SkinFixture skin;
    skin.write();
    // Written the way Windows tools write: byte order mark, CR LF, tabs, and
    // notes among the objects.
    QByteArray xml = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<SKIN>\r\n"
                     "\t<DIALOGS>\r\n\t\t<EXIT>\r\n\t\t\t<WIDTH>80</WIDTH>\r\n\t\t\t<HEIGHT>48</HEIGHT>\r\n"
                     "\t\t\t<BUTTONS>\r\n\t\t\tloose words\r\n\t\t\t\t<YES>\r\n\t\t\t\t\t<!-- note -->\r\n"
                     "\t\t\t\t\t<X>4</X>\r\n\t\t\t\t\t<Y>6</Y>\r\n\t\t\t\t\t<WIDTH>30</WIDTH>\r\n"
                     "\t\t\t\t\t<HEIGHT>12</HEIGHT>\r\n\t\t\t\t\t<FONTCOLOR>#000000</FONTCOLOR>\r\n"
                     "\t\t\t\t</YES>\r\n\t\t\t</BUTTONS>\r\n\t\t</EXIT>\r\n\t</DIALOGS>\r\n</SKIN>\r\n";
    QFile file(skin.skinFile());
    // Comparing the count with the size catches a short write, which would leave a different skin
    // from the one meant.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(xml) == xml.size());
    file.close();

    const ToolRun list = RunTool({"list", skin.folder(), "--screen", "Dialog_4", "--clock", "2024-03-07T09:05"});
    EXPECT_EQ(list.code, 0) << list.err;
    // The loose words and the note between the elements add no row and do not alter the button's.
    EXPECT_EQ(list.out, "name\tclass\tpath\tx\ty\twidth\theight\ttext\n"
                        "Button_1\tTCSButton\tDIALOGS_EXIT_BUTTONS_YES\t4\t6\t30\t12\tYES\n");

    const ToolRun setAll = RunTool({"set-all", skin.skinFile(), "FONTCOLOR", "#FFCC00"});
    EXPECT_EQ(setAll.code, 0) << setAll.err;
    // Byte for byte the old file but for the one colour, so byte order mark, line ends, tabs, note
    // and loose words are all covered. replace() changes xml itself, so the original text is gone
    // after this line.
    EXPECT_EQ(skin.fileBytes(), xml.replace("#000000", "#FFCC00"));
}
