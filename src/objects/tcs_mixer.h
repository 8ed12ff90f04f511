#pragma once

#include "objects/tcs_mixer_row.h"

class TCSButton;

// The slider row of a mixer screen: its sliders are button objects.
class TCSMixer : public TCSMixerRow
{
    Q_OBJECT
public:
    explicit TCSMixer(QWidget *parent = nullptr);

    TCSButton *Slider; // the prototype, at the row's top-left corner

protected:
    TCSPanel *createSlider() override;
    void readSlider(TCSPanel *slider) override;
};
