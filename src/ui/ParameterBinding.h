#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quenza
{
/** Makes what follows an undo step of its own. Edits that follow each other under the same non-empty `run` share one
    step, as the notches of a scroll wheel should.
*/
void beginUndoStep (juce::AudioProcessorValueTreeState&, const juce::String& run = {});

/** A widget's hold on one parameter. Each edit is one host gesture and one undo step, and a gesture that is still open
    ends with the binding. With an unknown id it reads as zero and ignores edits. Message thread.
*/
class ParameterBinding
{
public:
    /** `onChange` is called after every change of the parameter, whoever made it. */
    ParameterBinding (juce::AudioProcessorValueTreeState&, const juce::String& id, std::function<void()> onChange);
    ~ParameterBinding();

    /** In the parameter's own unit. */
    float getValue() const;
    float getDefaultValue() const;

    bool isOn() const;
    int getIndex() const { return juce::roundToInt (getValue()); }

    /** Empty unless the parameter is a choice. */
    juce::StringArray getChoices() const;

    void beginGesture (const juce::String& undoRun = {});
    void setValueInGesture (float);
    void endGesture();

    /** A whole gesture, unless one is open already. */
    void setValue (float, const juce::String& undoRun = {});
    void toggle() { setValue (isOn() ? 0.0f : 1.0f); }

private:
    juce::AudioProcessorValueTreeState& tree;
    juce::RangedAudioParameter* const parameter;
    std::optional<juce::ParameterAttachment> attachment;
    bool inGesture = false;

    JUCE_DECLARE_NON_COPYABLE (ParameterBinding)
};
} // namespace quenza
