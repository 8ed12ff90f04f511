#pragma once

#include <QString>

// How many sliders a mixer row gets on the screen whose section is
// `sectionPath`. Always at least 1, so a row never comes out empty.
int MixerSliderCount(const QString &sectionPath);
