#pragma once

#include "objects/tcs_button.h"
#include "objects/tcs_mixer_row.h"

// The slider row of a mixer screen: its sliders are button objects.
class TCSMixer : public MixerRowOf<TCSButton>
{
    Q_OBJECT
public:
    explicit TCSMixer(QWidget *parent = nullptr);
};
