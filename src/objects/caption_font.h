#pragma once

#include "document/value_format.h"
#include "objects/written_values.h"

#include <QFont>
#include <pugixml.hpp>

class TCSLabel;

// The caption font properties that buttons and text labels share.

// Reads FONTSIZE, FONTNAME and FONTCOLOR into the caption.
void ReadCaptionFont(TCSLabel *caption, pugi::xml_node element);
// Adds the styles FONTSTYLE names to `ownFont`'s and gives them to the
// caption; a text naming no style leaves the caption's style alone.
void ReadCaptionStyle(TCSLabel *caption, const QFont &ownFont, pugi::xml_node element);
// FONTNAME, FONTSIZE, FONTSTYLE and FONTCOLOR as the caption shows them.
ElementValues CaptionFontValues(const TCSLabel *caption);

// The style set of a font, and a font with a style set applied.
FontStyles StylesOf(const QFont &font);
void ApplyStyles(QFont &font, FontStyles styles);
