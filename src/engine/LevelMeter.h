#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

namespace quenza
{
/** Measures peak, RMS and correlation on the audio thread, for any other thread to read. */
class LevelMeter
{
public:
    struct Levels
    {
        float peakL = 0.0f, peakR = 0.0f, rmsL = 0.0f, rmsR = 0.0f, correlation = 0.0f;
    };

    void prepare (double sampleRate) noexcept;

    /** Measures the first two channels; a single channel counts for both sides. */
    void process (const juce::AudioBuffer<float>& span) noexcept;

    /** The levels at the end of the last span. Any thread. */
    Levels getLevels() const noexcept;

private:
    struct Running
    {
        float peakL = 0.0f, peakR = 0.0f, meanSquareL = 0.0f, meanSquareR = 0.0f, cross = 0.0f;
    };

    void measure (const float* left, const float* right, int numSamples) noexcept;
    void decay (int numSamples) noexcept;
    void publish() noexcept;

    float rmsCoefficient = 0.9999f, peakRelease = 0.9999f;
    Running running;
    std::atomic<float> publishedPeakL, publishedPeakR, publishedRmsL, publishedRmsR, correlation;
};
} // namespace quenza
