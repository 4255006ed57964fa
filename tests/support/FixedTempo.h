#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace quenza::test
{
/** A host's play head that reports a tempo, or none, and nothing else. */
struct FixedTempo final : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo position;
        position.setBpm (bpm);
        return position;
    }

    juce::Optional<double> bpm;
};
} // namespace quenza::test
