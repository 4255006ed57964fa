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
    void reset() noexcept { states = {}; }

    /** Tone, width and pitch, which act on a sounding hit. */
    void tune (const SynthSettings& settings) noexcept;

    /** Sweep and dirt, which hold for the hit. */
    void trigger (const SynthSettings& settings) noexcept;

    void process (StereoChunk& sound) noexcept;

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

    double sampleRate = 48000.0;
    float highestHz = 0.0f, centreHz = 0.0f, width = 0.0f;
    bool isTuned = false; // a new rate tunes afresh
    float integratorGain = 0.0f, damping = 1.0f, loopFactor = 1.0f;
    float normaliser = 1.0f; // keeps noise equally loud at every width
    ToneSweep sweep;
    Dirt dirt;
    std::array<State, 2> states;
};
} // namespace quenza
