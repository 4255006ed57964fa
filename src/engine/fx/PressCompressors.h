#pragma once

#include "engine/Biquad.h"
#include "engine/Chunk.h"
#include "engine/fx/FxSettings.h"

namespace quenza
{
/** Follows a value at one speed while it rises and at another while it falls. */
struct Ballistics
{
    Ballistics() = default;
    Ballistics (double riseMs, double fallMs, double sampleRate) noexcept;

    float follow (float current, float target) const noexcept;

    float risePole = 0.0f, fallPole = 0.0f;
};

/** Drum, Glue and Vocal: a stereo-linked RMS compressor with a soft knee. */
class SingleBandCompressor
{
public:
    /** The gain that makes up for what a signal at -6 dB loses. */
    static double makeUpDb (PressMode mode, float thresholdDb) noexcept;

    void prepare (double sampleRate) noexcept;
    void reset() noexcept { detector = {}; }
    void process (StereoChunk& sound, PressMode mode, float thresholdDb) noexcept;

private:
    struct Timing
    {
        float windowPole = 0.0f;
        Ballistics fast, slow;
    };

    struct Detector
    {
        float power = 0.0f;
        float reductionDb = 0.0f;           // kept by every mode, so that Drum takes over without a jump
        float fastDb = 0.0f, slowDb = 0.0f; // the halves of a two-stage release
    };

    std::array<Timing, 3> timings;
    Detector detector;
};

/** Multi: three bands on each side, each pressed down when it is loud and lifted when it is quiet. */
class MultibandCompressor
{
public:
    /** How much of its full slope the low, the mid and the high band get. */
    struct Amounts
    {
        std::array<float, 3> downward { 1.0f, 1.0f, 1.0f }, upward { 1.0f, 1.0f, 1.0f };
    };

    void prepare (double sampleRate) noexcept;
    void reset() noexcept;
    void process (StereoChunk& sound, const Chunk& depth, const Amounts& amounts) noexcept;

private:
    // Low, mid and high of the left side, then of the right.
    static constexpr std::size_t numBands = 6;
    using PerBand = std::array<float, numBands>;
    using BandFrames = std::array<float, numBands * chunkFrames>;

    /** A fourth-order Linkwitz-Riley crossover, whose two outputs add up to its all-pass. */
    struct Crossover
    {
        BiquadCoefficients lowPass, allPass;
    };

    struct Split
    {
        std::array<Biquad, 2> lowPass;
        Biquad allPass;
    };

    struct Side
    {
        Split lower, upper;
        Biquad lowBandAllPass; // keeps the low band in phase with the other two
    };

    void split (const StereoChunk& sound, BandFrames& bands) noexcept;
    void followLevels (BandFrames& decibels, const Chunk& depth, const Amounts& amounts,
                       std::size_t numFrames) noexcept;

    Crossover lower, upper;
    float windowPole = 0.0f;
    Ballistics gainBallistics;

    std::array<Side, 2> sides;
    PerBand levelsDb {}, gainsDb {};
};
} // namespace quenza
