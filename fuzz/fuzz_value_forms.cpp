// The value forms of a skin: whatever a parser accepts, its formatter writes
// as a text the parser reads back to the same value. A value written into an
// element reads back the same after a save and a reopen.
#include "fuzz_support.h"

#include "document/element_path.h"
#include "document/skin_document.h"
#include "document/skin_error.h"
#include "document/value_format.h"

namespace {

template<typename Parse, typename Format>
void requireRoundTrip(const QString &text, Parse parse, Format format, const char *what)
{
    decltype(parse(text)) value;
    try {
        value = parse(text);
    } catch (const SkinError &) {
        return;
    }
    const QString written = format(value);
    try {
        if (parse(written) == value)
            return;
    } catch (const SkinError &) {
    }
    FuzzFailure(what, (text + QStringLiteral(" -> ") + written).toUtf8());
}

void requireStoredText(const QString &text)
{
    SkinDocument document;
    QString error;
    if (!document.loadFromText("<SKIN>\r\n  <OBJECT>\r\n    <FONTNAME>Tahoma</FONTNAME>\r\n  </OBJECT>\r\n</SKIN>\r\n",
                               &error))
        FuzzFailure("the fixture does not load", error.toUtf8());
    try {
        WriteChildText(document, FindElement(document, QStringLiteral("OBJECT")), QStringLiteral("FONTNAME"), text);
    } catch (const SkinError &) {
        return;
    }
    SkinDocument reopened;
    if (!reopened.loadFromText(document.toBytes(), &error))
        FuzzFailure("a written value leaves a file that does not open", document.toBytes());
    const QString stored = ElementText(reopened.root().child("OBJECT").child("FONTNAME"));
    // Blank text is layout, so a blank value reads back as an empty one.
    if (stored != (text.trimmed().isEmpty() ? QString() : text))
        FuzzFailure("a written value reads back differently", text.toUtf8() + " -> " + stored.toUtf8());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzBytes(data, size));
    requireRoundTrip(text, ParseInteger, [](int value) { return QString::number(value); }, "integer");
    requireRoundTrip(text, ParseBoolean, BooleanToText, "boolean");
    requireRoundTrip(text, ParseColorText, FormatColorText, "colour");
    requireRoundTrip(text, ColorFromText, ColorToText, "colour of a caption");
    requireRoundTrip(text, AlignmentFromText, AlignmentToText, "alignment");
    requireRoundTrip(text, StylesFromText, StyleToText, "style list");
    requireRoundTrip(text, StylesFromText, StyleToUpperText, "upper-case style list");
    requireStoredText(text);
    return 0;
}
