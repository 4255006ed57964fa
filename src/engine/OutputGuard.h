#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace quenza
{
struct OutputGuardSettings
{
    enum class Mode
    {
        clip,
        limit
    };

    bool enabled = false;
    Mode mode = Mode::clip;
};

/** The last stage of the signal path: a hard clip or a stereo-linked peak limiter at full scale. */
class OutputGuard
{
public:
    void prepare (double sampleRate) noexcept;
    void process (juce::AudioBuffer<float>& span, const OutputGuardSettings& settings) noexcept;

private:
    void limitPeaks (float* left, float* rightOrNull, int numSamples) noexcept;

    float releaseCoefficient = 0.999f;
    float gain = 1.0f;
};
} // namespace quenza
