#pragma once

#include "objects/tcs_mixer_row.h"

class TCSLabel2;

// The caption row of a mixer screen: its sliders are text label objects.
class TCSMixerLabel : public TCSMixerRow
{
    Q_OBJECT
public:
    explicit TCSMixerLabel(QWidget *parent = nullptr);

    TCSLabel2 *Slider; // the prototype, at the row's top-left corner

protected:
    TCSPanel *createSlider() override;
    void readSlider(TCSPanel *slider) override;
};
