/*
 * Compares the command-line tool with the editor itself: the objects and the picture it gives for
 * a screen must match the editor's work area. The parameterised tests open a copy of the sample
 * skin in a real form, select one catalogue entry and run the tool on the same file. The last test
 * edits a skin in the form, saves it and compares the canvas with a render of the saved file. Both
 * sides are given the same fixed clock, and the tests are skipped when the sample skin is not
 * there.
 */
#include "skin_fixture.h"

#include "document/screen_catalogue.h"
#include "editor/code_form.h"
#include "editor/canvas_view.h"
#include "objects/tcs_button.h"
#include "objects/tcs_label2.h"
#include "objects/tcs_menu.h"
#include "objects/tcs_mixer_row.h"
#include "objects/work_area.h"
#include "scripted_prompts.h"

#include <QImage>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The same moment as the "2024-03-07T09:05" passed to the tool. Change them together, or anything
// drawn from the clock will differ between the two sides.
const QDateTime kClock(QDate(2024, 3, 7), QTime(9, 5));

// Builds one line of eight tab-separated columns. The last stays empty unless the object is a
// button or label with its text enabled, and the path stays empty for an object without an XPath
// property. The caption is filled in last, so a "%1" inside it is not replaced by a later arg().
QString Row(QWidget *object)
{
    QString text;
    if (auto *button = qobject_cast<TCSButton *>(object); button && button->textEnable())
        text = button->buttonText();
    if (auto *label = qobject_cast<TCSLabel2 *>(object); label && label->textEnable())
        text = label->labelText();
    QString path = object->property("XPath").toString();
    const QRect g = object->geometry();
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
        .arg(object->objectName(), object->metaObject()->className(), path)
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .arg(text);
}

// The work area of the editor after a click on the entry's thumbnail, written
// out the way the list reads.
QString EditorList(const TCodeForm &form)
{
    // The order matters, because the lists are compared as one text: a mixer row is followed by
    // its prototype and then its copies, a menu strip by its buttons.
    QString list = "name\tclass\tpath\tx\ty\twidth\theight\ttext\n";
    for (QWidget *object : form.workArea()->objects()) {
        list += Row(object);
        if (auto *row = qobject_cast<TCSMixerRow *>(object)) {
            list += Row(row->prototype());
            for (TCSPanel *copy : row->copies())
                list += Row(copy);
        }
        if (auto *strip = qobject_cast<TCSMenu *>(object))
            for (TCSButton *button : strip->buttons())
                list += Row(button);
    }
    return list;
}

class SameAsTheEditor : public ::testing::TestWithParam<QString>
{
protected:
    // The clock is set before the skin is opened and the entry selected, so nothing is built with
    // the real time. A skip or a fatal failure here keeps the test body from running.
    void SetUp() override
    {
        skinFile = CopySampleSkin(sample);
        if (skinFile.isEmpty())
            GTEST_SKIP() << "the sample skin is not there";
        form.session().clock = [] { return kClock; };
        ASSERT_TRUE(form.openSkin(skinFile));
        form.SaveState(GetParam());
        // A message would mean that opening the skin or selecting the entry ran into trouble, and
        // the comparison would then start from a doubtful state.
        ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n');
    }

    // Members are destroyed in reverse order, so the form goes first, while the prompts and the
    // skin's folder still exist.
    QTemporaryDir sample;
    QString skinFile;
    ScriptedPrompts prompts; // answers No to the size question
    TCodeForm form;
};

} // namespace

TEST_P(SameAsTheEditor, ListGivesTheObjectsOfTheEditorsWorkArea)
{
    const ToolRun run = RunTool({"list", skinFile, "--screen", GetParam(), "--clock", "2024-03-07T09:05"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, EditorList(form));
    // Requires the header and at least two objects, so two lists that are equally empty do not
    // pass.
    EXPECT_GT(run.out.count('\n'), 2);
}

TEST_P(SameAsTheEditor, RenderGivesWhatTheEditorsWorkAreaShows)
{
    const QString output = sample.filePath("render.png");
    const ToolRun run = RunTool({"render", skinFile, "--screen", GetParam(), "-o", output, "--clock", "2024-03-07T09:05"});
    ASSERT_EQ(run.code, 0) << run.err;

    // The main window's layout makes the work area as large as the image.
    const QSize size = form.backgroundImage().size();
    // Grows the work area to the image where needed but never shrinks it; the grab then takes only
    // the image's rectangle.
    form.workArea()->resize(size.expandedTo(form.workArea()->size()));
    form.show();
    const QImage shown = form.workArea()->grab(QRect(QPoint(0, 0), size)).toImage().convertToFormat(QImage::Format_RGB32);
    // QImage counts images of different formats as unequal, so both sides are brought to the same
    // one before they are compared.
    const QImage rendered = QImage(output).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(rendered.size(), size);
    EXPECT_TRUE(rendered == shown) << "the rendered image differs from the editor's work area";
}

// What the work area shows after an edit is what a fresh load of the saved
// file shows: a resized button or a new font lays its caption out as a load
// does.
TEST(LiveView, AfterEachKindOfEditTheWorkAreaShowsWhatRenderMakesOfTheSavedFile)
{
    // Searches only the work area's direct objects, not the buttons of a menu or the copies of a
    // mixer row. Gives nullptr when no object has the path or the one found is not a TCSPanel.
    const auto objectAt = [](TCodeForm &form, const QString &path) -> TCSPanel * {
        for (QWidget *object : form.workArea()->objects())
            if (object->property("XPath").toString() == path)
                return qobject_cast<TCSPanel *>(object);
        return nullptr;
    };
    // The casts in the edits below are unchecked, so each path must name an object of the type
    // that its edit expects.
    const struct
    {
        const char *edit;
        const char *key;
        const char *object;
        std::function<void(TCSPanel *)> perform;
    } edits[] = {
        {"resize a button", "Screen_0", "SCREENS_MAIN_BUTTONS_BUTTON2",
         [](TCSPanel *button) {
             QTest::mousePress(button, Qt::LeftButton, {}, QPoint(3, 3));
             // QTest::mouseMove takes no keyboard modifiers, so the move is sent as a general
             // mouse event with Shift held.
             QTest::mouseEvent(QTest::MouseMove, button, Qt::NoButton, Qt::ShiftModifier, QPoint(150, 90));
             QTest::mouseRelease(button, Qt::LeftButton, Qt::ShiftModifier, QPoint(150, 90));
         }},
        {"a larger font for a text label", "Screen_0", "SCREENS_MAIN_LABELS_MAINTITLE",
         [](TCSPanel *object) {
             auto *label = static_cast<TCSLabel2 *>(object);
             // The old values are remembered before the change and the element is written after
             // it; the checks below need the edit to mark the window as modified and to reach the
             // saved file.
             label->rememberElementValues();
             label->setFontSize(28);
             label->WriteToElement();
         }},
        {"another face for a button", "Screen_0", "SCREENS_MAIN_BUTTONS_BUTTON3",
         [](TCSPanel *object) {
             auto *button = static_cast<TCSButton *>(object);
             button->rememberElementValues();
             button->setFontName("DejaVu Serif");
             button->WriteToElement();
         }},
    };
    for (const auto &e : edits) {
        // Each edit starts from its own copy of the sample and its own form, so a difference
        // points to that edit alone.
        QTemporaryDir sample;
        const QString skinFile = CopySampleSkin(sample);
        if (skinFile.isEmpty())
            GTEST_SKIP() << "the sample skin is not there";
        ScriptedPrompts prompts;
        TCodeForm form;
        form.session().clock = [] { return kClock; };
        ASSERT_TRUE(form.openSkin(skinFile));
        form.SaveState(e.key);
        TCSPanel *object = objectAt(form, e.object);
        ASSERT_NE(object, nullptr) << e.edit;
        e.perform(object);
        QCoreApplication::processEvents();
        // Without this check an edit that had no effect would pass, since an untouched screen also
        // matches its render.
        ASSERT_TRUE(form.isWindowModified()) << e.edit;
        // The tool reads the file, not the form, so the save must come before the render.
        ASSERT_TRUE(form.Save1Click()) << e.edit;

        const QString output = sample.filePath("render.png");
        const ToolRun run = RunTool({"render", skinFile, "--screen", e.key, "-o", output, "--clock", "2024-03-07T09:05"});
        ASSERT_EQ(run.code, 0) << run.err;
        const QSize size = form.backgroundImage().size();
        form.workArea()->resize(size.expandedTo(form.workArea()->size()));
        form.show();
        QCoreApplication::processEvents();
        // Comes after the resize, the show and the pending events, so the picture taken next
        // reflects all of them.
        form.canvas().refresh();
        // The canvas's picture: the screen without the selection's outline,
        // which is the editor's, not the skin's.
        const QImage shown = form.canvas().picture().copy(QRect(QPoint(0, 0), size));
        // Only the render is converted, so the canvas's picture has to be in RGB32 already for the
        // two to compare equal.
        EXPECT_TRUE(QImage(output).convertToFormat(QImage::Format_RGB32) == shown)
            << e.edit << ": the work area differs from a render of the saved file";
    }
}

// Every screen and dialog of the sample: each builds its own mix of objects.
QStringList EveryEntryKey()
{
    // Runs while the tests are being registered, before any fixture exists, so the keys come from
    // the catalogue and not from the sample skin.
    const ScreenCatalogue catalogue;
    QStringList keys;
    for (const CatalogueEntry &entry : catalogue.screens() + catalogue.dialogs())
        keys.append(entry.key);
    return keys;
}

// The key becomes part of the test's name. GoogleTest accepts only letters, digits and underscores
// there and needs each name to be unique, so a key like Screen_0 fits, while one with a space
// would not.
INSTANTIATE_TEST_SUITE_P(SampleSkin, SameAsTheEditor, ::testing::ValuesIn(EveryEntryKey()),
                         [](const auto &info) { return info.param.toStdString(); });
