#pragma once

#include "engine/OnePole.h"
#include "engine/RingBuffer.h"
#include "engine/fx/MotionControls.h"

namespace quenza
{
/** Jet: a flanger whose delay sweeps around the period of the hit's pitch. */
class Flanger
{
public:
    /** Allocates. */
    void prepare (double sampleRate);
    void reset() noexcept;

    /** Carries on from what another flanger of the same sample rate has in its lines. */
    void copyLinesFrom (const Flanger& other) noexcept { lines = other.lines; }

    void process (StereoChunk& chunk, const MotionControls& controls) noexcept;

private:
    std::array<RingBuffer, 2> lines;
    std::array<TptOnePole<>, 2> dcFilters;
    float dcCoefficient = 0.0f;
};

/** Phase: first-order all-passes that sweep around the hit's pitch, with band-limited feedback. */
class Phaser
{
public:
    static constexpr std::size_t maxStages = 12;

    void reset() noexcept { loops = {}; }
    void process (StereoChunk& chunk, const MotionControls& controls, std::size_t numStages) noexcept;

private:
    struct Loop
    {
        bool hasDiedAway() const noexcept;

        std::array<TptOnePole<>, maxStages> allPasses;
        TptOnePole<> highPass, lowPass;
        float feedback = 0.0f;
    };

    std::array<Loop, 2> loops;
};

/** Ensemble: three delayed voices a side, a third of a cycle apart. */
class Ensemble
{
public:
    /** Allocates. */
    void prepare (double sampleRate);
    void reset() noexcept;

    /** Hears every chunk, whatever the mode, so that its voices are there as soon as it fades in. */
    void record (const StereoChunk& chunk) noexcept;

    /** For the chunk that was recorded last. */
    void process (StereoChunk& chunk, const MotionControls& controls) const noexcept;

private:
    std::array<RingBuffer, 2> lines;
    std::size_t longestDelayFrames = 0;
    std::size_t framesUntilSilent = 0;
};
} // namespace quenza
