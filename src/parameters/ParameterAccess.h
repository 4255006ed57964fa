#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Working with the parameter objects, off the audio thread. */
namespace quenza
{
/** The processor's parameters in layout order. */
inline std::vector<juce::RangedAudioParameter*> rangedParameters (const juce::AudioProcessor& processor)
{
    std::vector<juce::RangedAudioParameter*> result;

    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            result.push_back (ranged);

    return result;
}

/** The current value in the parameter's own unit. */
inline float plainValue (const juce::RangedAudioParameter& parameter)
{
    return parameter.convertFrom0to1 (parameter.getValue());
}

/** Sets the nearest legal value and tells the host. Begins no gesture. */
inline void setPlainValue (juce::RangedAudioParameter& parameter, float value)
{
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

/** Changes when any of the parameters moves by a hundred-thousandth of its travel. */
inline std::uint64_t hashOfValues (const std::vector<juce::RangedAudioParameter*>& parameters) noexcept
{
    std::uint64_t hash = 0x14650fb0739d0383;

    for (const auto* parameter : parameters)
        hash =
            (hash ^ static_cast<std::uint32_t> (juce::roundToInt (parameter->getValue() * 100000.0f))) * 0x100000001b3;

    return hash;
}

/** The tree, and with it the undo manager, learns of parameter changes from a timer while an editor is open, and at
    each undo step. This tells it now, so that they fall into the current undo transaction. Message thread.
*/
inline void flushParametersToTree (juce::AudioProcessorValueTreeState& tree)
{
    tree.copyState();
}

/** Starts or stops the tree's own timer, which brings it up to date from 2 to 50 times a second. Each tick is a message
    posted to the message thread, so it runs only while an editor needs it: a host may delete the instance at any
    moment, and in a VST3 host on Linux a message still waiting for an instance that is gone can crash the host.
    Message thread.
*/
inline void runTreeTimer (juce::AudioProcessorValueTreeState& tree, bool shouldRun)
{
    // The timer is a private base of the tree, which only this form of cast may name.
    auto& timer = (juce::Timer&) tree;

    if (! shouldRun)
        timer.stopTimer();
    else if (! timer.isTimerRunning())
        timer.startTimerHz (10);
}
} // namespace quenza
