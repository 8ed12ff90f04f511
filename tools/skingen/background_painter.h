#pragma once

#include "image_palette.h"
#include "object_boxes.h"

#include <QImage>

struct CatalogueEntry;

// Paints the background images of the sample skin so that a person can tell
// them apart: the screen's name, key and section as a watermark, and a thin
// outline with the element name where each object sits.
class BackgroundPainter
{
public:
    explicit BackgroundPainter(const ImagePalette &palette);

    QImage screen(const CatalogueEntry &entry, const QSize &size, const QVector<ObjectBox> &boxes) const;
    // The menu strip's own image: the strip with its buttons, in strip pixels.
    QImage menuStrip(const QRect &strip, const QVector<ObjectBox> &boxes) const;

private:
    void drawWatermark(QPainter &painter, const CatalogueEntry &entry, const QSize &size) const;
    void fillBox(QPainter &painter, const ObjectBox &box, const QPoint &origin) const;
    void drawBox(QPainter &painter, const ObjectBox &box, const QPoint &origin) const;

    ImagePalette m_palette;
};
