#pragma once

#include <QString>

// Writes the bundled sample skin into a folder: skin.xml, the "off" and
// "down" background images of every screen and dialog, the menu strip's
// images, the logo and the icons, with the folder and file names a skin
// authored on Windows uses. Every run writes the same bytes.
class SampleSkinWriter
{
public:
    // Creates `folder` when it is missing and overwrites the files it
    // writes; leaves other files alone. On failure `error` says what went
    // wrong and which file or object it concerns.
    static bool write(const QString &folder, QString *error);
};
