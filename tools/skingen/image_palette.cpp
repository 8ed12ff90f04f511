/*
 * Picks the ten colours for a set: Down gets the brighter ones, any other value the dark ones. The
 * values must follow ImagePalette's field order.
 */
#include "image_palette.h"

ImagePalette ImagePalette::forSet(ImageSet set)
{
    if (set == ImageSet::Down) {
        return {QColor(0x1B3760), QColor(0x4B76AD), QColor(0x33588C), QColor(0xA9C2E3), QColor(0x28528A),
                QColor(0xFFD27A), QColor(0xFFE3A3), QColor(0xFFC97A), QColor(0xFFB8D6), QColor(0xFFE08A)};
    }
    return {QColor(0x0E1A2B), QColor(0x24405F), QColor(0x233C5E), QColor(0x4F6F96), QColor(0x15263D),
            QColor(0x6FA3D9), QColor(0x7FC4A0), QColor(0xD9B36F), QColor(0xB49BE0), QColor(0x5CC8C0)};
}
