#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// An image file read in full. What the image libraries print while they
// decode (libpng writes its warnings and errors straight to stderr) is caught
// and kept with the file, so that no such line reaches the user without the
// name of the file it is about.
struct DecodedImage
{
    QImage image;
    QString failure;      // why the file could not be decoded; empty when it was
    QStringList messages; // what the image library said about it, one line each
    QByteArray format;    // the format its content is in ("png", "jpeg"), whatever its name says

    // Reads the file and logs its messages, each after the file's name, in
    // the "fennick.image" category (unless a QuietImageMessages is alive).
    static DecodedImage read(const QString &fileName);
};

// While alive, DecodedImage::read logs nothing: for callers that report
// every image's messages themselves and would otherwise see them twice.
class QuietImageMessages
{
public:
    QuietImageMessages();
    ~QuietImageMessages();
    QuietImageMessages(const QuietImageMessages &) = delete;
    QuietImageMessages &operator=(const QuietImageMessages &) = delete;
};

// Makes every picture this process reads keep its size in pixels. Qt gives a
// picture whose file name ends in "@2x" (up to "@9x") that many device pixels
// per pixel and draws it smaller; a skin's pictures are shown on the device
// pixel for pixel, whatever their names. Call it first thing in main(),
// before any picture is read.
void ReadPicturesAtTheirPixelSize();
