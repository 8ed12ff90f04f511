/*
 * Converts between the text of skin elements and integers, booleans, colours, alignments and font
 * styles. The readers fetch a child's text through presentText, where a missing child and an empty
 * one look alike, and settle what empty text means before a strict parser sees it. Malformed
 * integers, booleans and colours throw SkinError, while unknown alignment and style words are
 * passed over. One table of style words serves both reading and writing.
 */
#include "value_format.h"

#include "element_path.h"
#include "skin_document.h"
#include "skin_error.h"

#include <QtNumeric>
#include <algorithm>

namespace {

bool isHexOrHash(QChar c)
{
    return c == QLatin1Char('#') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// The property's text; empty when the element has no such child. Reading
// never adds the child: a skin changes only where the user changes it.
QString presentText(const QString &name, pugi::xml_node element)
{
    if (!element)
        return {};
    return ElementText(element.child(name.toUtf8().constData()));
}

// The order of the rows is the order in which StyleToText writes the words.
const struct
{
    FontStyle style;
    const char *word;
} kStyleWords[] = {
    {FontStyle::Bold, "Bold"},
    {FontStyle::Italic, "Italic"},
    {FontStyle::Underline, "Underline"},
    {FontStyle::Strikeout, "Strikeout"},
};

} // namespace

int ParseInteger(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // toInt skips surrounding blanks and takes a leading plus, so both are refused here: " 7" and
    // "+7" throw, "-7" passes. Empty or overflowing text has already left `ok` false.
    if (!ok || text.trimmed() != text || text.startsWith(QLatin1Char('+')))
        throw SkinError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

bool ParseBoolean(const QString &text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    // toDouble also takes "nan" and "inf", which are words, not numbers.
    if (!ok || !qIsFinite(number) || text.trimmed() != text)
        throw SkinError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
    // Any finite number other than zero is true: "2" and "-0.5" give true, "0.0" gives false.
    return number != 0;
}

ColorValue ParseColorText(const QString &text)
{
    const auto invalid = [] { return SkinError(QStringLiteral("Invalid Color string")); };
    if (text.size() != 6 && text.size() != 7)
        throw invalid();
    for (QChar c : text)
        if (!isHexOrHash(c))
            throw invalid();
    // Only the first character may be the "#".
    if (text.indexOf(QLatin1Char('#'), 1) >= 0)
        throw invalid();
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    // A "#" counts towards the length checked above, so "#12345" gets this far with only five
    // digits.
    if (digits.size() < 6)
        throw invalid();
    ColorValue value = 0;
    // Red comes first in the text but lands in the lowest byte: "#FF8000" gives 0xFF + 0x80 * 256
    // + 0 = 33023.
    for (int channel = 0; channel < 3; ++channel)
        value |= ColorValue(digits.mid(channel * 2, 2).toUInt(nullptr, 16)) << (8 * channel);
    return value;
}

QString FormatColorText(ColorValue color)
{
    // Takes the lowest byte first, so 33023 becomes "#FF8000"; padding to two digits keeps a zero
    // channel as "00".
    return QStringLiteral("#%1%2%3")
        .arg(color & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor ToQColor(ColorValue color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

ColorValue FromQColor(const QColor &color)
{
    // Alpha is not carried over, so a translucent colour comes back from ToQColor opaque.
    const QColor rgb = color.toRgb();
    return ColorValue(rgb.red()) | ColorValue(rgb.green()) << 8 | ColorValue(rgb.blue()) << 16;
}

QColor ColorFromText(const QString &text)
{
    return text.isEmpty() ? QColor(Qt::black) : ToQColor(ParseColorText(text));
}

QString ColorToText(const QColor &color)
{
    return FormatColorText(FromQColor(color));
}

TextAlignment AlignmentFromText(const QString &text)
{
    if (text == QLatin1String("Center"))
        return TextAlignment::Center;
    if (text == QLatin1String("Right"))
        return TextAlignment::Right;
    return TextAlignment::Left;
}

QString AlignmentToText(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Right:
        return QStringLiteral("Right");
    case TextAlignment::Center:
        return QStringLiteral("Center");
    case TextAlignment::Left:
        break;
    }
    return QStringLiteral("Left");
}

FontStyles StylesFromText(const QString &text)
{
    FontStyles styles;
    // The table's words are put in upper case to compare, so a word counts only if SplitPath
    // delivers it in upper case. Unknown words set no flag.
    for (const QString &word : SplitPath(QLatin1Char('|'), text))
        for (const auto &entry : kStyleWords)
            if (word == QString::fromLatin1(entry.word).toUpper())
                styles |= entry.style;
    return styles;
}

QString StyleToText(FontStyles styles)
{
    QStringList words;
    for (const auto &entry : kStyleWords)
        if (styles.testFlag(entry.style))
            words.append(QString::fromLatin1(entry.word));
    return words.join(QLatin1Char('|'));
}

QString StyleToUpperText(FontStyles styles)
{
    return StyleToText(styles).toUpper();
}

QString ReadText(const QString &name, pugi::xml_node element, const QString &current)
{
    const QString text = presentText(name, element);
    return text.isEmpty() ? current : text;
}

int ReadInteger(const QString &name, pugi::xml_node element)
{
    const QString text = presentText(name, element);
    return text.isEmpty() ? 0 : ParseInteger(text);
}

int ClampCoordinate(int value)
{
    return std::clamp(value, -kCoordinateLimit, kCoordinateLimit);
}

int ReadCoordinate(const QString &name, pugi::xml_node element)
{
    // Text too large for an int throws in ParseInteger before the clamp is reached; 250000 parses
    // and comes out as 100000.
    return ClampCoordinate(ReadInteger(name, element));
}

bool ReadBoolean(const QString &name, pugi::xml_node element, bool absent)
{
    const QString text = presentText(name, element);
    // `absent` covers only empty text; a malformed value still throws.
    return text.isEmpty() ? absent : ParseBoolean(text);
}

TextAlignment ReadAlignment(const QString &name, pugi::xml_node element)
{
    return AlignmentFromText(presentText(name, element));
}
