#pragma once

#include "ui/ParameterBinding.h"

namespace quenza
{
/** One end of the pitch-bend range, in whole semitones, set by dragging or scrolling. */
class RangeField final : public juce::Component,
                         public juce::SettableTooltipClient
{
public:
    RangeField (juce::AudioProcessorValueTreeState&, const juce::String& id, const juce::String& tooltip);

    float currentValue() const { return binding.getValue(); }

    /** Called after every change of the parameter, whoever made it. */
    std::function<void()> onChange;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void parameterChanged();

    ParameterBinding binding;
    float dragStartValue = 0.0f;
};
} // namespace quenza
