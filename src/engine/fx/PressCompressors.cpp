/*
 * Compresses a chunk of stereo sound in place, either as a whole or in three bands a side. Both
 * ways measure a level, work out in decibels the gain it calls for, let a Ballistics follow that
 * and apply the result, in separate passes over the chunk. Their smoothed values carry over to the
 * next chunk. prepare sets the poles and must come before process.
 */
#include "engine/fx/PressCompressors.h"

#include "engine/BiquadDesigns.h"
#include "engine/FastMath.h"

namespace quenza
{
namespace
{
struct Character
{
    /** The gain reduction in dB that a steady level this far above the threshold ends up with. */
    float reductionDb (float overDb) const noexcept
    {
        const auto slope = 1.0f - 1.0f / ratio;
        // The knee is a parabola that meets the straight line at half its width above the
        // threshold. With a 10 dB knee and a ratio of 4, a level at the threshold loses 0.9375 dB
        // and one 20 dB above it 15 dB.
        const auto intoKnee = std::max (overDb + 0.5f * kneeDb, 0.0f);
        return intoKnee < kneeDb ? intoKnee * intoKnee * (slope / (2.0f * kneeDb)) : slope * overDb;
    }

    bool releasesInTwoStages() const noexcept { return slowReleaseMs > 0.0; }

    // The rows of the table below rely on the order of these fields. A slowReleaseMs of 0 means a
    // single release.
    float kneeDb, ratio;
    double windowMs, attackMs, releaseMs, slowReleaseMs;
};

constexpr std::array<Character, 3> characters { {
    { 2.0f, 4.0f, 5.0, 30.0, 300.0, 0.0 },      // Drum
    { 10.0f, 4.0f, 10.0, 30.0, 100.0, 1200.0 }, // Glue
    { 16.0f, 3.0f, 20.0, 10.0, 60.0, 2500.0 },  // Vocal
} };

constexpr double lowerCrossoverHz = 120.0, upperCrossoverHz = 2500.0;
// Low, mid and high of the left side, then of the right, as split lays them out. The upward
// thresholds lie 12 dB lower, and between the two a band is left alone.
constexpr std::array downwardThresholdsDb { -22.0f, -24.0f, -27.0f, -22.0f, -24.0f, -27.0f };
constexpr std::array upwardThresholdsDb { -34.0f, -36.0f, -39.0f, -34.0f, -36.0f, -39.0f };
constexpr float bandSlope = 0.75f;
constexpr float maxLiftDb = 18.0f;
constexpr float noLiftBelowDb = -62.0f;

// The lower limit avoids a time of zero, which the slow release of a single-stage mode would give.
float poleFor (double timeMs, double sampleRate) noexcept
{
    return static_cast<float> (timeConstantPole (std::max (timeMs, 0.01) * 0.001, sampleRate));
}

float smooth (float current, float target, float pole) noexcept
{
    return blend (target, current, pole);
}

// With both slopes at 0.75, band 0 gets -9 dB at a level of -10 dB, +9 dB at -46 dB and the full
// 18 dB at -60 dB. Below -62 dB it gets 0 dB, so near silence is not raised.
float bandGainDb (float levelDb, std::size_t band, float downSlope, float upSlope) noexcept
{
    const auto cut = std::min ((downwardThresholdsDb[band] - levelDb) * downSlope, 0.0f);
    const auto lift = limit ((upwardThresholdsDb[band] - levelDb) * upSlope, 0.0f, maxLiftDb);
    return levelDb < noLiftBelowDb ? 0.0f : cut + lift;
}
} // namespace

Ballistics::Ballistics (double riseMs, double fallMs, double sampleRate) noexcept
    : risePole (poleFor (riseMs, sampleRate)),
      fallPole (poleFor (fallMs, sampleRate))
{
}

// Which way is the attack depends on the value followed: a reduction rises as the sound gets
// louder, a gain falls.
float Ballistics::follow (float current, float target) const noexcept
{
    const auto risen = smooth (current, target, risePole);
    const auto fallen = smooth (current, target, fallPole);
    return target > current ? risen : fallen;
}

//==============================================================================
double SingleBandCompressor::makeUpDb (PressMode mode, float thresholdDb) noexcept
{
    // The loss at a level of -6 dB: in Drum mode a threshold of -30 dB leaves 24 dB over it and
    // gives 18 dB of make-up.
    const auto lostDb = characters[static_cast<std::size_t> (mode)].reductionDb (-6.0f - thresholdDb);
    return std::min (lostDb, 24.0f);
}

void SingleBandCompressor::prepare (double sampleRate) noexcept
{
    for (std::size_t mode = 0; mode < characters.size(); ++mode)
    {
        const auto& character = characters[mode];
        timings[mode] = { .windowPole = poleFor (character.windowMs, sampleRate),
                          .fast = { character.attackMs, character.releaseMs, sampleRate },
                          .slow = { character.attackMs, character.slowReleaseMs, sampleRate } };
    }

    reset();
}

void SingleBandCompressor::process (StereoChunk& sound, PressMode mode, float thresholdDb) noexcept
{
    const auto character = characters[static_cast<std::size_t> (mode)];
    const auto timing = timings[static_cast<std::size_t> (mode)];
    auto state = detector;
    Chunk power, reductionDb;

    for (std::size_t i = 0; i < sound.numFrames; ++i)
    {
        // One power for both sides gives them the same gain, so the stereo balance holds.
        const auto square = 0.5f * (sound[0][i] * sound[0][i] + sound[1][i] * sound[1][i]);
        power[i] = state.power = smooth (state.power, square, timing.windowPole);
    }

    // Halved, because the conversion is for amplitudes and this is a power: 0.01 comes out as -20
    // dB. The floor puts silence at -90 dB and keeps zero out of the logarithm.
    for (std::size_t i = 0; i < sound.numFrames; ++i)
        reductionDb[i] = character.reductionDb (0.5f * fastGainToDecibels (std::max (power[i], 1.0e-9f)) - thresholdDb);

    for (std::size_t i = 0; i < sound.numFrames; ++i)
    {
        if (character.releasesInTwoStages())
        {
            // Each follower takes half of the reduction, so a steady 12 dB settles as 6 and 6.
            // After a peak, one half lets go quickly and the other slowly.
            state.fastDb = timing.fast.follow (state.fastDb, 0.5f * reductionDb[i]);
            state.slowDb = timing.slow.follow (state.slowDb, 0.5f * reductionDb[i]);
            reductionDb[i] = state.reductionDb = state.fastDb + state.slowDb;
        }
        else
        {
            reductionDb[i] = state.reductionDb = timing.fast.follow (state.reductionDb, reductionDb[i]);
        }
    }

    for (std::size_t i = 0; i < sound.numFrames; ++i)
    {
        const auto gain = fastDecibelsToGain (-reductionDb[i]);
        sound[0][i] *= gain;
        sound[1][i] *= gain;
    }

    detector = state;
}

//==============================================================================
void MultibandCompressor::prepare (double sampleRate) noexcept
{
    const auto design = [sampleRate] (double frequencyHz) -> Crossover
    {
        const auto heldHz = std::min (frequencyHz, 0.45 * sampleRate);
        const auto lowPass = biquad::secondOrder (biquad::Pass::low, heldHz, std::sqrt (0.5), sampleRate);
        // The low-pass's denominator, reversed as the numerator, makes an all-pass. Two such
        // low-passes in series and their matching high band add up to it, so split can get the
        // high part by subtraction.
        return { lowPass, { lowPass.a2, lowPass.a1, 1.0, lowPass.a1, lowPass.a2 } };
    };

    lower = design (lowerCrossoverHz);
    upper = design (upperCrossoverHz);
    windowPole = poleFor (10.0, sampleRate);
    gainBallistics = { 300.0, 30.0, sampleRate };
    reset();
}

void MultibandCompressor::reset() noexcept
{
    sides = {};
    levelsDb.fill (-100.0f);
    gainsDb.fill (0.0f);
}

void MultibandCompressor::process (StereoChunk& sound, const Chunk& depth, const Amounts& amounts) noexcept
{
    const auto numValues = numBands * sound.numFrames;
    BandFrames bands, decibels;

    split (sound, bands);

    for (std::size_t i = 0; i < numValues; ++i)
        decibels[i] = fastGainToDecibels (std::max (std::abs (bands[i]), 1.0e-7f));

    followLevels (decibels, depth, amounts, sound.numFrames);

    // decibels holds gains by now, as followLevels has overwritten the levels.
    for (std::size_t i = 0; i < numValues; ++i)
        bands[i] *= fastDecibelsToGain (decibels[i]);

    for (std::size_t i = 0; i < sound.numFrames; ++i)
    {
        const auto* frame = &bands[numBands * i];
        sound[0][i] = frame[0] + frame[1] + frame[2];
        sound[1][i] = frame[3] + frame[4] + frame[5];
    }
}

void MultibandCompressor::split (const StereoChunk& sound, BandFrames& bands) noexcept
{
    const auto divide = [] (double input, Split& state, const Crossover& crossover)
    {
        const auto below =
            state.lowPass[1].process (state.lowPass[0].process (input, crossover.lowPass), crossover.lowPass);
        return std::pair { below, state.allPass.process (input, crossover.allPass) - below };
    };

    auto* band = bands.data();

    for (std::size_t i = 0; i < sound.numFrames; ++i)
    {
        for (std::size_t index = 0; index < sides.size(); ++index)
        {
            auto& side = sides[index];
            const auto [low, rest] = divide (sound[index][i], side.lower, lower);
            // mid and high together carry the phase shift of the upper all-pass, so low is sent
            // through the same one below; otherwise the bands would not add up to a flat response.
            const auto [mid, high] = divide (rest, side.upper, upper);

            *band++ = static_cast<float> (side.lowBandAllPass.process (low, upper.allPass));
            *band++ = static_cast<float> (mid);
            *band++ = static_cast<float> (high);
        }
    }
}

/** Replaces each band's momentary level by the gain that it is to get. */
void MultibandCompressor::followLevels (BandFrames& decibels, const Chunk& depth, const Amounts& amounts,
                                        std::size_t numFrames) noexcept
{
    PerBand downSlopes, upSlopes;

    for (std::size_t band = 0; band < numBands; ++band)
    {
        downSlopes[band] = bandSlope * amounts.downward[band % 3];
        upSlopes[band] = bandSlope * amounts.upward[band % 3];
    }

    for (std::size_t i = 0; i < numFrames; ++i)
    {
        for (std::size_t band = 0; band < numBands; ++band)
        {
            auto& value = decibels[numBands * i + band];
            levelsDb[band] = smooth (levelsDb[band], value, windowPole);
            const auto targetDb = bandGainDb (levelsDb[band], band, downSlopes[band], upSlopes[band]);
            // depth scales the target before the smoothing, so a jump in it is smoothed too.
            value = gainsDb[band] = gainBallistics.follow (gainsDb[band], targetDb * depth[i]);
        }
    }
}
} // namespace quenza
