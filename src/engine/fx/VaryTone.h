#pragma once

#include "engine/OnePole.h"
#include "engine/fx/HitCue.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace quenza
{
/** Gives each hit after the first a random tilt around 1200 Hz and a slow drift in level. */
class VaryTone
{
public:
    void prepare (double newSampleRate) noexcept;

    /** Also rewinds the random sequence. */
    void reset() noexcept;

    void process (juce::AudioBuffer<float>& span, float amount, const HitCue& cue) noexcept;

private:
    struct Shaping
    {
        bool isNeutral() const noexcept;

        float lowTarget = 1.0f, highTarget = 1.0f, level = 1.0f, levelStep = 1.0f;
        OnePole<> lowGain { 1.0f }, highGain { 1.0f }, smoothedLevel { 1.0f };
        std::array<TptOnePole<>, 2> splits;
    };

    void startHit (float amount, bool isFirstHit) noexcept;

    double sampleRate = 48000.0;
    float splitCoefficient = 0.1f, glideCoefficient = 0.01f;
    juce::Random random { 0 };
    Shaping shaping;
};
} // namespace quenza
