#pragma once

#include "engine/fx/FxSettings.h"

#include <juce_dsp/juce_dsp.h>

namespace quenza
{
/** The echo: a stereo delay, free or in time with the host, whose repeats are band-limited. */
class RelayStage
{
public:
    struct Settings
    {
        float timeMs = 250.0f;
        float feedback = 0.3f;
        float mix = 0.0f;
        float offsetMs = 0.0f; // by which the right echo trails the left one
        int division = 10;     // into relayDivisions
        bool sync = false;
        bool pingPong = false;
        double tempoBpm = 120.0;
    };

    static Settings settingsFrom (const FxSettings& fx) noexcept;

    /** The longest time between a sound and its next echo. */
    static double longestDelayMs (const Settings& settings) noexcept;

    /** Allocates. */
    void prepare (double newSampleRate, int maxBlockSize);

    /** Drops the echoes; the glides go on from where they are. */
    void reset() noexcept;

    /** Drops the echoes and settles every glide on these settings. */
    void restart (const Settings& settings) noexcept;

    void process (juce::AudioBuffer<float>& span, const Settings& settings) noexcept;

private:
    struct Targets
    {
        float delaySamples, offsetSamples, feedback, mix;
    };

    Targets targetsFor (const Settings& settings) const noexcept;
    void advanceDelays() noexcept;
    float readEcho (int channel) noexcept;

    double sampleRate = 48000.0;
    float maxDelaySamples = 1.0f;

    // A line for each side, so that each keeps its own delay instead of being set anew for every sample.
    std::array<juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Linear>, 2> lines;
    juce::dsp::StateVariableTPTFilter<float> lowPass, highPass;
    juce::SmoothedValue<float> delaySamples, offsetSamples, feedback, mix;
};
} // namespace quenza
