/*
 * Turns a chunk of stereo sound into a flanged, phased or ensemble version, in place. Each process
 * call first lays out tables for the whole chunk from MotionControls, then runs the sound through
 * them. The flanger and the phaser feed back their output, so their loops go frame by frame, while
 * the ensemble has no feedback and reads a chunk of each voice at once. The ensemble's record must
 * take in a chunk before process plays it.
 */
#include "engine/fx/MotionModes.h"

#include "engine/FastMath.h"

namespace quenza
{
namespace
{
constexpr double longestJetSeconds = 2.0 / 15.0; // an octave below the lowest tuning
constexpr double longestEnsembleSeconds = 0.028;
constexpr double shortestDelayFrames = 2.0; // a cubic read needs one newer sample

/** Where one side of the flanger reads, for each frame of a chunk. Its loop may be as short as two frames, so it must
    go frame by frame; this takes all that it can out of that loop. */
class FlangerSweep
{
public:
    FlangerSweep (const MotionControls& controls, std::size_t side, std::size_t numFrames) noexcept
    {
        const auto lfo = controls.triangle (side, numFrames);
        Chunk fractions;

        for (std::size_t i = 0; i < numFrames; ++i)
        {
            const auto longest = controls[i].jetLongestFrames, shortest = controls[i].jetShortestFrames;
            // An LFO of -1 gives the longest delay and +1 the shortest: between 400 and 100
            // frames, 0 gives 250.
            const auto delay = std::max (longest + (shortest - longest) * 0.5 * (lfo[i] + 1.0), shortestDelayFrames);
            delays[i] = static_cast<int> (delay);
            fractions[i] = static_cast<float> (delay - delays[i]);
        }

        for (std::size_t i = 0; i < numFrames; ++i)
        {
            const auto t = fractions[i], u = 1.0f - t;
            // The four weights add up to one, so a steady level passes unchanged. At a fraction of
            // 0 only the tap at the whole delay counts; at 0.5 the weights are -0.0625, 0.5625,
            // 0.5625 and -0.0625.
            const auto newest = -0.5f * t * u * u, oldest = -0.5f * t * u * t;
            weights[i] = { oldest, t - 2.0f * oldest + newest, u - 2.0f * newest + oldest, newest };
        }
    }

    /** The same curve as cubicInterpolate. */
    float read (const RingBuffer& line, std::size_t i) const noexcept
    {
        const auto tap = [&] (int k)
        { return line.read (delays[i] + 2 - k) * weights[i][static_cast<std::size_t> (k)]; };
        return (tap (0) + tap (1)) + (tap (2) + tap (3));
    }

private:
    std::array<int, chunkFrames> delays;
    std::array<std::array<float, 4>, chunkFrames> weights;
};

/** The coefficients of a TptOnePole whose cut-off is `ratio` times each frame's frequency. */
Chunk coefficientsFor (const Chunk& frequenciesHz, float ratio, double sampleRate, std::size_t numFrames) noexcept
{
    const auto highestHz = static_cast<float> (highestCutoffHz (sampleRate));
    const auto cyclesPerHz = static_cast<float> (0.5 / sampleRate);
    Chunk coefficients;

    for (std::size_t i = 0; i < numFrames; ++i)
    {
        const auto angle = limit (frequenciesHz[i] * ratio, 1.0f, highestHz) * cyclesPerHz;
        const auto sine = fastSinCycles (angle);
        // Sine over sine plus cosine equals g / (1 + g), where g is the tangent of the angle. The
        // cosine is taken as the sine of a quarter cycle less the angle. For a quarter of the
        // sample rate the angle is 0.125 cycles and the coefficient 0.5.
        coefficients[i] = sine / (sine + fastSinCycles (0.25f - angle));
    }

    return coefficients;
}

/** The filter coefficients of one side of the phaser, for each frame of a chunk. */
class PhaserSweep
{
public:
    PhaserSweep (const MotionControls& controls, std::size_t side, std::size_t numStages,
                 std::size_t numFrames) noexcept
    {
        const auto sampleRate = controls.getSampleRate();
        const auto lfo = controls.triangle (side, numFrames);
        Chunk centresHz {};

        for (std::size_t i = 0; i < numFrames; ++i)
        {
            // At a depth of 1 the LFO swings two octaves each way, so a centre of 400 Hz runs from
            // 100 to 1600 Hz.
            const auto octaves = static_cast<float> (2.0 * controls[i].depth * lfo[i]);
            centresHz[i] =
                limit (controls[i].phaserCentreHz * std::exp2 (octaves), 20.0f, static_cast<float> (0.45 * sampleRate));
            isSpread |= controls[i].phaserStageRatio != 1.0f;
        }

        // The feedback band moves with the sweep: a centre of 600 Hz keeps about 100 to 3600 Hz.
        highPass = coefficientsFor (centresHz, 1.0f / 6.0f, sampleRate, numFrames);
        lowPass = coefficientsFor (centresHz, 6.0f, sampleRate, numFrames);

        for (std::size_t stage = 0; stage < (isSpread ? numStages : 1); ++stage)
        {
            // Four stages lie -1.5, -0.5, 0.5 and 1.5 steps from the centre, so the spread leaves
            // their geometric mean where it was.
            const auto stepsFromCentre = static_cast<float> (stage) - 0.5f * static_cast<float> (numStages - 1);
            auto frequenciesHz = centresHz;

            for (std::size_t i = 0; isSpread && i < numFrames; ++i)
                frequenciesHz[i] *= std::pow (controls[i].phaserStageRatio, stepsFromCentre);

            stages[stage] = coefficientsFor (frequenciesHz, 1.0f, sampleRate, numFrames);
        }
    }

    const Chunk& allPass (std::size_t stage) const noexcept { return stages[isSpread ? stage : 0]; }

    Chunk highPass, lowPass;

private:
    // Only the first numStages tables are filled, or just one if no frame has a spread, so process
    // must not ask for more stages than the constructor was given.
    std::array<Chunk, Phaser::maxStages> stages;
    bool isSpread = false;
};

// A fixed shift of phase, as its cosine and sine. Rotating a Swing by it shifts both LFOs at once,
// with no further sine to work out.
struct Turn
{
    double cosine, sine;
};

/** 0, 1/3 and 2/3 of a cycle. */
constexpr std::array voiceTurns { Turn { 1.0, 0.0 }, Turn { -0.5, std::numbers::sqrt3 / 2.0 },
                                  Turn { -0.5, -std::numbers::sqrt3 / 2.0 } };

/** Both LFOs of one side of the ensemble, summed in milliseconds, as their sine and cosine parts. */
struct Swing
{
    MotionControls::PreciseChunk sine, cosine;
};

std::array<Swing, 2> swingsOf (const MotionControls& controls, std::size_t numFrames) noexcept
{
    constexpr auto slowMs = 2.5, fastMs = 0.2;
    const auto &slow = controls.slowPhases(), &fast = controls.fastPhases();
    std::array<Swing, 2> swings;
    auto& [left, right] = swings;

    for (std::size_t i = 0; i < numFrames; ++i)
    {
        left.sine[i] = slowMs * preciseSinCycles (slow[i]) + fastMs * preciseSinCycles (fast[i]);
        left.cosine[i] = slowMs * preciseSinCycles (slow[i] + 0.25) + fastMs * preciseSinCycles (fast[i] + 0.25);
    }

    for (std::size_t i = 0; i < numFrames; ++i)
    {
        const auto sine = left.sine[i] *= controls[i].depth;
        const auto cosine = left.cosine[i] *= controls[i].depth;
        // The right side is the left one turned by the stereo angle, by the addition formulas. The
        // left values already carry the depth, so it must not be applied again.
        right.sine[i] = sine * controls[i].stereoCosine + cosine * controls[i].stereoSine;
        right.cosine[i] = cosine * controls[i].stereoCosine - sine * controls[i].stereoSine;
    }

    return swings;
}
} // namespace

void Flanger::prepare (double sampleRate)
{
    // The oldest cubic tap lies two frames beyond the whole delay, hence the extra room. At 48 kHz
    // the delay itself takes about 6400 frames.
    for (auto& line : lines)
        line.prepare (static_cast<int> (longestJetSeconds * sampleRate) + 4);

    // Keeps DC out of the feedback, where it would go round and build up.
    dcCoefficient = TptOnePole<>::coefficientForCutoff (35.0, sampleRate);
}

void Flanger::reset() noexcept
{
    for (auto& line : lines)
        line.reset();

    dcFilters = {};
}

void Flanger::process (StereoChunk& chunk, const MotionControls& controls) noexcept
{
    const std::array sweeps { FlangerSweep (controls, 0, chunk.numFrames),
                              FlangerSweep (controls, 1, chunk.numFrames) };

    for (std::size_t i = 0; i < chunk.numFrames; ++i)
    {
        for (std::size_t side = 0; side < 2; ++side)
        {
            // Read before the push, since what is pushed contains the feedback from this very
            // read.
            const auto delayed = sweeps[side].read (lines[side], i);
            const auto input = chunk[side][i];
            const auto fedBack = fastTanh (dcFilters[side].highPass (delayed, dcCoefficient)) * controls[i].feedback;

            lines[side].push (input + fedBack);
            chunk[side][i] = input + (delayed - input) * controls[i].mix;
        }
    }
}

bool Phaser::Loop::hasDiedAway() const noexcept
{
    const auto isTiny = [] (const TptOnePole<>& filter) { return std::abs (filter.state) < 1.0e-9f; };
    return isTiny (highPass) && isTiny (lowPass) && std::ranges::all_of (allPasses, isTiny);
}

void Phaser::process (StereoChunk& chunk, const MotionControls& controls, std::size_t numStages) noexcept
{
    // With silence coming in and next to nothing left in the filters, the chunk stays as it is and
    // the reset drops the remainder.
    if (std::ranges::all_of (loops, &Loop::hasDiedAway) && chunk.isSilent())
        return reset();

    const std::array sweeps { PhaserSweep (controls, 0, numStages, chunk.numFrames),
                              PhaserSweep (controls, 1, numStages, chunk.numFrames) };

    for (std::size_t i = 0; i < chunk.numFrames; ++i)
    {
        for (std::size_t side = 0; side < 2; ++side)
        {
            auto& loop = loops[side];
            const auto& sweep = sweeps[side];
            const auto input = chunk[side][i];
            // The feedback is the filtered output of the frame before, so the loop is one frame
            // long.
            auto shifted = input + fastTanh (loop.feedback) * controls[i].feedback;

            for (std::size_t stage = 0; stage < numStages; ++stage)
                shifted = loop.allPasses[stage].allPass (shifted, sweep.allPass (stage)[i]);

            loop.feedback =
                loop.lowPass.lowPass (loop.highPass.highPass (shifted, sweep.highPass[i]), sweep.lowPass[i]);
            chunk[side][i] = input + (shifted - input) * controls[i].mix;
        }
    }
}

void Ensemble::prepare (double sampleRate)
{
    longestDelayFrames = static_cast<std::size_t> (longestEnsembleSeconds * sampleRate) + 4;

    // record pushes a whole chunk before process reads, so the lines need room for a chunk on top
    // of the longest delay.
    for (auto& line : lines)
        line.prepare (static_cast<int> (longestDelayFrames + chunkFrames));
}

void Ensemble::reset() noexcept
{
    for (auto& line : lines)
        line.reset();

    framesUntilSilent = 0;
}

void Ensemble::record (const StereoChunk& chunk) noexcept
{
    for (std::size_t side = 0; side < 2; ++side)
        lines[side].push (chunk[side].data(), chunk.numFrames);

    // A chunk with sound sets the count back to its full length, as that sound can be heard until
    // it has passed the longest delay. Subtracting the smaller value keeps the unsigned count from
    // wrapping below zero.
    if (chunk.isSilent())
        framesUntilSilent -= std::min (framesUntilSilent, chunk.numFrames);
    else
        framesUntilSilent = longestDelayFrames + chunkFrames;
}

void Ensemble::process (StereoChunk& chunk, const MotionControls& controls) const noexcept
{
    // A ringing slot spends most of its time here, waiting out its silence.
    if (framesUntilSilent == 0)
        return;

    const auto numFrames = chunk.numFrames;
    const auto framesPerMs = controls.getSampleRate() / 1000.0;
    const auto swings = swingsOf (controls, numFrames);

    for (std::size_t side = 0; side < 2; ++side)
    {
        Chunk sum {};

        for (const auto& turn : voiceTurns)
        {
            const auto delayAt = [&] (std::size_t i)
            {
                const auto swingMs = swings[side].sine[i] * turn.cosine + swings[side].cosine[i] * turn.sine;
                return std::max ((controls[i].ensembleDelayMs + swingMs) * framesPerMs, shortestDelayFrames);
            };

            // The offsets count from the first frame's whole delay and may leave the range from 0
            // to 1: 480.25 and 479.75 become 0.25 and -0.25. Taking the whole part off in double
            // leaves small numbers for the float.
            const auto whole = static_cast<int> (delayAt (0));
            Chunk offsets;

            for (std::size_t i = 0; i < numFrames; ++i)
                offsets[i] = static_cast<float> (delayAt (i) - whole);

            // The chunk is already in the line, so its first frame lies numFrames back.
            const auto voice = lines[side].readCubic (whole + static_cast<int> (numFrames), offsets, numFrames);

            for (std::size_t i = 0; i < numFrames; ++i)
                sum[i] += voice[i];
        }

        for (std::size_t i = 0; i < numFrames; ++i)
            chunk[side][i] =
                controls[i].ensembleWet * sum[i] * (1.0f / 3.0f) + controls[i].ensembleDry * chunk[side][i];
    }
}
} // namespace quenza
