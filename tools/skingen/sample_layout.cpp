/*
 * Holds the sections of the sample, which the Add functions fill in while the constructor runs.
 * Each calls back into add(), which turns a catalogue key into an element path and throws on an
 * unknown key or a repeated path.
 */
#include "sample_layout.h"

#include "document/screen_catalogue.h"

#include <stdexcept>

SampleLayout::SampleLayout(const ScreenCatalogue &catalogue)
    : m_catalogue(catalogue)
{
    AddHomeScreen(*this);
    AddMediaScreens(*this);
    AddMixerScreens(*this);
    AddTunerAndPhoneScreens(*this);
    AddSystemScreens(*this);
    AddRouteGuidanceScreens(*this);
    AddRouteGuidanceDialogs(*this);
    AddDialogs(*this);
}

const SectionLayout *SampleLayout::section(const QString &path) const
{
    for (const SectionLayout &s : m_sections)
        if (s.path() == path)
            return &s;
    return nullptr;
}

SectionLayout &SampleLayout::add(const QString &key, const QSize &imageSize)
{
    const CatalogueEntry *entry = m_catalogue.entry(key);
    if (!entry)
        throw std::logic_error("the sample lays out a screen the catalogue does not have: " + key.toStdString());
    if (section(entry->path))
        throw std::logic_error("the sample lays out a section twice: " + entry->path.toStdString());
    // Appending to a deque leaves references to earlier sections valid, so the returned one can be
    // kept while more are added.
    m_sections.emplace_back(entry->path, imageSize);
    return m_sections.back();
}
