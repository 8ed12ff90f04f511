#pragma once

#include <QImage>
#include <QString>

// The small pictures of the sample skin: the home screen's button icons and
// phone status pictures, each a simple glyph with a letter, and the logo.
// Drawn from rectangles only, so they come out the same on every machine.
class ArtworkPainter
{
public:
    static constexpr int kButtonIconSize = 64;
    static constexpr int kPhoneIconSize = 32;

    // `fileName` is the catalogue's name ("icons\media.png"); a name without
    // a glyph of its own gets a tile with its initial.
    static QImage buttonIcon(const QString &fileName);
    static QImage phoneIcon(const QString &fileName);
    static QImage logo(const QSize &size);
};
