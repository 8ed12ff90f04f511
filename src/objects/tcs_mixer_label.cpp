/*
 * Builds a mixer row of labels; the behaviour is inherited.
 */
#include "tcs_mixer_label.h"

TCSMixerLabel::TCSMixerLabel(QWidget *parent)
    : MixerRowOf(parent)
{
}
