#pragma once

#include "ui/controls/ClickControl.h"

namespace quenza
{
/** A switch in a card's row: a pill with a lamp and the ControlSpec's left label, or else its label, in capitals. */
class LampSwitch : public ClickControl
{
public:
    LampSwitch (juce::AudioProcessorValueTreeState&, const ControlSpec&, juce::Colour accent,
                LayoutMode = LayoutMode::card);

    int getPreferredWidth() const override;
    void paint (juce::Graphics&) override;

private:
    int partAt (juce::Point<float>) const override;
    void partReleased (int) override;

    const juce::String text;
    const int pillWidth;
    const juce::Colour lampColour;
};

/** The switch of the envelope and effect cards. */
using StageLamp = LampSwitch;

/** The output guard's switch. */
class GuardSwitch final : public LampSwitch
{
public:
    GuardSwitch (juce::AudioProcessorValueTreeState&, const ControlSpec&, juce::Colour accent,
                 LayoutMode = LayoutMode::card);
};
} // namespace quenza
