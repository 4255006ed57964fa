#pragma once

#include "editions/kelup/Dirt.h"
#include "editions/kelup/ToneSweep.h"
#include "engine/Chunk.h"

namespace quenza
{
/** The band-pass that gives a clap its pitch: a state-variable filter that can sweep and saturate. */
class ClapTone
{
public:
    void prepare (double newSampleRate) noexcept;

    /** Leaves the filter at rest. */
    void reset() noexcept
    {
        states = {};
        isRinging = false;
        quietFrames = 0;
    }

    /** Tone, width and pitch, which act on a sounding hit. */
    void tune (const SynthSettings& settings) noexcept;

    /** Sweep and dirt, which hold for the hit. */
    void trigger (const SynthSettings& settings) noexcept;

    /** From the frame `settlingFrom` on, where the noise has ended, the sound falls silent once the filter has stayed
        died away for 5 ms, and the filter is left at rest. */
    void process (StereoChunk& sound, std::size_t settlingFrom) noexcept;

    /** From a trigger until the filter has died away. */
    bool rings() const noexcept { return isRinging; }

private:
    struct State
    {
        float s1 = 0.0f, s2 = 0.0f;
    };

    /** The integrator gain g and the loop factor h = 1 / (1 + g k + g^2) of each frame. */
    struct Coefficients
    {
        Chunk g, h;
    };

    Coefficients nextCoefficients (std::size_t numFrames) noexcept;
    bool hasDiedAway (std::size_t numSides, float outputGain) const noexcept;

    double sampleRate = 48000.0;
    float highestHz = 0.0f, centreHz = 0.0f, width = 0.0f;
    bool isTuned = false; // a new rate tunes afresh
    float integratorGain = 0.0f, damping = 1.0f, loopFactor = 1.0f;
    float normaliser = 1.0f; // keeps noise equally loud at every width
    ToneSweep sweep;
    Dirt dirt;
    std::array<State, 2> states;
    bool isRinging = false;
    std::size_t quietFrames = 0, quietFramesBeforeTheEnd = 0;
};
} // namespace quenza
