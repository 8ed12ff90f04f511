/*
 * Carries caption font properties from a skin element to a label and back to text.
 * ReadCaptionStyle builds on the font the label has at that moment and replaces nothing in it but
 * the four style flags, so family and size set by ReadCaptionFont stay. CaptionFontValues reads
 * the label's current state, not the element.
 */
#include "caption_font.h"

#include "objects/tcs_label.h"

FontStyles StylesOf(const QFont &font)
{
    FontStyles styles;
    styles.setFlag(FontStyle::Bold, font.bold());
    styles.setFlag(FontStyle::Italic, font.italic());
    styles.setFlag(FontStyle::Underline, font.underline());
    styles.setFlag(FontStyle::Strikeout, font.strikeOut());
    return styles;
}

void ApplyStyles(QFont &font, FontStyles styles)
{
    font.setBold(styles.testFlag(FontStyle::Bold));
    font.setItalic(styles.testFlag(FontStyle::Italic));
    font.setUnderline(styles.testFlag(FontStyle::Underline));
    font.setStrikeOut(styles.testFlag(FontStyle::Strikeout));
}

void ReadCaptionFont(TCSLabel *caption, pugi::xml_node element)
{
    const int points = ReadInteger(QStringLiteral("FONTSIZE"), element);
    caption->setFontSizeAndFamily(points, ReadText(QStringLiteral("FONTNAME"), element, caption->font().family()));
    caption->setFontColor(ColorFromText(ReadText(QStringLiteral("FONTCOLOR"), element, QString())));
}

void ReadCaptionStyle(TCSLabel *caption, const QFont &ownFont, pugi::xml_node element)
{
    const FontStyles named = StylesFromText(ReadText(QStringLiteral("FONTSTYLE"), element, QString()));
    // Returning here also leaves out the styles of `ownFont`; they count only together with a
    // named style.
    if (!named)
        return;
    QFont font = caption->font();
    // A bold `ownFont` with italic named gives bold italic; flags the caption had before are
    // overwritten.
    ApplyStyles(font, StylesOf(ownFont) | named);
    caption->setFont(font);
}

ElementValues CaptionFontValues(const TCSLabel *caption)
{
    return {{QStringLiteral("FONTNAME"), caption->font().family()},
            {QStringLiteral("FONTSIZE"), QString::number(caption->fontSize())},
            {QStringLiteral("FONTSTYLE"), StyleToText(StylesOf(caption->font()))},
            {QStringLiteral("FONTCOLOR"), ColorToText(caption->fontColor())}};
}
