#pragma once

#include "ui/ValueText.h"
#include "ui/controls/ParameterSlider.h"

namespace brenk::sorn
{
/** The dial of a knob. The look-and-feel paints it. */
class DialSlider final : public quenza::ParameterSlider
{
public:
    DialSlider (juce::AudioProcessorValueTreeState&, const juce::String& id, juce::Colour accent);

    /** The component is a margin larger than the dial, to hold its glow; only the dial takes the mouse. */
    void setDialBounds (juce::Rectangle<int> dial, int margin);
    int getKnobSize() const { return knobSize; }

    void setDimmed (bool);
    bool isDimmed() const { return dimmed; }

    /** Narrows the travel to a part of the parameter's range, and resets to the value in it that is nearest to zero. */
    void setReach (double lowest, double highest);

    /** The position, 0 to 1, at which the value arc starts. */
    float getArcStart() const { return arcStart; }

    bool isFineDragging() const { return fineDrag; }

    Parts getValueText() const;

    /** Draws the value and its unit in bounds of the owner's. */
    void paintValue (juce::Graphics&, juce::Rectangle<int> bounds) const;

    bool hitTest (int x, int y) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    int knobSize = 0;
    float arcStart = 0.0f;
    bool dimmed = false;
    bool fineDrag = false;
    bool ignoringPress = false; // the latest press was with the right button
};
} // namespace brenk::sorn

namespace quenza
{
using brenk::sorn::DialSlider;

/** The number and unit of any slider's value. */
Parts splitValueText (juce::Slider&);
} // namespace quenza
