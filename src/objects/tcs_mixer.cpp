#include "tcs_mixer.h"

#include "objects/tcs_button.h"

TCSMixer::TCSMixer(QWidget *parent)
    : TCSMixerRow(parent)
    , Slider(new TCSButton(this))
{
    setPrototype(Slider);
}

TCSPanel *TCSMixer::createSlider()
{
    return new TCSButton(this);
}

void TCSMixer::readSlider(TCSPanel *slider)
{
    static_cast<TCSButton *>(slider)->ReadFromElement();
}
