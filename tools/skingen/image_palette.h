#pragma once

#include "document/screen_catalogue.h"

#include <QColor>

// Colours of the generated images: a calm dark blue for the normal ("off")
// set, a brighter blue with warm outlines for the pressed ("down") set.
struct ImagePalette
{
    QColor base;        // background
    QColor edge;        // the image's border
    QColor watermark;   // the screen's name
    QColor caption;     // key, section and file name
    QColor fill;        // inside buttons, sliders and the menu strip
    QColor button;
    QColor label;
    QColor picture;
    QColor icon;
    QColor route;

    static ImagePalette forSet(ImageSet set);
};
