#pragma once

#include "engine/LinearRamp.h"
#include "engine/fx/FeedbackNetwork.h"
#include "engine/fx/FxSettings.h"

#include <optional>

namespace quenza
{
/** The reverb: pre-delay, low cut, diffuser, feedback network, band limit and mix. */
class SpaceStage
{
public:
    struct Settings
    {
        SpaceType type = SpaceType::plate;
        float size = 0.5f, decay = 0.5f, mix = 0.0f, damp = 0.5f;
        float preDelayMs = 0.0f;
        float lowCutHz = 0.0f; // 0 is off
    };

    static Settings settingsFrom (const FxSettings& fx) noexcept;

    /** The time from a sound to the start of its reverb. */
    static double totalPreDelayMs (const Settings& settings) noexcept;

    void prepare (double newSampleRate, int maxBlockSize);
    void reset() noexcept;
    void restart (const Settings& settings) noexcept;
    void process (juce::AudioBuffer<float>& span, const Settings& settings) noexcept;

private:
    /** Two one-pole high-passes in series, which glide in from 0 Hz and out again. */
    class LowCut
    {
    public:
        void prepare (double newSampleRate) noexcept;
        void reset (float settledHz = 0.0f) noexcept;
        void process (StereoChunk& chunk, float cutoffHz) noexcept;

    private:
        void setCutoff (double cutoffHz) noexcept;

        double sampleRate = 48000.0, glideCoefficient = 1.0, currentHz = 0.0;
        float coefficient = 0.0f;
        std::array<std::array<TptOnePole<>, 2>, 2> sides;
    };

    struct BandLimit
    {
        void process (StereoChunk& chunk) noexcept;

        float highPassCoefficient = 0.0f, lowPassCoefficient = 1.0f, gain = 1.0f;
        std::array<OnePole<>, 2> rumble, band;
    };

    void tune (const Settings& settings) noexcept;
    void processChunk (Channels channels, std::size_t numFrames, float lowCutHz) noexcept;

    double sampleRate = 48000.0;
    std::size_t longestChunk = chunkFrames;
    std::optional<Settings> tunedTo;

    std::array<RingBuffer, 2> preDelays;
    int preDelayFrames = 0;
    LowCut lowCut;
    Diffuser diffuser;
    float earlyLevel = 0.0f;
    FeedbackNetwork network;
    BandLimit bandLimit;
    LinearRamp mix;
};
} // namespace quenza
