/*
 * Exercises the steps a SkinDocument records for undo. With recording on, edits made through the
 * element functions gather in the document until takeStep hands them over as one DocumentStep,
 * which can then undo and redo them in the tree. The tests compare saved bytes, not trees, so a
 * step that restores the values but disturbs spacing, line ends or spelling fails. The last two
 * cover steps whose content was replaced or whose document is gone.
 */
#include "document/element_path.h"
#include "document/skin_document.h"
#include "document/skin_template.h"

#include "qt_printers.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Mixes spellings that a rewrite would lose: a byte order mark, CRLF, tabs, an empty TEXT tag with
// a blank in it, and BUTTON2 written on one line beside BUTTON1 laid out over several.
const QByteArray kSkin = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<SKIN>\r\n\t<SCREENS>\r\n"
                         "\t\t<MAIN>\r\n\t\t\t<WIDTH>800</WIDTH>\r\n\t\t\t<BUTTONS>\r\n"
                         "\t\t\t\t<BUTTON1>\r\n\t\t\t\t\t<X>5</X>\r\n\t\t\t\t\t<Y>6</Y>\r\n"
                         "\t\t\t\t\t<FONTCOLOR>#000000</FONTCOLOR>\r\n\t\t\t\t\t<TEXT />\r\n\t\t\t\t</BUTTON1>\r\n"
                         "\t\t\t\t<BUTTON2><X>1</X><FONTCOLOR>#111111</FONTCOLOR></BUTTON2>\r\n"
                         "\t\t\t</BUTTONS>\r\n\t\t</MAIN>\r\n\t</SCREENS>\r\n</SKIN>\r\n";

pugi::xml_node at(SkinDocument &doc, const char *path)
{
    return FindElement(doc, path);
}

} // namespace

TEST(DocumentStep, UndoRestoresTheBytesAndRedoReplaysThem)
{
    const struct
    {
        const char *gesture;
        std::function<void(SkinDocument &)> apply;
        // The label expected for the step. It depends on what was edited: X and Y of one object
        // give "Move BUTTON1", WIDTH and HEIGHT "Resize BUTTON2", and the two FONTCOLOR elements a
        // count.
        const char *text;
    } gestures[] = {
        {"move", [](SkinDocument &doc) {
             WriteChildText(doc, at(doc, "SCREENS_MAIN_BUTTONS_BUTTON1"), "X", "50");
             WriteChildText(doc, at(doc, "SCREENS_MAIN_BUTTONS_BUTTON1"), "Y", "60");
         }, "Move BUTTON1"},
        {"add missing properties", [](SkinDocument &doc) {
             WriteChildText(doc, at(doc, "SCREENS_MAIN_BUTTONS_BUTTON2"), "WIDTH", "10");
             WriteChildText(doc, at(doc, "SCREENS_MAIN_BUTTONS_BUTTON2"), "HEIGHT", "20");
         }, "Resize BUTTON2"},
        {"fill and empty texts", [](SkinDocument &doc) {
             WriteChildText(doc, at(doc, "SCREENS_MAIN_BUTTONS_BUTTON1"), "TEXT", "Hello");
             WriteChildText(doc, at(doc, "SCREENS_MAIN_BUTTONS_BUTTON1"), "FONTCOLOR", "");
         }, "Edit BUTTON1"},
        {"text over structure", [](SkinDocument &doc) {
             // BUTTONS holds two whole objects here, which the text displaces; undo has to bring
             // back their elements along with their layout.
             WriteChildText(doc, at(doc, "SCREENS_MAIN"), "BUTTONS", "gone");
         }, "Replace BUTTONS"},
        {"create a screen on the way", [](SkinDocument &doc) {
             // RADIO does not exist, so the lookup itself creates it and the elements below. Those
             // creations belong to the same step, and undo must remove them too.
             WriteChildText(doc, at(doc, "SCREENS_RADIO_BUTTONS_BUTTON1"), "X", "3");
         }, "Add RADIO"},
        {"global colour", [](SkinDocument &doc) { SetAllElementsText(doc, doc.root(), "#FFCC00", "FONTCOLOR"); },
         "Set FONTCOLOR on 2 elements"},
        {"template import", [](SkinDocument &doc) {
             SkinTemplate main;
             ASSERT_TRUE(main.parse("SCREENS_MAIN\n<MAIN><WIDTH>400</WIDTH></MAIN>", "main.xlt", nullptr));
             main.applyTo(doc);
         }, "Replace MAIN"},
    };
    for (const auto &gesture : gestures) {
        SkinDocument doc;
        ASSERT_TRUE(doc.loadFromText(kSkin, nullptr));
        doc.setRecording(true);
        gesture.apply(doc);
        const QByteArray after = doc.toBytes();
        // Without this a gesture that did nothing would pass the undo check trivially.
        ASSERT_NE(after, kSkin) << gesture.gesture;
        const std::unique_ptr<DocumentStep> step = doc.takeStep();
        ASSERT_TRUE(step) << gesture.gesture;
        EXPECT_EQ(step->text(), gesture.text) << gesture.gesture;
        EXPECT_FALSE(doc.takeStep()) << gesture.gesture;
        // The second round shows that undo and redo leave the step fit to be used again.
        for (int round = 0; round < 2; ++round) {
            step->undo();
            EXPECT_EQ(doc.toBytes(), kSkin) << gesture.gesture << " undone";
            step->redo();
            EXPECT_EQ(doc.toBytes(), after) << gesture.gesture << " redone";
        }
        // A later edit after an undo starts from exactly the earlier state.
        step->undo();
        WriteChildText(doc, at(doc, "SCREENS_MAIN_BUTTONS_BUTTON1"), "X", "7");
        QByteArray expected = kSkin;
        EXPECT_EQ(doc.toBytes(), expected.replace("<X>5</X>", "<X>7</X>")) << gesture.gesture;
    }
}

TEST(DocumentStep, NudgesOfOneObjectMergeAndOthersDoNot)
{
    SkinDocument doc;
    ASSERT_TRUE(doc.loadFromText(kSkin, nullptr));
    doc.setRecording(true);
    // Takes the step straight after the write, so one nudge is one step.
    const auto nudge = [&](const char *object, const char *x) {
        WriteChildText(doc, at(doc, object), "X", x);
        return doc.takeStep();
    };
    auto first = nudge("SCREENS_MAIN_BUTTONS_BUTTON1", "6");
    auto second = nudge("SCREENS_MAIN_BUTTONS_BUTTON1", "7");
    auto other = nudge("SCREENS_MAIN_BUTTONS_BUTTON2", "2");
    WriteChildText(doc, at(doc, "SCREENS_MAIN_BUTTONS_BUTTON1"), "FONTCOLOR", "#FF0000");
    auto colour = doc.takeStep();
    EXPECT_TRUE(first->canAbsorb(*second));
    EXPECT_FALSE(first->canAbsorb(*other));
    EXPECT_FALSE(other->canAbsorb(*first));
    EXPECT_FALSE(first->canAbsorb(*colour));
    EXPECT_FALSE(colour->canAbsorb(*first));
    // From here first spans X from 5 to 7, so second is not undone as well. The three remaining
    // steps are undone newest first, the reverse of the order they were made in.
    first->absorb(*second);
    colour->undo();
    other->undo();
    first->undo();
    EXPECT_EQ(doc.toBytes(), kSkin);
}

TEST(DocumentStep, AValueWrittenAsItStandsIsNoStepAndAnUndoneValueIsCleanAgain)
{
    // Character references read as the characters they stand for; a save
    // writes an element afresh only while an edit holds it changed.
    QByteArray skin = kSkin;
    skin.replace("<X>5</X>", "<X>&#53;</X>");
    SkinDocument doc;
    ASSERT_TRUE(doc.loadFromText(skin, nullptr));
    doc.setRecording(true);
    WriteChildText(doc, at(doc, "SCREENS_MAIN_BUTTONS_BUTTON1"), "X", "5");
    EXPECT_FALSE(doc.takeStep());
    EXPECT_EQ(doc.toBytes(), skin);

    WriteChildText(doc, at(doc, "SCREENS_MAIN_BUTTONS_BUTTON1"), "X", "6");
    const std::unique_ptr<DocumentStep> step = doc.takeStep();
    ASSERT_TRUE(step);
    QByteArray moved = skin;
    EXPECT_EQ(doc.toBytes(), moved.replace("<X>&#53;</X>", "<X>6</X>"));
    step->undo();
    EXPECT_EQ(doc.toBytes(), skin);
}

TEST(DocumentStep, AStepOfAnEarlierContentDoesNothing)
{
    SkinDocument doc;
    ASSERT_TRUE(doc.loadFromText(kSkin, nullptr));
    doc.setRecording(true);
    SetAllElementsText(doc, doc.root(), "#FFCC00", "FONTCOLOR");
    auto step = doc.takeStep();
    ASSERT_TRUE(doc.loadFromText("<SKIN><X>1</X></SKIN>", nullptr));
    // Loading replaced the tree the step was recorded on; neither undoing it nor destroying it may
    // touch the new one.
    step->undo();
    step.reset();
    EXPECT_EQ(doc.toBytes(), "<SKIN><X>1</X></SKIN>");
}

// The undo stack may outlive the document (a window closing): its steps must
// not reach into the freed document, which the sanitizer build sees.
TEST(DocumentStep, AStepOutlivingItsDocumentDoesNothing)
{
    // Held by pointer so that the document can be destroyed while the step lives on.
    auto doc = std::make_unique<SkinDocument>();
    ASSERT_TRUE(doc->loadFromText(kSkin, nullptr));
    doc->setRecording(true);
    // Replacing BUTTONS by text makes a step that has removed elements to restore, not just a
    // former value.
    WriteChildText(*doc, at(*doc, "SCREENS_MAIN"), "BUTTONS", "gone");
    auto step = doc->takeStep();
    ASSERT_TRUE(step);
    doc.reset();
    step->undo();
    step->redo();
    step.reset();
}
