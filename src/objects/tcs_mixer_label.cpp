#include "tcs_mixer_label.h"

#include "objects/tcs_label2.h"

TCSMixerLabel::TCSMixerLabel(QWidget *parent)
    : TCSMixerRow(parent)
    , Slider(new TCSLabel2(this))
{
    setPrototype(Slider);
}

TCSPanel *TCSMixerLabel::createSlider()
{
    return new TCSLabel2(this);
}

void TCSMixerLabel::readSlider(TCSPanel *slider)
{
    static_cast<TCSLabel2 *>(slider)->ReadFromElement();
}
