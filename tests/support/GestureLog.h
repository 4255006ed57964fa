#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quenza::test
{
/** What a host hears of one parameter: "(" as a gesture begins, "v" for a run of values, ")" as it ends. */
class GestureLog final : private juce::AudioProcessorParameter::Listener
{
public:
    explicit GestureLog (juce::AudioProcessorParameter& watched) : parameter (watched) { parameter.addListener (this); }
    ~GestureLog() override { parameter.removeListener (this); }

    /** Everything since the last call; one clean edit reads "(v)". */
    std::string take() { return std::exchange (events, {}); }

private:
    void parameterValueChanged (int, float) override
    {
        if (! events.ends_with ('v'))
            events += 'v';
    }

    void parameterGestureChanged (int, bool starting) override { events += starting ? '(' : ')'; }

    juce::AudioProcessorParameter& parameter;
    std::string events;
};
} // namespace quenza::test
