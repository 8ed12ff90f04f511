/*
 * Builds a mixer row of buttons; the behaviour is inherited.
 */
#include "tcs_mixer.h"

TCSMixer::TCSMixer(QWidget *parent)
    : MixerRowOf(parent)
{
}
