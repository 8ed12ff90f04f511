/*
 * Paints a picture of the requested size in one pass and returns it as a pixmap. Later shapes
 * cover earlier ones, so the order of the drawing calls matters: background, ears, face, features,
 * then two lines of text. Vertical positions are shares of the height, while shapes and fonts keep
 * fixed pixel sizes.
 */
#include "splash_picture.h"

#include <QLinearGradient>
#include <QPainter>

QPixmap SplashPicture(const QSize &size)
{
    // A new pixmap's pixels are undefined until painted; the gradient fill below covers its whole
    // area.
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, size.height());
    background.setColorAt(0, QColor(0x1B, 0x2A, 0x41));
    background.setColorAt(1, QColor(0x0C, 0x13, 0x20));
    painter.fillRect(pixmap.rect(), background);

    // A stylised fennec: two tall ears over a rounded face.
    const QPointF centre(size.width() / 2.0, size.height() * 0.38);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE8, 0xA8, 0x5C));
    // The ears' lower corners lie inside the ellipse drawn next in the same colour, so the three
    // shapes merge without a seam.
    painter.drawPolygon(QPolygonF{centre + QPointF(-70, -10), centre + QPointF(-95, -110), centre + QPointF(-20, -35)});
    painter.drawPolygon(QPolygonF{centre + QPointF(70, -10), centre + QPointF(95, -110), centre + QPointF(20, -35)});
    painter.drawEllipse(centre, 72, 58);
    painter.setBrush(QColor(0x1B, 0x2A, 0x41));
    painter.drawEllipse(centre + QPointF(-26, -6), 8, 8);
    painter.drawEllipse(centre + QPointF(26, -6), 8, 8);
    painter.drawEllipse(centre + QPointF(0, 22), 7, 5);

    QFont title(QStringLiteral("Century Gothic"));
    title.setPixelSize(44);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(0xF2, 0xF4, 0xF8));
    painter.drawText(QRect(0, int(size.height() * 0.62), size.width(), 56), Qt::AlignCenter, QStringLiteral("Fennick"));
    QFont subtitle(QStringLiteral("Tahoma"));
    subtitle.setPixelSize(15);
    painter.setFont(subtitle);
    painter.setPen(QColor(0x9F, 0xB3, 0xCC));
    // Starts 60 pixels below the title's top, 4 below its 56-pixel box: at height 400 the title
    // begins at 248 and this line at 308.
    painter.drawText(QRect(0, int(size.height() * 0.62) + 60, size.width(), 24), Qt::AlignCenter,
                     QStringLiteral("File > Open > Skin to start editing"));
    return pixmap;
}
