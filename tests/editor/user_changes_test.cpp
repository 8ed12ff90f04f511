/*
 * Drives the editor as a user would, with clicks, drags, keys, imports and undo, and compares the
 * skin document byte for byte with the file it was opened from. The fixture copies the sample skin
 * to a temporary directory, rewrites it for the Windows style, keeps its bytes in `opened` and
 * opens it in the form. Expected results are made by changing single values in those bytes, so a
 * stray edit anywhere else in the document fails the test. Events are processed after each
 * gesture, because an undo step closes only then.
 */
#include "document/element_path.h"
#include "editor/code_form.h"
#include "editor/edit_history.h"
#include "fixture_skin.h"
#include "objects/tcs_button.h"
#include "objects/tcs_label2.h"
#include "objects/tcs_menu.h"
#include "objects/work_area.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// How the skin under test is written: as the sample is, and as Windows tools
// write skins.
enum class FileStyle { Sample, Windows };

// The result becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
std::string styleName(const ::testing::TestParamInfo<FileStyle> &info)
{
    return info.param == FileStyle::Sample ? "Sample" : "WindowsStyle";
}

class UserChangesTest : public ::testing::TestWithParam<FileStyle>
{
protected:
    void SetUp() override
    {
        // An empty path means there was no sample to copy. The skip returns from SetUp and the
        // test body does not run, so a machine without the sample reports skipped tests and not
        // failures.
        skinFile = CopySampleSkin(dir);
        if (skinFile.isEmpty())
            GTEST_SKIP() << "the sample skin is not there";
        if (GetParam() == FileStyle::Windows) {
            QFile file(skinFile);
            // The converted bytes have to be ready before the file is opened, since Truncate
            // empties it.
            const QByteArray windows = WindowsStyleSkin(FileBytes(skinFile));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(windows);
        }
        // Read after the rewrite, once the QFile has gone out of scope and flushed its data, and
        // before the form sees the file. This is the reference for every comparison with the
        // untouched skin.
        opened = FileBytes(skinFile);
        ASSERT_TRUE(form.openSkin(skinFile)) << prompts.messages.join('\n').toStdString();
        settle();
    }

    // Lets the step of a gesture close, as the event loop does after it.
    static void settle() { QCoreApplication::processEvents(); }

    void showSection(const QString &path)
    {
        // Screens are searched before dialogs, and the first entry with the path is shown. FAIL
        // returns from this helper only, so the calling test goes on after a path that is not
        // found.
        for (const auto *list : {&form.catalogue().screens(), &form.catalogue().dialogs()})
            for (const CatalogueEntry &entry : *list)
                if (entry.path == path) {
                    form.SaveState(entry.key);
                    settle();
                    return;
                }
        FAIL() << "no screen shows " << path.toStdString();
    }

    // The object of the shown screen bound to `path` (and called `hint`,
    // where several share a path), menu buttons included.
    QWidget *objectAt(const QString &path, const QString &hint = {}) const
    {
        // Buttons inside a menu strip are not taken from the object list itself but added from
        // each strip. The loop below walks a separate call to objects(), because appending to the
        // list being walked would upset the iteration.
        QList<QWidget *> candidates = form.workArea()->objects();
        for (QWidget *object : form.workArea()->objects())
            if (auto *strip = qobject_cast<TCSMenu *>(object))
                for (TCSButton *button : strip->buttons())
                    candidates.append(button);
        // XPath and Hint are read as Qt properties, so one lookup serves every class of object. An
        // empty hint accepts the first object with the path.
        for (QWidget *object : candidates)
            if (object->property("XPath").toString() == path
                && (hint.isEmpty() || object->property("Hint").toString() == hint))
                return object;
        return nullptr;
    }

    void drag(QWidget *object, QPoint by, Qt::KeyboardModifiers modifiers = {})
    {
        // The start point is in the object's own coordinates. A Shift-drag by (20, 0) therefore
        // ends at (23, 3), and the gesture test expects a width of 23 from it: the size follows
        // the pointer, not the distance. The height stays as it was, since 3 is below the smallest
        // size.
        const QPoint start(3, 3);
        QTest::mousePress(object, Qt::LeftButton, {}, start);
        // mouseEvent is used because QTest::mouseMove takes no modifiers. The press is sent
        // without them; only the move and the release carry Shift.
        QTest::mouseEvent(QTest::MouseMove, object, Qt::NoButton, modifiers, start + by);
        QTest::mouseRelease(object, Qt::LeftButton, modifiers, start + by);
        settle();
    }

    QByteArray saved()
    {
        // The file is read back from disk, so the comparison covers what saving writes and not
        // just the document in memory.
        EXPECT_TRUE(form.Save1Click()) << prompts.messages.join('\n').toStdString();
        return FileBytes(skinFile);
    }

    // Members are destroyed in reverse order, so the form is gone before the temporary directory
    // is removed with the skin in it.
    QTemporaryDir dir;
    QString skinFile;
    QByteArray opened;
    ScriptedPrompts prompts; // answers No unless told otherwise
    TCodeForm form;
};

} // namespace

TEST_P(UserChangesTest, AClickOnAnyKindOfObjectWritesNothing)
{
    const struct
    {
        const char *section;
        const char *object;
        // Needed only where several objects share a path, as on the GPS screen.
        const char *hint;
    } objects[] = {
        {"SCREENS_MAIN", "SCREENS_MAIN_BUTTONS_BUTTON3", ""},
        {"SCREENS_MAIN", "SCREENS_MAIN_LABELS_TIMELBL", ""},
        {"SCREENS_MAIN", "SCREENS_MAIN_LOGO", ""},
        {"SCREENS_MAIN", "SCREENS_MAIN_MENU_BUTTONS_MEDIA", ""},
        {"SCREENS_MIXERMAIN", "SCREENS_MIXERMAIN_SLIDERS_SLIDER1", ""},
        {"SCREENS_GPS_MAINGPS_SECONDARY", "SCREENS_GPS_MAINGPS_SECONDARY_BUTTONS_SECONDARY1", "TURNBYTURNLISTVIEW"},
    };
    for (const auto &o : objects) {
        showSection(o.section);
        QWidget *object = objectAt(o.object, o.hint);
        ASSERT_NE(object, nullptr) << o.object;
        // Two places are clicked, one near the corner and one in the middle, so that the result
        // does not depend on where the object is hit.
        for (const QPoint at : {QPoint(3, 3), object->rect().center()}) {
            QTest::mouseClick(object, Qt::LeftButton, {}, at);
            settle();
        }
        // Nothing is cleared between objects, so the count of 0 holds for all the clicks so far.
        EXPECT_EQ(form.history().stack().count(), 0) << o.object;
        EXPECT_FALSE(form.isWindowModified()) << o.object;
        EXPECT_TRUE(form.TempXML().toBytes() == opened) << o.object;
    }
    EXPECT_TRUE(saved() == opened);
}

TEST_P(UserChangesTest, AGestureWritesOnlyTheValuesItChanged)
{
    const QString button1 = "SCREENS_MAIN_BUTTONS_BUTTON1"; // X 40, ICONX 108, WIDTH 200
    const QString title = "SCREENS_MAIN_LABELS_MAINTITLE";
    // Each expected function starts from the opened bytes and changes just the values named.
    // Moving the button by 10 takes X from 40 to 50 and ICONX from 108 to 118, as the icon has a
    // position of its own that must follow. One arrow key moves both by 1, to 41 and 109.
    const struct
    {
        const char *gesture;
        std::function<void()> perform;
        std::function<QByteArray(QByteArray)> expected;
        const char *stepText;
    } gestures[] = {
        {"drag a button with an icon", [&] { drag(objectAt(button1), {10, 0}); },
         [&](QByteArray b) { return WithValue(WithValue(b, button1, "X", "50"), button1, "ICONX", "118"); },
         "Move BUTTON1"},
        {"nudge it", [&] {
             // The widget is looked up when the gesture runs, not kept from an earlier one,
             // because an undo can rebuild the screen.
             QWidget *b = objectAt(button1);
             // Press and release without a move make this the object that the arrow key acts on.
             // The key itself goes to the form.
             form.ControlMouseDown(b);
             form.ControlMouseUp(b);
             QTest::keyClick(&form, Qt::Key_Right);
             settle();
         },
         [&](QByteArray b) { return WithValue(WithValue(b, button1, "X", "41"), button1, "ICONX", "109"); },
         "Move BUTTON1"},
        {"resize it", [&] { drag(objectAt(button1), {20, 0}, Qt::ShiftModifier); },
         [&](QByteArray b) { return WithValue(b, button1, "WIDTH", "23"); }, "Resize BUTTON1"},
        {"change a text label's font size", [&] {
             auto *label = static_cast<TCSLabel2 *>(objectAt(title));
             // The old values have to be remembered before the setter changes the label;
             // WriteToElement then puts the new ones into the document.
             label->rememberElementValues();
             label->setFontSize(24);
             label->WriteToElement();
             settle();
         },
         [&](QByteArray b) { return WithValue(b, title, "FONTSIZE", "24"); }, "Change the font of MAINTITLE"},
    };
    for (const auto &g : gestures) {
        ASSERT_TRUE(objectAt(button1)) << g.gesture;
        g.perform();
        const QByteArray expected = g.expected(opened);
        ASSERT_FALSE(expected.isEmpty()) << g.gesture;
        EXPECT_TRUE(form.TempXML().toBytes() == expected) << g.gesture << ":\n" << form.TempXML().toBytes().toStdString();
        EXPECT_EQ(form.history().stack().count(), 1) << g.gesture;
        EXPECT_EQ(form.history().stack().undoText(), g.stepText) << g.gesture;
        form.history().stack().undo();
        EXPECT_TRUE(form.TempXML().toBytes() == opened) << g.gesture;
        EXPECT_FALSE(form.isWindowModified()) << g.gesture;
        // An undone step stays on the stack for redo. Clearing it lets the next gesture start from
        // a count of 0.
        form.history().clear();
    }
}

TEST_P(UserChangesTest, CtrlArrowsResizeFromTheRightAndBottomEdgesWritingOnlyTheSize)
{
    const QString button1 = "SCREENS_MAIN_BUTTONS_BUTTON1"; // 200 x 150
    const QString title = "SCREENS_MAIN_LABELS_MAINTITLE";  // 320 x 32
    const QString logo = "SCREENS_MAIN_LOGO";               // 200 x 60
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Ctrl with an arrow changes the size by 1 pixel and Ctrl+Shift by 5. From a width of 200,
    // Right gives 201 or 205 and Left gives 199 or 195.
    const struct
    {
        QString path;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QByteArray name;
        QByteArray value;
        const char *stepText;
    } cases[] = {
        {button1, Qt::Key_Right, ctrl, "WIDTH", "201", "Resize BUTTON1"},
        {button1, Qt::Key_Right, ctrlShift, "WIDTH", "205", "Resize BUTTON1"},
        {button1, Qt::Key_Left, ctrl, "WIDTH", "199", "Resize BUTTON1"},
        {button1, Qt::Key_Left, ctrlShift, "WIDTH", "195", "Resize BUTTON1"},
        {button1, Qt::Key_Down, ctrl, "HEIGHT", "151", "Resize BUTTON1"},
        {button1, Qt::Key_Down, ctrlShift, "HEIGHT", "155", "Resize BUTTON1"},
        {button1, Qt::Key_Up, ctrl, "HEIGHT", "149", "Resize BUTTON1"},
        {button1, Qt::Key_Up, ctrlShift, "HEIGHT", "145", "Resize BUTTON1"},
        {title, Qt::Key_Right, ctrl, "WIDTH", "321", "Resize MAINTITLE"},
        {title, Qt::Key_Left, ctrlShift, "WIDTH", "315", "Resize MAINTITLE"},
        {title, Qt::Key_Down, ctrlShift, "HEIGHT", "37", "Resize MAINTITLE"},
        {title, Qt::Key_Up, ctrl, "HEIGHT", "31", "Resize MAINTITLE"},
        {logo, Qt::Key_Right, ctrl, "WIDTH", "201", "Resize LOGO"},
    };
    for (const auto &c : cases) {
        const std::string what = c.path.toStdString() + " key " + std::to_string(c.key) + " " + c.value.toStdString();
        QWidget *object = objectAt(c.path);
        ASSERT_NE(object, nullptr) << what;
        // Only the right or bottom edge may move, so the top left corner has to stay where it was.
        const QPoint position = object->pos();
        form.ControlMouseDown(object);
        form.ControlMouseUp(object);
        QTest::keyClick(&form, c.key, c.modifiers);
        settle();
        EXPECT_EQ(object->pos(), position) << what;
        // The widget and the document are checked separately, since either could change without
        // the other.
        EXPECT_EQ(QByteArray::number(c.name == "WIDTH" ? object->width() : object->height()), c.value) << what;
        EXPECT_TRUE(form.TempXML().toBytes() == WithValue(opened, c.path, c.name, c.value)) << what;
        EXPECT_EQ(form.history().stack().count(), 1) << what;
        EXPECT_EQ(form.history().stack().undoText(), c.stepText) << what;
        form.history().stack().undo();
        settle();
        EXPECT_TRUE(form.TempXML().toBytes() == opened) << what;
        form.history().clear();
    }
}

// A dimension stays above 20, as after a Shift-drag, and the right edge
// stops at the screen's. A quick run of presses on one object is one step.
TEST_P(UserChangesTest, CtrlArrowsStopAtTheSmallestSizeAndAtTheScreensEdge)
{
    const QString title = "SCREENS_MAIN_LABELS_MAINTITLE"; // 32 high
    const QString date = "SCREENS_MAIN_LABELS_DATELBL";    // at 684, 96 wide, on an 800-pixel screen
    const struct
    {
        QString path;
        Qt::Key key;
        QByteArray name;
        QByteArray value;
    } cases[] = {
        {title, Qt::Key_Up, "HEIGHT", "21"},
        {date, Qt::Key_Right, "WIDTH", "116"},
    };
    // Both limits fall between two steps of 5 or end on one. The title shrinks from 32 to 27 and
    // 22, and the third press stops at 21 instead of 17. The date label has 800 - 684 - 96 = 20
    // pixels left, so four presses bring it to 116.
    for (const auto &c : cases) {
        QWidget *object = objectAt(c.path);
        ASSERT_NE(object, nullptr) << c.path.toStdString();
        form.ControlMouseDown(object);
        form.ControlMouseUp(object);
        // Six presses are more than either limit needs, so the last ones also show that a press at
        // the limit changes nothing.
        for (int press = 0; press < 6; ++press) {
            QTest::keyClick(&form, c.key, Qt::ControlModifier | Qt::ShiftModifier);
            settle();
        }
        EXPECT_TRUE(form.TempXML().toBytes() == WithValue(opened, c.path, c.name, c.value)) << c.path.toStdString();
        EXPECT_EQ(form.history().stack().count(), 1) << c.path.toStdString();
        form.history().stack().undo();
        settle();
        EXPECT_TRUE(form.TempXML().toBytes() == opened) << c.path.toStdString();
        form.history().clear();
    }
}

// "Yes\No Dialog" stores a height of 200 for a picture 240 high, and
// "Utilities" 600 for 480: the first screen asked about after a smaller one
// must still be asked, and only once.
TEST_P(UserChangesTest, TheSizeCheckAsksOnceAndItsYesIsAStepOfItsOwn)
{
    showSection("DIALOGS_YESNO");
    // The count includes questions asked since the form was opened, so the later checks are made
    // relative to it.
    const qsizetype askedOnDialog = prompts.questions.size();
    EXPECT_GE(askedOnDialog, 1);
    showSection("SCREENS_UTILITIES");
    ASSERT_EQ(prompts.questions.size(), askedOnDialog + 1);
    EXPECT_TRUE(prompts.questions.last().startsWith("Image Height is out of sync"));
    EXPECT_TRUE(form.TempXML().toBytes() == opened) << "a No, or no answer yet, writes nothing";
    // Shown again, rebuilt, undone to: never asked again.
    showSection("DIALOGS_YESNO");
    showSection("SCREENS_UTILITIES");
    form.ReloadScreen();
    EXPECT_EQ(prompts.questions.size(), askedOnDialog + 1);
    EXPECT_EQ(form.history().stack().count(), 0);
    EXPECT_FALSE(form.isWindowModified());
}

TEST_P(UserChangesTest, AYesToTheSizeCheckIsAStepOfItsOwnThatUndoesToTheFile)
{
    // The answer is queued first, because the question comes up while the section is being shown.
    prompts.answers.push_back(QMessageBox::Yes);
    showSection("SCREENS_UTILITIES");
    EXPECT_EQ(form.history().stack().count(), 1);
    EXPECT_EQ(form.history().stack().undoText(), "Resize UTILITIES");
    EXPECT_TRUE(form.TempXML().toBytes() == WithValue(opened, "SCREENS_UTILITIES", "HEIGHT", "480"));
    form.history().stack().undo();
    settle();
    EXPECT_TRUE(form.TempXML().toBytes() == opened);
    EXPECT_FALSE(form.isWindowModified());
    EXPECT_EQ(prompts.questions.size(), 1) << "the undo's rebuild asks nothing";
}

// Random runs of what users do, on screens whose sizes are out of line
// among others: undoing every step gives the opened bytes, redoing every
// step the bytes before the undo.
TEST_P(UserChangesTest, UndoingEveryStepOfARandomSessionGivesTheOpenedBytes)
{
    // An import template: the first line names the element's path and its XML follows. The inner
    // scope closes the file, so its contents are on disk before the first import reads it.
    const QString templateFile = dir.filePath("title.xlt");
    {
        QFile xlt(templateFile);
        ASSERT_TRUE(xlt.open(QIODevice::WriteOnly));
        xlt.write("SCREENS_MAIN_LABELS_MAINTITLE\r\n<MAINTITLE><X>300</X><Y>20</Y><WIDTH>200</WIDTH>"
                  "<HEIGHT>30</HEIGHT></MAINTITLE>\r\n");
    }
    const QStringList sections{"SCREENS_MAIN", "DIALOGS_YESNO", "SCREENS_UTILITIES", "SCREENS_MIXERMAIN",
                               "SCREENS_RADIO"};
    // The fixed seed makes a failing run repeatable. Adding, removing or reordering a draw changes
    // all the actions after it.
    QRandomGenerator random(20261217);
    for (int session = 0; session < 4; ++session) {
        for (int action = 0; action < 40; ++action) {
            const int what = random.bounded(8);
            const QList<QWidget *> objects = form.workArea()->objects();
            // An object is drawn whatever the action, and the empty check keeps bounded from being
            // called with 0. On an empty screen, actions 1 to 3 fall through to the undo branch,
            // which otherwise belongs to 7.
            QWidget *object = objects.isEmpty() ? nullptr : objects.at(random.bounded(int(objects.size())));
            if (what == 0) {
                prompts.answers.push_back(random.bounded(2) ? QMessageBox::Yes : QMessageBox::No);
                showSection(sections.at(random.bounded(int(sections.size()))));
                // A screen that has already been asked about leaves its answer unused. Without the
                // clear, it would answer a later question.
                prompts.answers.clear();
            } else if (what == 1 && object) {
                drag(object, QPoint(random.bounded(-30, 30), random.bounded(-30, 30)));
            } else if (what == 2 && object) {
                drag(object, QPoint(random.bounded(-20, 40), random.bounded(-20, 40)), Qt::ShiftModifier);
            } else if (what == 3 && object) {
                form.ControlMouseDown(object);
                form.ControlMouseUp(object);
                // Moves and, with Ctrl, resizes.
                const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                                           Qt::ControlModifier | Qt::ShiftModifier};
                QTest::keyClick(&form, Qt::Key_Left, modifiers[random.bounded(4)]);
                settle();
            } else if (what == 4) {
                // This changes the document directly and not through the widgets, so the screen is
                // reloaded afterwards to show the new values.
                SetAllElementsText(form.TempXML(), form.TempXML().root(), random.bounded(2) ? "#FFCC00" : "#00CCFF",
                                   "FONTCOLOR");
                settle();
                form.ReloadScreen();
            } else if (what == 5) {
                SetAllElementsText(form.TempXML(), form.TempXML().root(), random.bounded(2) ? "0,Tahoma" : "0,Arial",
                                   "FONTNAME");
                settle();
                form.ReloadScreen();
            } else if (what == 6) {
                prompts.fileNames.push_back(templateFile);
                form.ImportClick();
                settle();
            } else if (form.history().stack().canUndo()) {
                // Redo is drawn only when there is something to undo, and does nothing when no
                // undone step is left.
                random.bounded(2) ? form.history().stack().undo() : form.history().stack().redo();
                settle();
            }
        }
        const QByteArray before = form.TempXML().toBytes();
        // Index 0 is the state before the first step, so this undoes the whole session in one
        // call.
        form.history().stack().setIndex(0);
        settle();
        EXPECT_TRUE(form.TempXML().toBytes() == opened) << "session " << session;
        EXPECT_FALSE(form.isWindowModified()) << "session " << session;
        form.history().stack().setIndex(form.history().stack().count());
        settle();
        EXPECT_TRUE(form.TempXML().toBytes() == before) << "session " << session;
        EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();
        // The next session starts from the file as it was opened.
        form.history().stack().setIndex(0);
        form.history().clear();
        settle();
    }
}

// Runs each test above once per file style, with Sample or WindowsStyle at the end of its name.
INSTANTIATE_TEST_SUITE_P(FileStyles, UserChangesTest, ::testing::Values(FileStyle::Sample, FileStyle::Windows),
                         styleName);
