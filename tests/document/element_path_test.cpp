/*
 * Checks how underscore-separated paths lead to elements of a skin document, and how the text
 * edits and object listings built on those elements behave. A test loads a small XML text into a
 * SkinDocument of its own, calls the free functions under test, and compares node handles, printed
 * XML or the SkinError thrown. Loading comes first, since a path looked up in a document that
 * holds nothing throws. FindElement creates what it does not find, so a lookup is itself an edit;
 * tests that expect a refusal therefore compare the document's bytes before and after.
 */
#include "document/element_edits.h"
#include "document/element_path.h"
#include "document/skin_document.h"
#include "document/skin_error.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper but not the
// calling test. A test whose XML does not load is marked failed and still runs on, with a document
// that may hold nothing.
void load(SkinDocument &doc, const char *xml)
{
    QString error;
    ASSERT_TRUE(doc.loadFromText(xml, &error)) << error.toStdString();
}

QString xmlOf(pugi::xml_node node)
{
    return SerializedXml(node);
}

// BUTTON1 occurs twice on purpose, under MAIN/BUTTONS and under MAIN/MENU/BUTTONS, so a lookup has
// to follow the whole path and not just the last name. LOGO holds nothing but text fields, which
// the listing tests rely on to see it left out.
const char *kHome = "<SKIN><SCREENS><MAIN>"
                    "<LOGO><X>1</X><Y>2</Y><WIDTH>3</WIDTH><HEIGHT>4</HEIGHT></LOGO>"
                    "<BUTTONS><BUTTON1><X>5</X></BUTTON1><BUTTON2><X>6</X></BUTTON2></BUTTONS>"
                    "<MENU><X>0</X><Y>0</Y><WIDTH>10</WIDTH><HEIGHT>10</HEIGHT>"
                    "<BUTTONS><BUTTON1><X>1</X></BUTTON1></BUTTONS></MENU>"
                    "</MAIN></SCREENS></SKIN>";

} // namespace

// Empty pieces are kept, so n separators give n + 1 pieces: "a_b_" has two and ends in an empty
// third, and "" gives one empty piece. FindElement's refusal of such paths depends on seeing them.
// Only ASCII letters change case: ß and é stay as they are, where Unicode upper-casing would turn
// ß into SS.
TEST(SplitPath, SplitsAndUpperCases)
{
    const struct
    {
        QChar separator;
        QString text;
        QStringList pieces;
    } cases[] = {
        {'_', "Screens_Main", {"SCREENS", "MAIN"}},
        {'_', "", {""}},
        {'_', "A__B", {"A", "", "B"}},
        {'_', "a_b_", {"A", "B", ""}},
        {'|', "Bold|italic", {"BOLD", "ITALIC"}},
        {'_', QString::fromUtf8("straße_é"), {QString::fromUtf8("STRAßE"), QString::fromUtf8("é")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitPath(c.separator, c.text), c.pieces) << c.text.toStdString();
}

TEST(FindElement, FindsExistingElementsWhateverTheCaseOfThePath)
{
    SkinDocument doc;
    load(doc, kHome);
    const pugi::xml_node upper = FindElement(doc, "SCREENS_MAIN");
    // Handles are equal when they point to the same node. A lower-case path that missed MAIN would
    // have produced a different element, and this comparison would fail.
    EXPECT_EQ(FindElement(doc, "screens_main"), upper);
    EXPECT_STREQ(upper.name(), "MAIN");
}

TEST(FindElement, CreatesMissingElementsAtTheEnd)
{
    SkinDocument doc;
    load(doc, kHome);
    // RADIO and BUTTONS are both missing, so a single call has to create two levels.
    const pugi::xml_node buttons = FindElement(doc, "SCREENS_RADIO_BUTTONS");
    EXPECT_STREQ(buttons.name(), "BUTTONS");
    EXPECT_STREQ(buttons.parent().name(), "RADIO");
    // The new section goes behind MAIN, which leaves the order of the existing elements untouched.
    EXPECT_EQ(doc.root().child("SCREENS").last_child(), buttons.parent());
    EXPECT_FALSE(buttons.first_child());
}

TEST(FindElement, LowerCaseElementsInTheDocumentAreNotReachable)
{
    SkinDocument doc;
    load(doc, "<SKIN><SCREENS><Main><X>1</X></Main></SCREENS></SKIN>");
    // The path is upper-cased but the names in the document are not, so MAIN does not match Main.
    // A second, empty element is appended beside it.
    const pugi::xml_node main = FindElement(doc, "SCREENS_MAIN");
    EXPECT_FALSE(main.first_child());
    EXPECT_EQ(xmlOf(doc.root()), "<SKIN><SCREENS><Main><X>1</X></Main><MAIN/></SCREENS></SKIN>");
}

TEST(FindElement, ResolvesFromTheDocumentElementAfterADeclarationAndComments)
{
    SkinDocument doc;
    load(doc, "<?xml version=\"1.0\"?><!-- a skin --><SKIN><SCREENS><MAIN/></SCREENS></SKIN>");
    // The first piece is looked for among the children of SKIN; the document element itself is
    // never part of a path, and the declaration and comment ahead of it do not get in the way.
    EXPECT_STREQ(FindElement(doc, "SCREENS_MAIN").parent().name(), "SCREENS");
}

TEST(FindElementAgain, TakesTheKnownElementOnlyWhileItSitsWhereThePathSays)
{
    SkinDocument doc;
    load(doc, kHome);
    const QString path = QStringLiteral("SCREENS_MAIN_BUTTONS_BUTTON2");
    const pugi::xml_node button2 = FindElement(doc, path);
    const pugi::xml_node button1 = FindElement(doc, QStringLiteral("SCREENS_MAIN_BUTTONS_BUTTON1"));
    const pugi::xml_node menuButton1 = FindElement(doc, QStringLiteral("SCREENS_MAIN_MENU_BUTTONS_BUTTON1"));
    // The known element is a hint. A null or wrong one must cost nothing but a fresh lookup, and
    // the result has to be the node FindElement gave.
    const struct
    {
        const char *known;
        pugi::xml_node node;
    } cases[] = {
        {"the element itself", button2},
        {"none", pugi::xml_node()},
        {"another element", button1},
        {"one of the same name elsewhere", menuButton1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FindElementAgain(doc, c.node, path), button2) << c.known;
    EXPECT_EQ(FindElementAgain(doc, menuButton1, QStringLiteral("screens_main_menu_buttons_button1")), menuButton1)
        << "a path is read in upper case";
    // The leading separator makes an empty first piece. The hint matches all the pieces after it,
    // so a check that walks up from the element has to look at the start of the path too.
    EXPECT_THROW(FindElementAgain(doc, button2, QStringLiteral("_SCREENS_MAIN_BUTTONS_BUTTON2")), SkinError);

    // Taken out with its section by an edit, it is no longer the one.
    doc.setRecording(true);
    // Owns the node handed to ReplaceElement, so it has to live at least until that call returns.
    pugi::xml_document replacement;
    replacement.load_string("<BUTTONS><BUTTON2><X>7</X></BUTTON2></BUTTONS>");
    ReplaceElement(doc, button2.parent(), replacement.first_child());
    // The handle is used after its section was replaced. It still has the right name, and so has
    // its old parent; what gives it away is that the section no longer hangs in the document.
    const pugi::xml_node found = FindElementAgain(doc, button2, path);
    EXPECT_NE(found, button2);
    EXPECT_EQ(xmlOf(found), "<BUTTON2><X>7</X></BUTTON2>");
}

TEST(FindElement, Failures)
{
    SkinDocument empty;
    EXPECT_THROW(FindElement(empty, "SCREENS_MAIN"), SkinError);
    SkinDocument doc;
    load(doc, kHome);
    // These split into an empty middle piece, an empty last piece and a single empty piece.
    for (const char *path : {"SCREENS__MAIN", "SCREENS_", ""})
        EXPECT_THROW(FindElement(doc, path), SkinError) << path;
}

TEST(FindElement, RefusesIllegalNamesBeforeCreatingAnything)
{
    const struct
    {
        const char *path;
        const char *piece;
    } cases[] = {{"SCREENS_RADIO_1X", "1X"}, {"SCREENS_NEW_#C", "#C"}, {"SCREENS_MAIN_BUTTON 1", "BUTTON 1"},
                 {"SCREENS_A<B", "A<B"}};
    for (const auto &c : cases) {
        SkinDocument doc;
        load(doc, kHome);
        // RADIO, NEW and A do not exist in kHome either. Creating pieces one by one until the bad
        // one is met would leave them behind, so the names have to be checked up front.
        const QByteArray before = doc.toBytes();
        try {
            FindElement(doc, c.path);
            ADD_FAILURE() << c.path << " was accepted";
        } catch (const SkinError &error) {
            // The message has to quote both the whole path and the piece at fault.
            EXPECT_TRUE(error.message().contains(c.path) && error.message().contains(c.piece))
                << error.message().toStdString();
        }
        EXPECT_EQ(doc.toBytes(), before) << c.path;
        // A child name given directly, without a path, falls under the same rule.
        EXPECT_THROW(WriteChildText(doc, doc.root(), c.piece, "1"), SkinError) << c.piece;
        EXPECT_EQ(doc.toBytes(), before) << c.path;
    }
}

// Found by fuzzing: a path of thousands of pieces built a tree that no load
// would accept again, and that recursive walks could not survive.
TEST(FindElement, NeverNestsDeeperThanALoadAccepts)
{
    SkinDocument doc;
    load(doc, kHome);
    const QByteArray before = doc.toBytes();
    const QString deep = QStringLiteral("A_").repeated(100000) + QStringLiteral("B");
    EXPECT_THROW(FindElement(doc, deep), SkinError);
    EXPECT_EQ(doc.toBytes(), before);

    // This makes 254 pieces. With SKIN as level 1, the A elements take levels 2 to 254, B is level
    // 255 and the X written into it level 256, which still loads. Y inside X would be level 257
    // and is refused below.
    const QString deepest = QStringLiteral("A_").repeated(253) + QStringLiteral("B");
    WriteChildText(doc, FindElement(doc, deepest), "X", "1");
    SkinDocument reopened;
    QString error;
    EXPECT_TRUE(reopened.loadFromText(doc.toBytes(), &error)) << error.toStdString();
    EXPECT_THROW(WriteChildText(doc, FindElement(doc, deepest + "_X"), "Y", "1"), SkinError);
}

// Found by fuzzing: a value starting with U+FEFF lost it when read back.
TEST(TextElement, KeepsALeadingZeroWidthNoBreakSpace)
{
    SkinDocument doc;
    load(doc, "<R><A>x</A></R>");
    // U+FEFF is also the byte order mark, which decoders commonly drop at the start of a text.
    WriteChildText(doc, doc.root(), "A", QStringLiteral("\uFEFFTahoma"));
    EXPECT_EQ(ElementText(doc.root().child("A")), QStringLiteral("\uFEFFTahoma"));
    // Nor is the value without it taken for the same.
    WriteChildText(doc, doc.root(), "A", QStringLiteral("Tahoma"));
    EXPECT_EQ(ElementText(doc.root().child("A")), QStringLiteral("Tahoma"));
}

TEST(TextElement, OnlyAnElementWithOneTextChildCounts)
{
    SkinDocument doc;
    // B and C have no child at all, D's one child is CDATA rather than plain text, and F has an
    // element after its text.
    load(doc, "<R><A>1</A><B/><C></C><D><![CDATA[x]]></D><E><!--c--></E><F>1<G/></F></R>");
    const struct
    {
        const char *name;
        bool text;
    } cases[] = {{"A", true}, {"B", false}, {"C", false}, {"D", false}, {"E", false}, {"F", false}};
    for (const auto &c : cases)
        EXPECT_EQ(IsTextElement(doc.root().child(c.name)), c.text) << c.name;
}

TEST(MentionsName, IsACaseSensitiveSubstringTestOfTheXml)
{
    SkinDocument doc;
    load(doc, "<R><B><XOFFSET>1</XOFFSET><TEXT>exit</TEXT></B></R>");
    const pugi::xml_node b = doc.root().child("B");
    // Found inside XOFFSET: a true answer does not mean that B has a child named X.
    EXPECT_TRUE(MentionsName(b, "X"));
    EXPECT_TRUE(MentionsName(b, "OFFSET"));
    EXPECT_FALSE(MentionsName(b, "ICONX"));
    EXPECT_FALSE(MentionsName(b, "EXIT"));
}

// Most names are found without printing the element; the answer is always
// the one the printed XML gives, escapes and markup included.
TEST(MentionsName, AgreesWithThePrintedXml)
{
    const char *const elements[] = {
        "<B><X>1</X></B>",
        "<B A=\"ICONX\" ICONY=\"1\"/>",
        "<B><T>a&amp;b &lt;c&gt; d&#13;e</T></B>",
        "<B><!--ICONX--><?PI ICONX?><T>1</T></B>",
        "<B><![CDATA[ICONX]]></B>",
        "<B><T><![CDATA[x]]></T><U>ICONX</U></B>",
        "<B><T><V><W>1</W></V></T><U A=\"0\">ICONX</U></B>",
        "<ICONXB><T>1</T></ICONXB>",
        "<B><T>x</T></B>",
    };
    // "amp", "lt" and "13" can match escapes that exist only in print. "a&b" is the reverse: it is
    // in the text of one element but prints as a&amp;b, so the answer there is false.
    const char *const names[] = {"ICONX", "ICONY", "X", "T", "CDATA", "DATA", "amp", "lt", "13", "#13", "a&b", "B"};
    for (const char *xml : elements) {
        SkinDocument doc;
        load(doc, QByteArray("<R>") + xml + "</R>");
        const pugi::xml_node b = doc.root().first_child();
        for (const char *name : names)
            EXPECT_EQ(MentionsName(b, name), SerializedXml(b).contains(QLatin1String(name))) << xml << ' ' << name;
    }
}

// The name is looked for while the element prints, piece by piece: wherever
// it falls in a long element, even split between two pieces, it is found.
// (The CDATA section makes the element print.)
TEST(MentionsName, FindsTheNameWhereverItFallsInALongElement)
{
    // Each round moves ICONX one byte further, so a piece boundary within the range covered falls
    // between each pair of its letters in some round. ICONY shares four letters with it and shows
    // that a match begun in one piece is not accepted unfinished.
    for (int offset = 0; offset < 4200; ++offset) {
        SkinDocument doc;
        load(doc, "<R><B><![CDATA[c]]><T>" + QByteArray(offset, 'a') + "<P><ICONX/></P></T></B></R>");
        const pugi::xml_node b = doc.root().child("B");
        ASSERT_TRUE(MentionsName(b, QStringLiteral("ICONX"))) << offset;
        ASSERT_FALSE(MentionsName(b, QStringLiteral("ICONY"))) << offset;
    }
}

TEST(WriteChildText, SetsTheFirstChildOrAppendsIt)
{
    SkinDocument doc;
    load(doc, "<R><O><X>1</X><X>2</X><Y/></O></R>");
    const pugi::xml_node o = doc.root().child("O");
    // Covers three cases in turn: of two X elements the first changes, an empty Y gets its text,
    // and a missing WIDTH is appended.
    WriteChildText(doc, o, "X", "7");
    WriteChildText(doc, o, "Y", "8");
    WriteChildText(doc, o, "WIDTH", "9");
    EXPECT_EQ(xmlOf(o), "<O><X>7</X><X>2</X><Y>8</Y><WIDTH>9</WIDTH></O>");
}

TEST(ListScreenObjects, ListsObjectsInDocumentOrder)
{
    SkinDocument doc;
    load(doc, kHome);
    // Direct children of the screen, such as BUTTONS and MENU, are not entries themselves. MENU's
    // own BUTTONS sits one level lower, where the buttons are, and so is listed.
    EXPECT_EQ(ListScreenObjects(doc, "SCREENS_MAIN"),
              QStringList({"SCREENS_MAIN_BUTTONS_BUTTON1", "SCREENS_MAIN_BUTTONS_BUTTON2",
                           "SCREENS_MAIN_MENU_BUTTONS", "SCREENS_MAIN_MENU_BUTTONS_BUTTON1"}));
    // Here the section's direct child BUTTONS is listed, unlike the screen's above.
    EXPECT_EQ(ListSectionElements(doc, "SCREENS_MAIN_MENU"),
              QStringList({"SCREENS_MAIN_MENU_BUTTONS", "SCREENS_MAIN_MENU_BUTTONS_BUTTON1"}));
}

TEST(ListScreenObjects, EdgeCases)
{
    const struct
    {
        const char *xml;
        QStringList objects;
    } cases[] = {
        // No structural grandchildren: the section alone.
        {"<R><S><WIDTH>800</WIDTH><HEIGHT>480</HEIGHT></S></R>", {"S"}},
        // An empty element at depth 3 is listed; at depth 2 it is not.
        {"<R><S><BUTTONS><BUTTON1><X>1</X><TEXT/></BUTTON1><EMPTY/></BUTTONS></S></R>",
         {"S_BUTTONS_BUTTON1", "S_BUTTONS_BUTTON1_TEXT"}},
        // Comments, text and CDATA are never listed, at any depth.
        {"<R><S><BUTTONS><BUTTON1><X>1</X><!--note--></BUTTON1></BUTTONS></S></R>", {"S_BUTTONS_BUTTON1"}},
        {"<R><S><BUTTONS>loose text<!--c--><BUTTON1><X>1</X><![CDATA[raw]]></BUTTON1></BUTTONS></S></R>",
         {"S_BUTTONS_BUTTON1"}},
        // Names no path can reach stay out of the list, subtree and all.
        {"<R><S><BUTTONS><BUTTON_1><X>1</X><TEXT/></BUTTON_1><Button2><X>2</X></Button2><BUTTON3><X>3</X>"
         "</BUTTON3></BUTTONS></S></R>",
         {"S_BUTTONS_BUTTON3"}},
        // Blank layout between elements is neither content nor an entry.
        {"<R>\n <S>\n  <BUTTONS>\n   <BUTTON1>\n   </BUTTON1>\n   <BUTTON2>\n    <X>1</X>\n   </BUTTON2>\n"
         "  </BUTTONS>\n </S>\n</R>",
         {"S_BUTTONS_BUTTON2"}},
    };
    for (const auto &c : cases) {
        SkinDocument doc;
        load(doc, c.xml);
        EXPECT_EQ(ListScreenObjects(doc, "S"), c.objects) << c.xml;
    }
}

TEST(ListScreenObjects, DropsExcludedEntries)
{
    SkinDocument doc;
    load(doc, kHome);
    // An excluded name also drops what lies below it: MENU removes both MENU_BUTTONS and its
    // BUTTON1.
    EXPECT_EQ(ListScreenObjects(doc, "SCREENS_MAIN", {"MENU", "BUTTON2"}),
              QStringList({"SCREENS_MAIN_BUTTONS_BUTTON1"}));
    // SCREENS is in the path of the section itself, so nothing remains, not even the section
    // alone.
    EXPECT_EQ(ListScreenObjects(doc, "SCREENS_MAIN", {"SCREENS"}), QStringList());
}

TEST(SetAllElementsText, ChangesEveryNonEmptyElementOfThatName)
{
    SkinDocument doc;
    load(doc, "<R><SCREENS><A><B1><FONTCOLOR>#000000</FONTCOLOR></B1><B2><FONTCOLOR/></B2></A></SCREENS>"
              "<DIALOGS><D><B1><FONTCOLOR>#111111</FONTCOLOR><FONTSIZE>9</FONTSIZE></B1></D></DIALOGS></R>");
    // The count is of elements changed. The empty FONTCOLOR in B2 is neither counted nor filled,
    // and starting from the root reaches SCREENS and DIALOGS alike.
    EXPECT_EQ(SetAllElementsText(doc, doc.root(), "#00FF00", "FONTCOLOR"), 2);
    EXPECT_EQ(xmlOf(doc.root()),
              "<R><SCREENS><A><B1><FONTCOLOR>#00FF00</FONTCOLOR></B1><B2><FONTCOLOR/></B2></A></SCREENS>"
              "<DIALOGS><D><B1><FONTCOLOR>#00FF00</FONTCOLOR><FONTSIZE>9</FONTSIZE></B1></D></DIALOGS></R>");
}

TEST(SetAllElementsText, ConvertsTheValueByElementName)
{
    // The element's name picks the conversion. For a font name or color, what precedes a comma is
    // dropped; "000FF00" loses its first character and gets a # instead; WIDTH goes through an
    // integer, which removes leading zeros.
    const struct
    {
        const char *name;
        const char *value;
        const char *stored;
    } cases[] = {
        {"FONTNAME", "Tahoma", "Tahoma"},
        {"FONTNAME", "x,Arial", "Arial"},
        {"FONTSTYLE", "BOLD|ITALIC", "BOLD|ITALIC"},
        {"FONTCOLOR", "#00FF00", "#00FF00"},
        {"FONTCOLOR", "000FF00", "#00FF00"},
        {"SECONDCOLOR", "x,#123456", "#123456"},
        {"WIDTH", "0042", "42"},
    };
    for (const auto &c : cases) {
        SkinDocument doc;
        // The placeholder text "old" matters, because empty elements are skipped. It is no integer
        // either, so the WIDTH case also shows that the previous value need not be valid.
        load(doc, QStringLiteral("<R><O><%1>old</%1></O></R>").arg(c.name).toUtf8());
        SetAllElementsText(doc, doc.root(), c.value, c.name);
        EXPECT_EQ(ElementText(doc.root().child("O").child(c.name)), c.stored) << c.name << " " << c.value;
    }
}

TEST(SetAllElementsText, AMalformedIntegerStopsWithTheFormatMessage)
{
    SkinDocument doc;
    load(doc, "<R><O><WIDTH>1</WIDTH></O></R>");
    // EXPECT_THROW would check the type alone; catching the error by hand lets the exact wording
    // be compared.
    try {
        SetAllElementsText(doc, doc.root(), "wide", "WIDTH");
        FAIL();
    } catch (const SkinError &e) {
        EXPECT_EQ(e.message(), "'wide' is not a valid integer value");
    }
}
