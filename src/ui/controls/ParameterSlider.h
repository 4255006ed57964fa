#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quenza
{
/** A slider on one parameter. A drag is one host gesture and one undo step, even if the slider is deleted in the
    middle of it. A double-click or an Alt-click returns to the default.
*/
class ParameterSlider : public juce::Slider
{
public:
    ParameterSlider (juce::AudioProcessorValueTreeState&, const juce::String& id, SliderStyle);
    ~ParameterSlider() override;

    /** Null when the id is unknown. */
    const juce::RangedAudioParameter* getParameter() const { return parameter; }

    /** Sets the parameter to the nearest legal value, as a gesture of its own. */
    void commitValue (double plainValue);

    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

protected:
    /** Shows the parameter's value again, after a change of the slider's range. */
    void followParameter();

private:
    void startedDragging() override;
    void stoppedDragging() override;

    juce::AudioProcessorValueTreeState& tree;
    juce::RangedAudioParameter* const parameter;
    std::optional<juce::SliderParameterAttachment> attachment;
    bool inGesture = false;
    bool scrolling = false;
};
} // namespace quenza
