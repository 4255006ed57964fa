#pragma once

#include "ui/controls/Control.h"
#include "ui/controls/DialSlider.h"

namespace quenza
{
/** The plain knob of the envelope and effect cards: a dial, its value and a caption. */
class FxKnob final : public Control
{
public:
    FxKnob (juce::AudioProcessorValueTreeState&, const ControlSpec&, juce::Colour accent);

    int getPreferredWidth() const override { return std::max (measureCaption(), 56); }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override { repaint(); }
    void mouseExit (const juce::MouseEvent&) override { repaint(); }

private:
    juce::Rectangle<int> getValueBounds() const;
    void dimmedChanged() override { dial.setDimmed (isDimmed()); }

    DialSlider dial;
};
} // namespace quenza
