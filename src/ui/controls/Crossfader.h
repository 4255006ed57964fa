#pragma once

#include "ui/controls/ParameterSlider.h"

namespace quenza
{
/** Blends the two layers. `onValueChange` is left to the owner. */
class Crossfader final : public ParameterSlider
{
public:
    explicit Crossfader (juce::AudioProcessorValueTreeState&);

    void paint (juce::Graphics&) override;
};
} // namespace quenza
