#pragma once

#include "ui/controls/ClickControl.h"

namespace quenza
{
/** The lamp in an effect card's title row, which switches the stage. */
class CardLamp final : public ClickControl
{
public:
    /** Only a square of this side in the middle takes the mouse. Give the lamp `glowMargin` more on every side. */
    static constexpr int size = 18;
    static constexpr int glowMargin = 7;

    CardLamp (juce::AudioProcessorValueTreeState&, const ControlSpec&, const juce::String& cardTitle);

    bool isOn() const { return binding.isOn(); }

    int getPreferredWidth() const override { return 0; }
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;

private:
    int partAt (juce::Point<float>) const override;
    void partReleased (int) override { binding.toggle(); }
};
} // namespace quenza
