#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

class QPainter;

// A built-in 5 x 7 bitmap font (with descenders on an eighth row) for the
// writing on generated images. It draws the same pixels on every machine,
// whatever fonts are installed, which keeps the generated skin byte-identical.
class PixelFont
{
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 8;

    // Width in pixels of `text` drawn at `scale` (one pixel of space between
    // characters, none after the last).
    static int textWidth(const QString &text, int scale);
    static int lineHeight(int scale) { return (kGlyphHeight + 1) * scale; }

    // Draws `text` with its top-left corner at `topLeft`; characters outside
    // printable ASCII are drawn as "?".
    static void draw(QPainter &painter, QPoint topLeft, const QString &text, const QColor &color, int scale);
};
