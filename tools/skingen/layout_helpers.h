#pragma once

#include "section_layout.h"

#include <QPoint>
#include <QSize>
#include <QStringList>

// Caption fonts of the sample skin: Century Gothic and Tahoma, 9 to 20
// points, light text for a dark-blue theme. One has no face at all, so that
// a reader's "face unchanged" path has something to read.
namespace SampleFonts {
inline constexpr FontSpec kTile{"Century Gothic", 16, "Bold", "#FFFFFF", "#9FC5F8"};
inline constexpr FontSpec kMenu{"Century Gothic", 14, "Bold", "#E8F0FA", "#FFD27A"};
inline constexpr FontSpec kKey{"Tahoma", 18, "Bold", "#E8F0FA", "#6FA3D9"};
inline constexpr FontSpec kButton{"Tahoma", 12, "Bold", "#D6E4F5", "#FFFFFF"};
inline constexpr FontSpec kPlainButton{"Tahoma", 11, nullptr, "#C9D8EA"};
inline constexpr FontSpec kTitle{"Century Gothic", 20, "Bold", "#FFFFFF"};
inline constexpr FontSpec kHeader{"Century Gothic", 10, "Italic", "#8FB3DA"};
inline constexpr FontSpec kBody{"Tahoma", 12, nullptr, "#C9D8EA"};
inline constexpr FontSpec kReadout{"Century Gothic", 18, "Bold", "#FFFFFF", "#FFD27A"};
inline constexpr FontSpec kClock{"Century Gothic", 20, "Bold|Italic", "#FFFFFF"};
inline constexpr FontSpec kSmall{"Tahoma", 9, "Bold|Underline", "#9FC5F8"};
inline constexpr FontSpec kFaceless{nullptr, 13, "Bold", "#E8F0FA"};
} // namespace SampleFonts

// A button whose caption is on, centred (or aligned as given) without offsets.
SkinObject &Captioned(SkinObject &button, const FontSpec &font, const char *align = "Center");

// A text label's alignment and font.
SkinObject &Text(SkinObject &label, const FontSpec &font, const char *align = "Left");

// Captioned buttons named `names`, `perRow` to a row, starting at `origin`,
// each `key` in size with `gap` between neighbours.
void ButtonGrid(SectionLayout &section, const QStringList &names, QPoint origin, QSize key, QSize gap, int perRow,
                const FontSpec &font);

// "PREFIX1" to "PREFIXn".
QStringList Numbered(const QString &prefix, int first, int last);
