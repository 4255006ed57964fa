/*
 * Declares the two-segment choice control, whose base class supplies the parameter binding and
 * whose overrides map a position to a segment.
 */
#pragma once

#include "ui/controls/ClickControl.h"

namespace quenza
{
/** A choice of two items, stacked as segments. */
class GuardMode final : public ClickControl
{
public:
    GuardMode (juce::AudioProcessorValueTreeState&, const ControlSpec&, juce::Colour accent,
               LayoutMode = LayoutMode::card);

    int getPreferredWidth() const override { return minimumColumnWidth; }
    void paint (juce::Graphics&) override;

private:
    juce::Rectangle<float> getTrackBounds() const;
    int partAt (juce::Point<float>) const override;
    void partReleased (int segment) override;

    // Can be read here because the inherited binding is constructed first; the constructor then
    // trims it.
    juce::StringArray items = binding.getChoices();
    const juce::Colour selectionColour;
};
} // namespace quenza
