/*
 * Creates images with a fixed resolution and saves them as PNG by way of a temporary file, so that
 * a failed write does not leave half an image under the final name.
 */
#include "png_file.h"

#include <QImageWriter>
#include <QSaveFile>

namespace {

// 96 dots per inch, whatever the display of the machine says.
constexpr int kDotsPerMeter = 3780;

} // namespace

QImage PngFile::blank(const QSize &size, bool transparent)
{
    QImage image(size, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(transparent ? Qt::transparent : Qt::black);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

bool PngFile::write(const QImage &image, const QString &fileName, QString *error)
{
    // The data goes to a temporary file first; the target is replaced when commit() succeeds.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString());
        return false;
    }
    QImageWriter writer(&file, "png");
    writer.setQuality(0); // smallest file
    if (!writer.write(image)) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(fileName, writer.errorString());
        // Drops the partial data, so an existing file of that name keeps its content.
        file.cancelWriting();
        return false;
    }
    // Errors in flushing or renaming show up only here, so a successful writer.write() is not
    // enough.
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}
