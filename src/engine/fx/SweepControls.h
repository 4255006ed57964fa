#pragma once

#include "engine/fx/FxSettings.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace quenza
{
inline constexpr std::size_t numSweepModes = 7;

struct SweepSettings
{
    bool operator== (const SweepSettings&) const = default;

    /** How far the low-pass has come down and the high-pass has gone up, 0..1. At most one of them is above 0. */
    float lowTravel() const noexcept;
    float highTravel() const noexcept;

    SweepMode mode = SweepMode::clean;
    float knob = 0.0f; // -1..1
    float reso = 0.0f;
    float drive = 0.0f;
};

/** What the filters are told, derived from the one knob. The defaults are where the glides start. */
struct SweepControls
{
    static SweepControls from (const SweepSettings& settings) noexcept;

    float lowPassHz = 20000.0f, highPassHz = 12.0f;
    float lowPassQ = 0.707f, highPassQ = 0.707f;
    float drive = 0.0f;

    // Each rises from 0 to 1 over the first tenth of the knob's travel: to the left, to the right, to either side.
    float lowAmount = 0.0f, highAmount = 0.0f, effectAmount = 0.0f;

    float cleanGain = 1.0f;
    float djMix = 0.0f;
    float ms20Feedback = 0.586f, ms20Drive = 0.02f;
    float combHz = 800.0f, combMix = 0.0f, combFeedback = 0.0f, combQ = 1.2f;

    std::array<float, numSweepModes> modeWeights { 1.0f };
};

/** Moves every control to its target in a straight line, each in its own time. */
class SweepGlide
{
public:
    void prepare (double sampleRate) noexcept;
    void jumpTo (const SweepControls& targets) noexcept;
    void glideTo (const SweepControls& targets) noexcept;

    bool isMoving() const noexcept { return moving; }
    const SweepControls& current() const noexcept { return controls; }

    /** Moves on by one sample. */
    void advance() noexcept;

private:
    static constexpr std::size_t numRamps = 16 + numSweepModes;

    template <typename Visitor>
    void forEachRamp (SweepControls& values, Visitor&& visit) noexcept;

    std::array<juce::SmoothedValue<float>, numRamps> ramps;
    SweepControls controls;
    bool moving = false;
    bool hasHadTarget = false;
};
} // namespace quenza
