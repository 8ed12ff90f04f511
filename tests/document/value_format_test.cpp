/*
 * Checks the conversions between skin text and typed values, and the readers that fetch them from
 * an element. The strict parsers throw a SkinError for text they cannot take, which a helper turns
 * into a message to compare. Alignment and style readers are lenient instead: they fall back or
 * skip what they don't know.
 */
#include "document/skin_document.h"
#include "document/skin_error.h"
#include "document/value_format.h"
#include "document/element_path.h"

#include "qt_printers.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// The message of the SkinError thrown by `f`, or nothing when it succeeds.
template <typename F>
std::optional<QString> failureOf(F f)
{
    // Another type of exception is not caught here and fails the test by itself.
    try {
        f();
    } catch (const SkinError &e) {
        return e.message();
    }
    return std::nullopt;
}

} // namespace

TEST(ValueFormat, Integers)
{
    const struct
    {
        const char *text;
        // No value means the text must be refused. Leading zeros do not make a number octal, so
        // "007" is 7, while 99999999999 is refused as too large for a 32-bit int.
        std::optional<int> value;
    } cases[] = {{"0", 0}, {"42", 42}, {"-7", -7}, {"007", 7}, {"", {}}, {"12px", {}}, {" 1", {}}, {"1.5", {}}, {"99999999999", {}}};
    for (const auto &c : cases) {
        if (c.value) {
            EXPECT_EQ(ParseInteger(c.text), *c.value) << c.text;
        } else {
            EXPECT_EQ(failureOf([&] { ParseInteger(c.text); }),
                      QStringLiteral("'%1' is not a valid integer value").arg(c.text))
                << c.text;
        }
    }
}

TEST(ValueFormat, Booleans)
{
    const struct
    {
        const char *text;
        // Words match in any case, and a number is true unless it is zero, so "-3" and "2.5" are
        // true. Spellings of infinity and not-a-number are refused although a float parser may
        // accept them.
        std::optional<bool> value;
    } cases[] = {{"True", true}, {"TRUE", true}, {"true", true}, {"False", false}, {"fALSE", false},
                 {"1", true}, {"0", false}, {"-3", true}, {"2.5", true}, {"yes", {}}, {"", {}},
                 {"nan", {}}, {"inf", {}}, {"-Infinity", {}}};
    for (const auto &c : cases) {
        if (c.value)
            EXPECT_EQ(ParseBoolean(c.text), *c.value) << c.text;
        else
            EXPECT_EQ(failureOf([&] { ParseBoolean(c.text); }),
                      QStringLiteral("'%1' is not a valid boolean value").arg(c.text))
                << c.text;
    }
}

TEST(ValueFormat, Colours)
{
    const struct
    {
        const char *text;
        // The text runs red, green, blue, but the value keeps red in its lowest byte: "#FF0000" is
        // 0xFF and "0000FF" is 0xFF0000. The # may be left out, yet six hex digits must remain, so
        // "#12345" fails despite its six characters.
        std::optional<ColorValue> value;
    } cases[] = {{"#00FF00", 65280}, {"00ff00", 65280}, {"#FF0000", 0xFF}, {"0000FF", 0xFF0000},
                 {"#0F0", {}}, {"12345", {}}, {"#1234567", {}}, {"#12G456", {}}, {"12#456", {}}, {"#12345", {}},
                 {"123456#", {}}, {"1234#56", {}}, {"##12345", {}}};
    for (const auto &c : cases) {
        if (c.value)
            EXPECT_EQ(ParseColorText(c.text), *c.value) << c.text;
        else
            EXPECT_EQ(failureOf([&] { ParseColorText(c.text); }), QString("Invalid Color string")) << c.text;
    }
    EXPECT_EQ(FormatColorText(0xFF), "#FF0000");
    EXPECT_EQ(FormatColorText(0xABCDEF), "#EFCDAB");
    EXPECT_EQ(ColorFromText(""), QColor(Qt::black));
    EXPECT_EQ(ColorToText(QColor(1, 2, 254)), "#0102FE");
}

TEST(ValueFormat, AlignmentWordsAreExact)
{
    const struct
    {
        const char *text;
        // Case counts here, and a word that does not match exactly gives Left rather than an
        // error.
        TextAlignment alignment;
    } cases[] = {{"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}, {"Left", TextAlignment::Left},
                 {"center", TextAlignment::Left}, {"", TextAlignment::Left}, {"Middle", TextAlignment::Left}};
    for (const auto &c : cases)
        EXPECT_EQ(AlignmentFromText(c.text), c.alignment) << c.text;
    EXPECT_EQ(AlignmentToText(TextAlignment::Center), "Center");
}

TEST(ValueFormat, StyleLists)
{
    const struct
    {
        const char *text;
        // Names are split at | and matched in any case, without trimming: "Bold |Italic" yields
        // "Bold " with its space, which is unknown and dropped, leaving Italic. With a comma the
        // whole text is one unknown name.
        FontStyles styles;
    } cases[] = {{"Bold|italic", FontStyle::Bold | FontStyle::Italic},
                 {"Italic|Bold", FontStyle::Bold | FontStyle::Italic},
                 {"Bold,Italic", {}},
                 {"", {}},
                 {"STRIKEOUT|Underline|Shadow", FontStyle::Strikeout | FontStyle::Underline},
                 {"Bold |Italic", FontStyle::Italic}};
    for (const auto &c : cases)
        EXPECT_EQ(StylesFromText(c.text), c.styles) << c.text;
    // Flags keep no order, so the writer uses a fixed one: Bold comes before Italic however they
    // were combined.
    EXPECT_EQ(StyleToText(FontStyle::Italic | FontStyle::Bold), "Bold|Italic");
    EXPECT_EQ(StyleToText({}), "");
    EXPECT_EQ(StyleToUpperText(FontStyle::Underline | FontStyle::Strikeout), "UNDERLINE|STRIKEOUT");
}

TEST(ValueFormat, ReadersNeverAddToTheElement)
{
    SkinDocument doc;
    ASSERT_TRUE(doc.loadFromText("<R><O><XOFFSET>3</XOFFSET><ENABLETEXT/></O></R>", nullptr));
    const pugi::xml_node o = doc.root().child("O");
    // Names must match whole: X is not found in XOFFSET and reads as 0. A missing child, or an
    // empty one such as ENABLETEXT, gives the fallback passed in.
    EXPECT_EQ(ReadInteger("X", o), 0);
    EXPECT_EQ(ReadInteger("ICONX", o), 0);
    EXPECT_EQ(ReadInteger("XOFFSET", o), 3);
    EXPECT_TRUE(ReadBoolean("ENABLETEXT", o, true));
    EXPECT_FALSE(ReadBoolean("WORDWRAP", o, false));
    EXPECT_EQ(ReadText("FONTNAME", o, "Tahoma"), "Tahoma");
    EXPECT_EQ(SerializedXml(o), "<O><XOFFSET>3</XOFFSET><ENABLETEXT/></O>");
}
