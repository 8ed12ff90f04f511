#pragma once

#include <QColor>
#include <QFlags>
#include <QString>
#include <pugixml.hpp>

// Value forms of skin.xml: decimal integers, "True"/"False", alignment words,
// "#RRGGBB" colours and "Bold|Italic" style lists. Malformed text throws
// SkinError with the message the user sees.

enum class TextAlignment { Left, Right, Center };

enum class FontStyle { Bold = 0x1, Italic = 0x2, Underline = 0x4, Strikeout = 0x8 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)

// A colour as the skin format counts it: red + green * 256 + blue * 65536.
using ColorValue = quint32;

int ParseInteger(const QString &text);          // "'%s' is not a valid integer value"
bool ParseBoolean(const QString &text);         // "'%s' is not a valid boolean value"
ColorValue ParseColorText(const QString &text); // "Invalid Color string"
QString FormatColorText(ColorValue color);      // "#RRGGBB", upper case
QColor ToQColor(ColorValue color);
ColorValue FromQColor(const QColor &color);

// Colours read from and written to a skin: an empty text is black.
QColor ColorFromText(const QString &text);
QString ColorToText(const QColor &color);

TextAlignment AlignmentFromText(const QString &text); // exact words; anything else is left
QString AlignmentToText(TextAlignment alignment);

FontStyles StylesFromText(const QString &text);
QString StyleToText(FontStyles styles);        // "Bold|Italic", as objects write it
QString StyleToUpperText(FontStyles styles);   // "BOLD|ITALIC", as the global editor writes it

// Readers of the child element called `name`. A missing child reads as an
// empty one and is not added: reading never changes the document.
QString ReadText(const QString &name, pugi::xml_node element, const QString &current);
int ReadInteger(const QString &name, pugi::xml_node element);
// Positions, sizes, offsets and spacings are shown clamped to this distance
// from 0: no screen comes near it, and sums of a few such values can never
// overflow. `fennick-skin check` reports values beyond it.
constexpr int kCoordinateLimit = 100000;
int ClampCoordinate(int value);
// ReadInteger for a position, size, offset or spacing, clamped for display.
int ReadCoordinate(const QString &name, pugi::xml_node element);
// `absent` is what an absent or empty element reads as.
bool ReadBoolean(const QString &name, pugi::xml_node element, bool absent);
TextAlignment ReadAlignment(const QString &name, pugi::xml_node element);

inline QString BooleanToText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
