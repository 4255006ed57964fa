#pragma once

#include "engine/Chunk.h"
#include "engine/fx/FxSettings.h"

namespace quenza
{
/** Motion's smoothed settings and LFO phases, for each frame of a chunk. In double, because they set delay times. */
class MotionControls
{
public:
    struct Frame
    {
        double depth, stereoCycles, slowCyclesPerFrame, fastCyclesPerFrame;
        float feedback, mix;
        double jetLongestFrames, jetShortestFrames;
        float phaserCentreHz, phaserStageRatio;
        double ensembleDelayMs, stereoCosine, stereoSine;
        float ensembleDry, ensembleWet;
    };

    using PreciseChunk = std::array<double, chunkFrames>;

    void prepare (double newSampleRate) noexcept;

    /** The next settings are taken at once. */
    void reset() noexcept;

    void advance (const MotionSettings& settings, std::size_t numFrames) noexcept;

    const Frame& operator[] (std::size_t i) const noexcept { return frames[i]; }
    double getSampleRate() const noexcept { return sampleRate; }

    /** The main LFO and the ensemble's faster one, in cycles and not wrapped. */
    const PreciseChunk& slowPhases() const noexcept { return slow; }
    const PreciseChunk& fastPhases() const noexcept { return fast; }

    /** The main LFO as a triangle that rises from -1 at phase 0. */
    PreciseChunk triangle (std::size_t side, std::size_t numFrames) const noexcept;

private:
    struct Values
    {
        bool operator== (const Values&) const = default;

        double rateHz, depth, stereo, feedback, spread, ensembleDelayMs, transposeSt, mix;
        double firstLog2Hz, log2Hz; // the frequency glides through two smoothers in series
    };

    static Values targetsOf (const MotionSettings& settings) noexcept;
    void glideTowards (const Values& targets, const MotionSettings& settings) noexcept;
    Frame currentFrame() const noexcept;
    void advancePhases (double givenPhase, std::size_t numFrames) noexcept;

    double sampleRate = 48000.0;
    double settingGlide = 1.0, mixGlide = 1.0, frequencyGlide = 1.0, phaseGlide = 1.0;

    Values current {};
    bool primed = false, framesAreLevel = false;
    double slowPhase = 0.0, fastPhase = 0.0;

    std::array<Frame, chunkFrames> frames {};
    PreciseChunk slow {}, fast {};
};
} // namespace quenza
