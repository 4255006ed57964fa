#pragma once

#include "ui/controls/ClickControl.h"

namespace quenza
{
/** The lamp in an effect card's title row, which switches the stage. */
class CardLamp final : public ClickControl
{
public:
    CardLamp (juce::AudioProcessorValueTreeState&, const ControlSpec&, const juce::String& cardTitle);

    bool isOn() const { return binding.isOn(); }

    int getPreferredWidth() const override { return 0; }
    void paint (juce::Graphics&) override;

private:
    void partReleased (int) override { binding.toggle(); }
};
} // namespace quenza
