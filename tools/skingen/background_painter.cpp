/*
 * Paints a screen's background, or its menu strip, from a palette and a list of object boxes. Each
 * box is handled in two steps, a fill for some kinds and an outline with a name for all, so that
 * screen() can put the watermark between them. Boxes come in screen pixels; `origin` is the screen
 * position of the image's top left corner and is subtracted from each box before painting.
 */
#include "background_painter.h"

#include "pixel_font.h"
#include "png_file.h"

#include "document/screen_catalogue.h"

#include <QPainter>

namespace {

// A one-pixel frame drawn inside `rect`.
void outline(QPainter &painter, const QRect &rect, const QColor &color)
{
    // QRect's right() and bottom() name the last column and row inside the rectangle, so no line
    // falls outside it.
    painter.fillRect(rect.x(), rect.y(), rect.width(), 1, color);
    painter.fillRect(rect.x(), rect.bottom(), rect.width(), 1, color);
    painter.fillRect(rect.x(), rect.y(), 1, rect.height(), color);
    painter.fillRect(rect.right(), rect.y(), 1, rect.height(), color);
}

// The largest scale, up to `largest`, at which `text` fits `width`.
int fittingScale(const QString &text, int width, int largest)
{
    // Scale 1 is returned without a check that it fits, so a very long text can still be wider
    // than `width`.
    int scale = largest;
    while (scale > 1 && PixelFont::textWidth(text, scale) > width)
        --scale;
    return scale;
}

// A text wider than `width` starts left of 0 and loses both its ends.
void drawCentred(QPainter &painter, const QString &text, int width, int top, const QColor &color, int scale)
{
    PixelFont::draw(painter, QPoint((width - PixelFont::textWidth(text, scale)) / 2, top), text, color, scale);
}

} // namespace

BackgroundPainter::BackgroundPainter(const ImagePalette &palette)
    : m_palette(palette)
{
}

QImage BackgroundPainter::screen(const CatalogueEntry &entry, const QSize &size, const QVector<ObjectBox> &boxes) const
{
    QImage image = PngFile::blank(size, false);
    QPainter painter(&image);
    painter.fillRect(image.rect(), m_palette.base);
    outline(painter, image.rect(), m_palette.edge);
    // Fills first, so that the watermark shows through the objects.
    for (const ObjectBox &box : boxes)
        fillBox(painter, box, QPoint());
    // The outlines and names come after the watermark and so stay readable on top of it.
    drawWatermark(painter, entry, size);
    for (const ObjectBox &box : boxes)
        drawBox(painter, box, QPoint());
    return image;
}

QImage BackgroundPainter::menuStrip(const QRect &strip, const QVector<ObjectBox> &boxes) const
{
    QImage image = PngFile::blank(strip.size(), false);
    QPainter painter(&image);
    painter.fillRect(image.rect(), m_palette.fill);
    painter.fillRect(0, 0, strip.width(), 2, m_palette.edge);
    for (const ObjectBox &box : boxes) {
        // The strip's own box is skipped, as the whole image is the strip. With the strip at (0,
        // 400), a button at (10, 410) is painted at (10, 10).
        if (box.kind == BoxKind::MenuButton) {
            fillBox(painter, box, strip.topLeft());
            drawBox(painter, box, strip.topLeft());
        }
    }
    return image;
}

void BackgroundPainter::drawWatermark(QPainter &painter, const CatalogueEntry &entry, const QSize &size) const
{
    const QString name = entry.name.trimmed();
    // Leaves 20 pixels free on each side. Only the name is fitted; the two lines below it stay at
    // scale 1.
    const int scale = fittingScale(name, size.width() - 40, 3);
    const QString where = entry.key + QLatin1String("  ") + entry.path;
    // The name's line, a gap of 8 and two small lines, centred as one block; the steps of `top`
    // below must add up to the same layout.
    const int height = PixelFont::lineHeight(scale) + 2 * PixelFont::lineHeight(1) + 8;
    int top = (size.height() - height) / 2;
    drawCentred(painter, name, size.width(), top, m_palette.watermark, scale);
    top += PixelFont::lineHeight(scale) + 8;
    drawCentred(painter, where, size.width(), top, m_palette.caption, 1);
    top += PixelFont::lineHeight(1);
    drawCentred(painter, entry.imageFile, size.width(), top, m_palette.caption, 1);
}

void BackgroundPainter::fillBox(QPainter &painter, const ObjectBox &box, const QPoint &origin) const
{
    switch (box.kind) {
    case BoxKind::Button:
    case BoxKind::Slider:
    case BoxKind::MenuButton:
    case BoxKind::MenuStrip:
        // These kinds share one colour, so it doesn't matter which of two overlapping boxes is
        // filled first. The other kinds get no fill and show the background.
        painter.fillRect(box.rect.translated(-origin), m_palette.fill);
        break;
    default:
        break;
    }
}

void BackgroundPainter::drawBox(QPainter &painter, const ObjectBox &box, const QPoint &origin) const
{
    // Also the colour of a kind that the switch doesn't list.
    QColor color = m_palette.button;
    switch (box.kind) {
    case BoxKind::Button:
    case BoxKind::Slider:
    case BoxKind::MenuButton:
        break;
    case BoxKind::MenuStrip:
        color = m_palette.edge;
        break;
    case BoxKind::Label:
    case BoxKind::MixerLabel:
        color = m_palette.label;
        break;
    case BoxKind::Logo:
    case BoxKind::Picture:
        color = m_palette.picture;
        break;
    case BoxKind::Icon:
        color = m_palette.icon;
        break;
    case BoxKind::RouteArea:
        color = m_palette.route;
        break;
    }
    const QRect rect = box.rect.translated(-origin);
    outline(painter, rect, color);
    if (box.name.isEmpty())
        return;
    // The clip keeps a long name off the outline and out of neighbouring boxes. Without the
    // restore it would stay set and cut off the boxes drawn next.
    painter.save();
    painter.setClipRect(rect.adjusted(1, 1, -1, -1));
    PixelFont::draw(painter, rect.topLeft() + QPoint(3, 3), box.name, color, 1);
    painter.restore();
}
