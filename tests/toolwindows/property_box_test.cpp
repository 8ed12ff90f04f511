/*
 * Types into the property box's line edits with simulated keys and checks the resulting text, the
 * recorded messages and the reported edits. Two mechanisms meet here: a key filter decides which
 * characters get in, and value checks complain when no object is selected or fill in a zero when
 * one is. The box learns about the selection through a callback that reads a plain bool, so a test
 * can change the answer between two keys.
 */
#include "qt_printers.h"
#include "scripted_prompts.h"
#include "toolwindows/object_property_box.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Compared word for word with the recorded messages, so a change of wording in the box has to be
// repeated here.
const QString kInvalidKey = QStringLiteral("Invalid key pressed!");
const QString kNoObject = QStringLiteral("Object must be selected before modifying an object property");

class PropertyBoxTest : public ::testing::Test
{
protected:
    // The callback captures the fixture and reads the flag at each call, so a new value counts
    // from the next key on.
    PropertyBoxTest()
        : box([this] { return selected; })
    {
        // Records each edit as the field's number and its full text, so "42" typed into field 3
        // leaves "3=4" and then "3=42".
        QObject::connect(&box, &ObjectPropertyBox::edited, [this](PropertyField field, const QString &text) {
            edits << QStringLiteral("%1=%2").arg(int(field)).arg(text);
        });
        box.show();
    }

    QLineEdit *field(PropertyField which) { return box.field(which); }

    // Members are built in the order they are declared: the prompts are in place and the flag is
    // true before the box exists and can ask for either.
    ScriptedPrompts prompts;
    bool selected = true;
    ObjectPropertyBox box;
    QStringList edits;
};

TEST_F(PropertyBoxTest, FieldsCarryTheirNamesAndLimits)
{
    // The position in this array is the numeric value of PropertyField, so the names have to stay
    // in the order of the enum.
    const char *names[] = {"LeftValue", "TopValue", "WidthValue", "HeightValue", "IconLeftProp", "IconTopProp",
                           "IconWidthProp", "IconHeightProp", "XOffSetProp", "YOffSetProp", "MixerSpaceProp",
                           "SliderCountProp"};
    for (int i = 0; i < 12; ++i) {
        QLineEdit *edit = field(PropertyField(i));
        EXPECT_EQ(edit->objectName(), QString::fromLatin1(names[i]));
        // A minus sign counts as a character: the longest values are 9999 and -999.
        EXPECT_EQ(edit->maxLength(), 4);
        EXPECT_FALSE(edit->hasFrame());
    }
    EXPECT_EQ(box.title(), QStringLiteral("Object Properties"));
}

TEST_F(PropertyBoxTest, KeyFilterPassesDigitsAndRefusesTheRest)
{
    QTest::keyClicks(field(PropertyField::Width), QStringLiteral("12a"));
    EXPECT_EQ(field(PropertyField::Width)->text(), QStringLiteral("12"));
    // The two digits pass without a message; only the letter is reported, and it leaves the text
    // alone.
    EXPECT_EQ(prompts.messages, QStringList{kInvalidKey});

    // Enter, Escape, Tab and the paste shortcut are characters too.
    prompts.messages.clear();
    QTest::keyClick(field(PropertyField::Width), Qt::Key_Return);
    QTest::keyClick(field(PropertyField::Width), Qt::Key_Escape);
    QTest::keyClick(field(PropertyField::Width), Qt::Key_Tab);
    QTest::keyClick(field(PropertyField::Width), Qt::Key_V, Qt::ControlModifier);
    // One message for each of the four keys, Ctrl+V included, so nothing can be pasted by
    // keyboard.
    EXPECT_EQ(prompts.messages.size(), 4);
    EXPECT_EQ(field(PropertyField::Width)->text(), QStringLiteral("12"));

    // Backspace and the arrows keep working.
    QTest::keyClick(field(PropertyField::Width), Qt::Key_Left);
    // The cursor stood behind "12" and Left moved it between the digits, so Backspace removes the
    // 1.
    QTest::keyClick(field(PropertyField::Width), Qt::Key_Backspace);
    EXPECT_EQ(field(PropertyField::Width)->text(), QStringLiteral("2"));
}

TEST_F(PropertyBoxTest, MinusOnlyAtTheStartAndOnlyOnce)
{
    QLineEdit *y = field(PropertyField::YOffset);
    QTest::keyClicks(y, QStringLiteral("-"));
    EXPECT_EQ(y->text(), QStringLiteral("-"));
    // The first minus is refused because the field already starts with one, the 5 is accepted, and
    // the last minus is refused again.
    QTest::keyClicks(y, QStringLiteral("-5-"));
    EXPECT_EQ(y->text(), QStringLiteral("-5"));
    QLineEdit *x = field(PropertyField::XOffset);
    x->setText(QStringLiteral("7"));
    // Behind the 7, where a minus is not at the start and so has to be refused.
    x->setCursorPosition(1);
    QTest::keyClicks(x, QStringLiteral("-"));
    EXPECT_EQ(x->text(), QStringLiteral("7"));
    // A misplaced minus is dropped without the message that a letter causes.
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(PropertyBoxTest, FifthCharacterIsRefusedSilently)
{
    QTest::keyClicks(field(PropertyField::Height), QStringLiteral("12345"));
    EXPECT_EQ(field(PropertyField::Height)->text(), QStringLiteral("1234"));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(PropertyBoxTest, WithoutSelectionEveryChangeComplainsButEmptyingDoesNot)
{
    selected = false;
    QTest::keyClicks(field(PropertyField::Width), QStringLiteral("12"));
    // One complaint per change: the first for "1", the second for "12". The text still goes in.
    EXPECT_EQ(prompts.messages, (QStringList{kNoObject, kNoObject}));
    prompts.messages.clear();
    QTest::keyClick(field(PropertyField::Width), Qt::Key_Backspace);
    // "12" becomes "1", which is a change to a filled field and complains.
    EXPECT_EQ(prompts.messages, QStringList{kNoObject});
    QTest::keyClick(field(PropertyField::Width), Qt::Key_Backspace);
    // Emptying the field adds nothing, so the list still holds the single message from the
    // previous key.
    EXPECT_EQ(prompts.messages, QStringList{kNoObject});
    EXPECT_TRUE(field(PropertyField::Width)->text().isEmpty());

    // Left checks each key pressed down, before the key reaches the field.
    prompts.messages.clear();
    QTest::keyClicks(field(PropertyField::Left), QStringLiteral("5"));
    EXPECT_TRUE(prompts.messages.isEmpty()); // the field was empty
    // The arrow changes no text, but the field now holds "5" when the key goes down, so the check
    // complains.
    QTest::keyClick(field(PropertyField::Left), Qt::Key_Right);
    EXPECT_EQ(prompts.messages, QStringList{kNoObject});
}

TEST_F(PropertyBoxTest, ChecksInspectTheirOwnFieldAndFillZero)
{
    QTest::keyClicks(field(PropertyField::IconLeft), QStringLiteral("3"));
    // Typing an icon position makes the check look at the matching offset and put a zero into it
    // while it is empty.
    EXPECT_EQ(field(PropertyField::XOffset)->text(), QStringLiteral("0"));
    // The vertical offset is still untouched here; it gets its zero from the icon's top field
    // below.
    EXPECT_TRUE(field(PropertyField::YOffset)->text().isEmpty());
    QTest::keyClicks(field(PropertyField::IconTop), QStringLiteral("3"));
    EXPECT_EQ(field(PropertyField::YOffset)->text(), QStringLiteral("0"));
    // The icon size and the slider count only show values.
    QTest::keyClicks(field(PropertyField::IconWidth), QStringLiteral("3"));
    QTest::keyClicks(field(PropertyField::SliderCount), QStringLiteral("3"));
    EXPECT_TRUE(field(PropertyField::IconWidth)->text().isEmpty());
    EXPECT_TRUE(field(PropertyField::SliderCount)->text().isEmpty());
    // Typing into the slider count does not set off the zero fill of the mixer space either.
    EXPECT_TRUE(field(PropertyField::MixerSpace)->text().isEmpty());

    // Left fills its empty field before the key lands.
    QTest::keyClicks(field(PropertyField::Left), QStringLiteral("5"));
    // The zero is written on the key press and the 5 lands behind it, hence "05" and not "5".
    EXPECT_EQ(field(PropertyField::Left)->text(), QStringLiteral("05"));
}

TEST_F(PropertyBoxTest, ClearingDuringASelectionLeavesZerosWhereChecksRun)
{
    // Every field starts with a 9, so one that the clearing missed would show up in either group
    // below.
    for (int i = 0; i < 12; ++i)
        box.setText(PropertyField(i), QStringLiteral("9"));
    box.ClearPropertyFields();
    // Emptying these fields sets off their checks, which put the zero back while an object is
    // selected.
    for (PropertyField zero : {PropertyField::Width, PropertyField::Height, PropertyField::XOffset,
                               PropertyField::YOffset, PropertyField::MixerSpace})
        EXPECT_EQ(box.text(zero), QStringLiteral("0")) << int(zero);
    // These stay empty. Left, for one, fills its zero on a key press, and clearing from code sends
    // no key.
    for (PropertyField empty : {PropertyField::Left, PropertyField::Top, PropertyField::IconLeft,
                                PropertyField::IconTop, PropertyField::IconWidth, PropertyField::IconHeight,
                                PropertyField::SliderCount})
        EXPECT_TRUE(box.text(empty).isEmpty()) << int(empty);
    // Fills from code are not edits.
    EXPECT_TRUE(edits.isEmpty());
}

TEST_F(PropertyBoxTest, TypedTextIsReportedAsAnEdit)
{
    QTest::keyClicks(field(PropertyField::Height), QStringLiteral("42"));
    // Each key reports the whole text so far, not just the new character; 3 is the number of the
    // Height field.
    EXPECT_EQ(edits, (QStringList{QStringLiteral("3=4"), QStringLiteral("3=42")}));
}

} // namespace
