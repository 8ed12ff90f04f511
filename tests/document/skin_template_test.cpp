/*
 * Checks the text form of a skin section: a first line with the element path, then the section as
 * XML. Sections are exported from one document, parsed into a template and applied to another,
 * where they replace the section at that path or are added there. Malformed text must fail in
 * parsing, before a document is involved, while a document without a root is refused on applying.
 */
#include "document/element_path.h"
#include "document/skin_document.h"
#include "document/skin_error.h"
#include "document/skin_template.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

// Written without line breaks or indents, so the layout seen in an export comes from the exporter,
// and an untouched document writes exactly this text again.
const char *kSkin = "<SKIN><SCREENS><MAIN><WIDTH>800</WIDTH><BUTTONS><BUTTON1><X>1</X></BUTTON1></BUTTONS></MAIN>"
                    "<RADIO><WIDTH>640</WIDTH></RADIO></SCREENS></SKIN>";

} // namespace

TEST(SkinTemplate, ExportWritesThePathThenTheSectionWithCrLf)
{
    SkinDocument doc;
    ASSERT_TRUE(doc.loadFromText(kSkin, nullptr));
    const QByteArray text = SkinTemplate::exportText(doc, "SCREENS_RADIO");
    EXPECT_EQ(text, QByteArray("SCREENS_RADIO\r\n<RADIO>\r\n  <WIDTH>640</WIDTH>\r\n</RADIO>\r\n"));
}

TEST(SkinTemplate, ExportingASectionTheSkinLacksGivesAnEmptyOneAndLeavesTheSkinAsItWas)
{
    SkinDocument doc;
    ASSERT_TRUE(doc.loadFromText(kSkin, nullptr));
    // The empty element takes its name from the last part of the path. Comparing the whole skin
    // afterwards shows that looking up a missing section did not create it.
    EXPECT_EQ(SkinTemplate::exportText(doc, "SCREENS_SETUP"), QByteArray("SCREENS_SETUP\r\n<SETUP />\r\n"));
    EXPECT_EQ(doc.toBytes(), QByteArray(kSkin));
}

TEST(SkinTemplate, RoundTripReplacesTheSectionOfTheSamePath)
{
    SkinDocument source, target;
    ASSERT_TRUE(source.loadFromText(kSkin, nullptr));
    ASSERT_TRUE(target.loadFromText("<SKIN><SCREENS><MAIN><WIDTH>1</WIDTH></MAIN><RADIO/></SCREENS></SKIN>", nullptr));
    // The second pass has bare LF line ends, which parsing must accept too. It meets a target that
    // already holds the new MAIN, so a template that appended instead of replacing would show up
    // as a second MAIN.
    for (const QByteArray &text : {SkinTemplate::exportText(source, "SCREENS_MAIN"),
                                   SkinTemplate::exportText(source, "SCREENS_MAIN").replace("\r\n", "\n")}) {
        SkinTemplate t;
        QString error;
        ASSERT_TRUE(t.parse(text, "main.xlt", &error)) << error.toStdString();
        t.applyTo(target);
        EXPECT_EQ(SerializedXml(FindElement(target, "SCREENS")),
                  "<SCREENS><MAIN><WIDTH>800</WIDTH><BUTTONS><BUTTON1><X>1</X></BUTTON1></BUTTONS></MAIN><RADIO/></SCREENS>");
    }
}

TEST(SkinTemplate, AMissingSectionIsAddedAtItsPath)
{
    SkinDocument doc;
    ASSERT_TRUE(doc.loadFromText("<SKIN><SCREENS/></SKIN>", nullptr));
    SkinTemplate t;
    ASSERT_TRUE(t.parse("DIALOGS_EXIT\r\n<EXIT><WIDTH>5</WIDTH></EXIT>\r\n", "exit.xlt", nullptr));
    t.applyTo(doc);
    // DIALOGS is missing as well as EXIT, so the parent is created on the way, after the existing
    // SCREENS.
    EXPECT_EQ(SerializedXml(doc.root()), "<SKIN><SCREENS/><DIALOGS><EXIT><WIDTH>5</WIDTH></EXIT></DIALOGS></SKIN>");
}

TEST(SkinTemplate, MalformedTemplatesAreRejectedWithTheFileAndTheReason)
{
    const struct
    {
        const char *text;
        const char *reason;
    } cases[] = {
        {"", "needs an element path"},
        {"SCREENS_MAIN", "needs an element path"},
        {"SCREENS_MAIN\r\n", "needs an element path"},
        {"\r\n<MAIN/>\r\n", "line 1 is empty"},
        {"SCREENS__MAIN\r\n<MAIN/>", "is not an element path"},
        {"SCREENS_MAIN\r\n<MAIN>\r\n<X>1</Y>\r\n</MAIN>", "line 3"},
        {"SCREENS_MAIN\r\njust text", "holds no section element"},
        {"SCREENS_1X\r\n<MAIN/>", "is not an element path"},
        {"SCREENS_#COMMENT\r\n<MAIN/>", "is not an element path"},
        {"SCREENS_MAIN\r\n<MAIN/>\r\n<MAIN/>", "line 3: a second element"},
        {"SCREENS_MAIN\r\n<MAIN/>\r\ntrailing words", "line 3: text after"},
    };
    for (const auto &c : cases) {
        SkinTemplate t;
        QString error;
        EXPECT_FALSE(t.parse(c.text, "bad.xlt", &error)) << c.text;
        EXPECT_TRUE(error.contains("bad.xlt") && error.contains(c.reason)) << error.toStdString();
    }
}

TEST(SkinTemplate, ApplyingToAnEmptyDocumentFailsWithoutWriting)
{
    SkinDocument empty;
    SkinTemplate t;
    ASSERT_TRUE(t.parse("SCREENS_MAIN\n<MAIN/>", "main.xlt", nullptr));
    EXPECT_THROW(t.applyTo(empty), SkinError);
    EXPECT_TRUE(empty.isEmpty());
}
