#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Images that come out of the generator byte for byte the same on every run:
// a fixed resolution instead of the screen's, no colour space, no gamma and
// no text chunks, maximum compression.
class PngFile
{
public:
    // A blank image, transparent or opaque black.
    static QImage blank(const QSize &size, bool transparent);
    // Writes atomically; on failure `error` names the file.
    static bool write(const QImage &image, const QString &fileName, QString *error);
};
