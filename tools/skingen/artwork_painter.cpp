/*
 * Draws the icons and the logo on blank images from filled rectangles and PixelFont letters. An
 * icon's file name is first cut to its base name, which then picks the drawing: a button looks it
 * up in a table of glyphs, a phone icon goes by how the name begins and may read a level from the
 * digits after it. Later rectangles cover earlier ones, so the order of the calls is part of each
 * picture.
 */
#include "artwork_painter.h"

#include "pixel_font.h"
#include "png_file.h"

#include <QFileInfo>
#include <QPainter>
#include <functional>
#include <map>

namespace {

const QColor kInk(0xF4F7FB);
const QColor kPhoneInk(0xDDE7F3);

// Backslashes are turned first, because QFileInfo takes them as separators only on Windows:
// "icons\media.png" gives "media". The name ends at its first dot.
QString baseNameOf(const QString &fileName)
{
    return QFileInfo(QString(fileName).replace(QLatin1Char('\\'), QLatin1Char('/'))).baseName();
}

// Rows from `top`: row r is `widthOf(r)` pixels wide, starting at `leftOf(r)`.
void fillRows(QPainter &p, int top, int rows, const std::function<int(int)> &leftOf,
              const std::function<int(int)> &widthOf, const QColor &color)
{
    for (int r = 0; r < rows; ++r)
        p.fillRect(leftOf(r), top + r, widthOf(r), 1, color);
}

struct ButtonGlyph
{
    // Handed back to `draw`, so that a glyph can paint its holes in the colour behind it.
    QColor tile;
    std::function<void(QPainter &, const QColor &tile)> draw;
};

// Built at the first call and kept from then on. Keys match by exact case, so "Media" would find
// no glyph. Each glyph is placed for a 64 pixel icon and ends above row 42, where buttonIcon()
// puts the letter. The play triangle's rows grow from 1 pixel at r = 0 to 16 * 3 / 2 = 24 at r =
// 15, then shrink back to 1 at r = 30.
const std::map<QString, ButtonGlyph> &buttonGlyphs()
{
    static const std::map<QString, ButtonGlyph> glyphs = {
        {QStringLiteral("media"), {QColor(0x2E7D8C), [](QPainter &p, const QColor &) {
             // a play triangle
             fillRows(p, 8, 31, [](int) { return 24; }, [](int r) { return (std::min(r, 30 - r) + 1) * 3 / 2; }, kInk);
         }}},
        {QStringLiteral("music"), {QColor(0x8C4A9E), [](QPainter &p, const QColor &) {
             // an eighth note
             p.fillRect(36, 8, 4, 26, kInk);
             p.fillRect(36, 8, 12, 4, kInk);
             p.fillRect(44, 12, 4, 6, kInk);
             // Two crossed rectangles make the note's head, leaving its corners out so that it
             // looks round.
             p.fillRect(26, 28, 14, 10, kInk);
             p.fillRect(24, 30, 18, 6, kInk);
         }}},
        {QStringLiteral("videos"), {QColor(0xB5543B), [](QPainter &p, const QColor &tile) {
             // a film frame with sprocket holes
             p.fillRect(14, 8, 36, 30, kInk);
             p.fillRect(21, 12, 22, 22, tile);
             // Four holes on each side, at rows 10, 17, 24 and 31; the frame ends at row 37.
             for (int y = 10; y < 36; y += 7) {
                 p.fillRect(16, y, 3, 4, tile);
                 p.fillRect(45, y, 3, 4, tile);
             }
         }}},
        {QStringLiteral("gps"), {QColor(0x3F8F4E), [](QPainter &p, const QColor &tile) {
             // a map pin
             p.fillRect(25, 7, 14, 3, kInk);
             p.fillRect(22, 10, 20, 14, kInk);
             p.fillRect(25, 24, 14, 4, kInk);
             p.fillRect(28, 28, 8, 4, kInk);
             p.fillRect(30, 32, 4, 6, kInk);
             p.fillRect(29, 13, 6, 6, tile);
         }}},
        {QStringLiteral("radio"), {QColor(0xB08A2E), [](QPainter &p, const QColor &tile) {
             // a set with an aerial, a dial and a grille
             for (int i = 0; i < 6; ++i)
                 p.fillRect(20 + i * 2, 16 - i * 2, 2, 2, kInk);
             // The aerial's lowest square covers rows 16 and 17, so it stands directly on the set.
             p.fillRect(12, 18, 40, 20, kInk);
             p.fillRect(16, 22, 12, 12, tile);
             for (int y = 22; y < 34; y += 4)
                 p.fillRect(32, y, 16, 2, tile);
         }}},
        {QStringLiteral("phone"), {QColor(0x3C6BB5), [](QPainter &p, const QColor &) {
             // a handset, ear and mouth pieces joined by a grip
             p.fillRect(18, 8, 12, 8, kInk);
             p.fillRect(18, 16, 6, 14, kInk);
             p.fillRect(18, 30, 12, 8, kInk);
             // Three bars 3, 9 and 15 pixels high, all centred on row 15, widen away from the
             // handset.
             p.fillRect(34, 14, 3, 3, kInk);
             p.fillRect(39, 11, 3, 9, kInk);
             p.fillRect(44, 8, 3, 15, kInk);
         }}},
    };
    return glyphs;
}

// A tile with rounded corners.
void drawTile(QPainter &p, int size, const QColor &color)
{
    // At size 64, row 2 runs from x = 5 to 58, rows 3 and 4 from 3 to 60, and rows 5 to 58 from 2
    // to 61; these steps are the rounding.
    p.fillRect(5, 2, size - 10, size - 4, color);
    p.fillRect(2, 5, size - 4, size - 10, color);
    p.fillRect(3, 3, size - 6, size - 6, color);
}

QString initialOf(const QString &name)
{
    return name.left(1).toUpper();
}

} // namespace

QImage ArtworkPainter::buttonIcon(const QString &fileName)
{
    const QString name = baseNameOf(fileName);
    const auto found = buttonGlyphs().find(name);
    const QColor tile = found != buttonGlyphs().end() ? found->second.tile : QColor(0x4F6F96);

    QImage image = PngFile::blank(QSize(kButtonIconSize, kButtonIconSize), true);
    QPainter p(&image);
    drawTile(p, kButtonIconSize, tile);
    // The glyph must come after the tile, which would otherwise cover it. A name without a glyph
    // keeps the plain tile and its letter.
    if (found != buttonGlyphs().end())
        found->second.draw(p, tile);
    const QString letter = initialOf(name);
    PixelFont::draw(p, QPoint((kButtonIconSize - PixelFont::textWidth(letter, 2)) / 2, 42), letter, kInk, 2);
    return image;
}

QImage ArtworkPainter::phoneIcon(const QString &fileName)
{
    const QString name = baseNameOf(fileName);
    QImage image = PngFile::blank(QSize(kPhoneIconSize, kPhoneIconSize), true);
    QPainter p(&image);
    if (name.startsWith(QLatin1String("headset"))) {
        p.fillRect(9, 3, 14, 3, kPhoneInk);   // band
        p.fillRect(6, 5, 3, 10, kPhoneInk);
        p.fillRect(23, 5, 3, 10, kPhoneInk);
        p.fillRect(3, 13, 6, 10, kPhoneInk);  // ear cups
        p.fillRect(23, 13, 6, 10, kPhoneInk);
        p.fillRect(9, 22, 2, 4, kPhoneInk);   // microphone arm
        p.fillRect(9, 26, 8, 2, kPhoneInk);
    } else if (name.startsWith(QLatin1String("signal"))) {
        // "signal3" gives 3 bars; a missing or unreadable number reads as 0 and is raised to 1.
        // The bars are 4, 9, 14, 19 and 24 pixels high and share their bottom row, 27. A sixth
        // would start at x = 33, outside the 32 pixel image.
        const int bars = qBound(1, name.mid(6).toInt(), 5);
        for (int i = 0; i < bars; ++i)
            p.fillRect(8 + i * 5, 28 - (4 + i * 5), 4, 4 + i * 5, kPhoneInk);
    } else if (name.startsWith(QLatin1String("battery"))) {
        // Here 0 is allowed and leaves the case empty. The fourth cell covers x = 21 to 24, just
        // inside the case's right wall at 25; a fifth would be drawn over it.
        const int cells = qBound(0, name.mid(7).toInt(), 4);
        p.fillRect(3, 12, 24, 2, kPhoneInk);  // case
        p.fillRect(3, 24, 24, 2, kPhoneInk);
        p.fillRect(3, 12, 2, 14, kPhoneInk);
        p.fillRect(25, 12, 2, 14, kPhoneInk);
        p.fillRect(27, 16, 3, 6, kPhoneInk);  // terminal
        for (int i = 0; i < cells; ++i)
            p.fillRect(6 + i * 5, 15, 4, 8, kPhoneInk);
    }
    // A name of no known kind gets this letter and nothing else.
    PixelFont::draw(p, QPoint(1, 1), initialOf(name), kPhoneInk, 1);
    return image;
}

QImage ArtworkPainter::logo(const QSize &size)
{
    const QColor garnet(0x9B1B30);
    const QColor facet(0xC23A52);
    const QColor text(0xE8D5D9);
    QImage image = PngFile::blank(size, true);
    QPainter p(&image);
    // Gem and text share a block 40 pixels high, centred by height only; the x positions are
    // fixed, so a narrow `size` cuts the text off.
    const int top = (size.height() - 40) / 2;
    // A cut gem: a widening crown over a pavilion that narrows to a point.
    fillRows(p, top, 10, [](int r) { return 16 - r; }, [](int r) { return 20 + 2 * r; }, garnet);
    // Starts at x = 7 and 38 wide, the same as the crown's last row, so the sides meet without a
    // step. Row 18 is 2 wide; row 19 has width 0 and paints nothing.
    fillRows(p, top + 10, 20, [](int r) { return 7 + r; }, [](int r) { return 38 - 2 * r; }, garnet);
    fillRows(p, top + 2, 8, [](int r) { return 20 - r / 2; }, [](int) { return 3; }, facet);
    p.fillRect(8, top + 10, 36, 1, facet);
    PixelFont::draw(p, QPoint(54, top), QStringLiteral("GARNET"), text, 4);
    // Puts the bottom of this line at top + 40, the end of the block.
    PixelFont::draw(p, QPoint(56, top + 38 - PixelFont::lineHeight(1) + 2), QStringLiteral("sample skin"), facet, 1);
    return image;
}
