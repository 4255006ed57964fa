#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace quenza
{
/** The outline of a previewed hit: the lowest and highest value of its mono mix within each point of time. */
struct PreviewTrace
{
    static constexpr int numPoints = 12000;
    static constexpr double lengthMs = 2700.0;
    static constexpr double sampleRate = 44100.0;
    static constexpr int numSamples = 119070;

    void clear() noexcept;

    /** Takes in the stereo block that begins at `startSample`, and returns its peak. */
    float reduceIntoTrace (const juce::AudioBuffer<float>& block, int startSample) noexcept;

    /** Below this, a part of the hit is too thin to draw. */
    float visibleThreshold() const noexcept { return std::max (0.004f * peak, 1.0e-5f); }

    void updateVisibleLength() noexcept;

    std::vector<float> minima = std::vector<float> (numPoints);
    std::vector<float> maxima = std::vector<float> (numPoints);
    float peak = 0.0f;
    float visibleMs = 200.0f; // the length worth drawing
};
} // namespace quenza
