/*
 * Opens the sample skin in a real editor form and checks what its screens end up showing. The
 * fixture opens the skin anew for each test, SaveState then shows the screen with a given key, and
 * the test reads the result back from the widgets of the work area. Lookups see the screen shown
 * last, so SaveState has to come before them.
 */
#include "editor/code_form.h"
#include "objects/tcs_button.h"
#include "objects/tcs_mixer.h"
#include "objects/work_area.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

#include <gtest/gtest.h>

namespace {

const QString kSample = QStringLiteral(FENNICK_SAMPLES_DIR "/Garnet Sample/skin.xml");

// The button of the screen on show whose element is called `name`.
TCSButton *buttonNamed(const TCodeForm &form, const QString &name)
{
    // The cast skips objects of other classes, and the first button with a matching Hint wins.
    // Null means the screen has no such button, which the variant test accepts as a valid result.
    for (QWidget *object : form.workArea()->objects())
        if (auto *button = qobject_cast<TCSButton *>(object); button && button->Hint == name)
            return button;
    return nullptr;
}

class SampleSkinTest : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on an open
    // skin.
    void SetUp() override { ASSERT_TRUE(form.openSkin(kSample)) << prompts.messages.join('\n').toStdString(); }

    // Declared before the form, so it is built first and destroyed last.
    ScriptedPrompts prompts; // answers No to every size question
    TCodeForm form;
};

} // namespace

TEST_F(SampleSkinTest, EveryScreenAndDialogLoadsWithoutAnError)
{
    for (const auto *list : {&form.catalogue().screens(), &form.catalogue().dialogs()}) {
        for (const CatalogueEntry &entry : *list) {
            form.SaveState(entry.key);
            EXPECT_TRUE(prompts.messages.isEmpty()) << entry.key.toStdString() << ": "
                                                    << prompts.messages.join('\n').toStdString();
            EXPECT_EQ(form.shownScreenKey(), entry.key);
            EXPECT_FALSE(form.backgroundImage().isNull()) << entry.key.toStdString();
            EXPECT_FALSE(form.workArea()->objects().isEmpty()) << entry.key.toStdString();
            // Cleared per screen, so a message is reported under the key that caused it and not
            // again under later ones.
            prompts.messages.clear();
        }
    }
}

TEST_F(SampleSkinTest, EachVariantShowsTheObjectsThatBelongToIt)
{
    // Rows for related keys check both sides of a variant: WHERETO is shown on Screen_10 and
    // absent on Screen_13, while FULLWHERETO is the reverse.
    const struct
    {
        const char *key;
        const char *element;
        bool shown;
        const char *caption; // checked when shown and not null
    } cases[] = {
        {"Screen_0", "BUTTON1", true, "PLAYLIST"},
        {"Screen_10", "TURNBYTURNMAP", false, nullptr},
        {"Screen_10", "WHERETO", true, "WHERE TO?"},
        {"Screen_10", "FULLWHERETO", false, nullptr},
        {"Screen_12", "TURNBYTURNMAP", false, nullptr},
        {"Screen_12", "SPEED", false, nullptr},
        {"Screen_13", "WHERETO", false, nullptr},
        {"Screen_13", "FULLWHERETO", true, "WHERE TO?"},
        {"Screen_18", "TURNBYTURNLISTVIEW", true, nullptr},
        {"Dialog_5", "LOAD", false, nullptr},
        {"Dialog_6", "LOAD", true, nullptr},
        {"Dialog_12", "PASSWORDOK", false, nullptr},
        {"Dialog_12", "OK", true, nullptr},
        {"Dialog_13", "PASSWORDOK", true, "OK"},
        {"Dialog_13", "CLOSE", false, nullptr},
        {"Dialog_15", "BUTTON1", true, "q"},
        {"Dialog_15", "BUTTON33", true, "]"},
        {"Dialog_8", "BUTTON27", true, "#"},
    };
    for (const auto &c : cases) {
        form.SaveState(c.key);
        const TCSButton *button = buttonNamed(form, c.element);
        EXPECT_EQ(button != nullptr, c.shown) << c.key << " " << c.element;
        if (button && c.caption) {
            EXPECT_EQ(button->buttonText(), c.caption) << c.key << " " << c.element;
        }
    }
}

TEST_F(SampleSkinTest, MixerScreensBuildTheirRowsWithTheScreensSliderCount)
{
    const struct
    {
        const char *key;
        int sliders;
    } cases[] = {{"Screen_5", 4}, {"Screen_6", 10}, {"Screen_7", 5}};
    for (const auto &c : cases) {
        form.SaveState(c.key);
        // findChild returns a single mixer, so one row stands for the whole screen.
        const TCSMixer *row = form.workArea()->findChild<TCSMixer *>();
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(row->sliderCount(), c.sliders) << c.key;
    }
}

TEST_F(SampleSkinTest, TheHomeScreenStacksTheMenuStripOnTop)
{
    form.SaveState("Screen_0");
    const QList<QWidget *> objects = form.workArea()->objects();
    ASSERT_FALSE(objects.isEmpty());
    // Qt keeps child widgets in stacking order with the topmost last, so a lower index means
    // further back. A name without a widget gives -1.
    const QObjectList &stack = form.workArea()->children();
    const auto indexOf = [&](const char *name) { return stack.indexOf(form.workArea()->findChild<QWidget *>(name)); };
    EXPECT_LT(indexOf("Logo_0"), indexOf("Button_1"));
    EXPECT_LT(indexOf("Button_1"), indexOf("Label_1_Label"));
    EXPECT_LT(indexOf("Label_1_Label"), indexOf("Icon_0"));
    EXPECT_LT(indexOf("Icon_0"), indexOf("Menu_1"));
    EXPECT_EQ(stack.last(), form.workArea()->findChild<QWidget *>("Menu_1"));
}
