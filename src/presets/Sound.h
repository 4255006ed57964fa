#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quenza
{
/** A parameter's value in its own unit. */
struct ContentValue
{
    juce::String id;
    float value = 0.0f;
};

/** What a preset holds, be it a catalogue record or a file. */
struct Sound
{
    /** The nearest legal value to the last one given for the parameter; its default when none is. */
    float normalisedValueOf (const juce::RangedAudioParameter& parameter) const
    {
        const auto last = std::find_if (values.rbegin(), values.rend(),
                                        [&] (const auto& entry) { return entry.id == parameter.paramID; });

        return last != values.rend() ? parameter.convertTo0to1 (last->value) : parameter.getDefaultValue();
    }

    std::vector<ContentValue> values;
    juce::String samplePath; // empty for no layer B
};

struct ParameterChange
{
    juce::RangedAudioParameter* parameter = nullptr;
    float normalisedValue = 0.0f;
};

/** The output guard and the key tracking belong to the set-up, not to the sound: presets and Dice leave them alone. */
inline bool isGlobalParameter (const juce::RangedAudioParameter& parameter)
{
    return parameter.paramID.startsWith ("outClip") || parameter.paramID == "keyTrack";
}
} // namespace quenza
