/*
 * Checks the slider count by section name; names must match whole and in case, since SCREENS_MIXER
 * also begins the longer names and a suffix or lower case falls back to 1.
 */
#include "preview/mixer_slider_count.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

TEST(MixerSliderCount, BySection)
{
    const struct
    {
        const char *section;
        int count;
    } cases[] = {
        {"SCREENS_MIXERMAIN", 4},
        {"SCREENS_MIXEREQ", 10},
        {"SCREENS_MIXERLEVELS", 5},
        {"SCREENS_MIXER", 4},
        // Any other section keeps the row's first slider.
        {"SCREENS_MAIN", 1},
        {"SCREENS_MIXERMAIN_SLIDERS", 1},
        {"screens_mixereq", 1},
        {"", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MixerSliderCount(c.section), c.count) << c.section;
}
