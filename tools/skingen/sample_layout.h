#pragma once

#include "section_layout.h"

#include <deque>

class ScreenCatalogue;

// Everything the sample skin's skin.xml holds, section by section: the home
// screen, media, mixer, radio, route guidance and the other screens, and
// every dialog. Sections are named by catalogue key, so every element path
// comes from the catalogue.
class SampleLayout
{
public:
    explicit SampleLayout(const ScreenCatalogue &catalogue);

    const ScreenCatalogue &catalogue() const { return m_catalogue; }
    const std::deque<SectionLayout> &sections() const { return m_sections; }
    // The section with that element path, or nullptr.
    const SectionLayout *section(const QString &path) const;

    // Adds the section of the catalogue entry `key` ("Screen_0", "Dialog_8").
    SectionLayout &add(const QString &key, const QSize &imageSize);

private:
    const ScreenCatalogue &m_catalogue;
    std::deque<SectionLayout> m_sections;
};

// The parts of the sample, one per area of the front-end.
void AddHomeScreen(SampleLayout &layout);
void AddSystemScreens(SampleLayout &layout);
void AddMediaScreens(SampleLayout &layout);
void AddMixerScreens(SampleLayout &layout);
void AddTunerAndPhoneScreens(SampleLayout &layout);
void AddRouteGuidanceScreens(SampleLayout &layout);
void AddRouteGuidanceDialogs(SampleLayout &layout);
void AddDialogs(SampleLayout &layout);
