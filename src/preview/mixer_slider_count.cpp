#include "mixer_slider_count.h"

namespace {

struct SliderCount
{
    const char *sectionPath;
    int count;
};

// SCREENS_MIXER is the catalogue's other "Mixer" screen and shows the same
// four channels as SCREENS_MIXERMAIN.
const SliderCount kCounts[] = {
    {"SCREENS_MIXERMAIN", 4},
    {"SCREENS_MIXEREQ", 10},
    {"SCREENS_MIXERLEVELS", 5},
    {"SCREENS_MIXER", 4},
};

// Any other section still shows the row's first slider, so its properties
// stay editable.
constexpr int kOtherSections = 1;

} // namespace

int MixerSliderCount(const QString &sectionPath)
{
    for (const SliderCount &row : kCounts) {
        if (sectionPath == QLatin1String(row.sectionPath))
            return row.count;
    }
    return kOtherSections;
}
