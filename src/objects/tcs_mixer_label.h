#pragma once

#include "objects/tcs_label2.h"
#include "objects/tcs_mixer_row.h"

// The caption row of a mixer screen: its sliders are text label objects.
class TCSMixerLabel : public MixerRowOf<TCSLabel2>
{
    Q_OBJECT
public:
    explicit TCSMixerLabel(QWidget *parent = nullptr);
};
