/*
 * Runs sixteen delay lines in a loop, one chunk at a time. `process` reads each line at its
 * gliding, modulated length, damps what it read, taps it into stereo, then reflects it about its
 * own sum, adds the input and pushes the result back. `setTuning` must follow `prepare` or
 * `rewind` before `process` runs, as it supplies the lengths and gains. The rings, LFOs and filter
 * states carry over between chunks.
 */
#include "engine/fx/FeedbackNetwork.h"

namespace quenza
{
namespace
{
// The two sets of signs agree in eight places and differ in eight, so their products sum to zero
// and the sides stay uncorrelated as long as the lines are.
constexpr std::array<float, 16> leftTaps { 1, 1, -1, 1, 1, -1, 1, -1, 1, 1, -1, -1, 1, -1, -1, 1 };
constexpr std::array<float, 16> rightTaps { 1, -1, 1, 1, -1, -1, 1, 1, -1, 1, 1, -1, -1, -1, 1, 1 };
// One over the root of sixteen, so that each side's taps have unit power in total.
constexpr float tapGain = 0.25f;

/** The share of the way to its target that a line's length has covered after 1, 2, ... frames. */
template <typename T>
constexpr auto glideShares = []
{
    constexpr auto sharePerFrame = 0.0004;
    std::array<T, chunkFrames> shares {};
    auto covered = 0.0;

    // After n frames the share is 1 - 0.9996^n: 0.0004, then 0.00079984, and so on towards 1.
    for (auto& share : shares)
        share = static_cast<T> (covered += (1.0 - covered) * sharePerFrame);

    return shares;
}();
} // namespace

void FeedbackNetwork::Lfo::prepare (double radiansPerFrame, double newStartPhase) noexcept
{
    startPhase = newStartPhase;

    for (std::size_t i = 0; i < chunkFrames; ++i)
    {
        const auto angle = radiansPerFrame * static_cast<double> (i + 1);
        turns[i] = { std::cos (angle), std::sin (angle) };
        turnSines[i] = static_cast<float> (turns[i].sine);
        // Subtracted in double precision, because the cosine of a small angle is so near 1 that a
        // float would lose the difference.
        turnCosinesLessOne[i] = static_cast<float> (turns[i].cosine - 1.0);
    }
}

void FeedbackNetwork::Lfo::addMovement (Chunk& frames, std::size_t numFrames, double depth) noexcept
{
    const auto sine = static_cast<float> (depth * point.sine);
    const auto cosine = static_cast<float> (depth * point.cosine);

    // Uses sin(a + b) - sin(a) = sin(a)(cos(b) - 1) + cos(a)sin(b), with a the phase at the
    // chunk's start and b the turn since.
    for (std::size_t i = 0; i < numFrames; ++i)
        frames[i] += sine * turnCosinesLessOne[i] + cosine * turnSines[i];

    // Turns the point by exactly the frames used, so a short chunk keeps the phase right.
    // `numFrames` must be at least 1.
    const auto turn = turns[numFrames - 1];
    point = { point.cosine * turn.cosine - point.sine * turn.sine,
              point.sine * turn.cosine + point.cosine * turn.sine };
}

void FeedbackNetwork::Damping::process (Lines& signals, std::size_t numFrames) noexcept
{
    auto local = *this; // a copy cannot alias the signals

    for (std::size_t i = 0; i < numFrames; ++i)
    {
        for (std::size_t k = 0; k < numLines; ++k)
        {
            // Lows, which the low-pass lets through, get the high gain plus the extra, which is
            // the low gain; highs get the high gain alone.
            const auto low = local.lowPasses[k].process (signals[k][i], local.coefficient);
            signals[k][i] = local.highGains[k] * signals[k][i] + local.extraLowGains[k] * low;
        }
    }

    lowPasses = local.lowPasses;
}

void FeedbackNetwork::prepare (double sampleRate, double maxLengthFrames, double maxModulationFrames,
                               juce::Random& random)
{
    for (double k = 0.0; auto& line : lines)
    {
        // Spreads the lines over an octave, each up to 8% off its place, so that their echoes do
        // not coincide. The order of the random draws is part of the structure: changing it
        // changes the sound of a given seed.
        line.lengthRatio = std::exp2 (k / numLines) * (0.92 + 0.16 * random.nextFloat());
        const auto lfoHz = 0.13 + 0.11 * k++ + 0.07 * random.nextFloat();
        line.lfo.prepare (twoPi * lfoHz / sampleRate, twoPi * random.nextFloat());
        // The sine never exceeds 1, so length plus full depth is the furthest read. `setTuning`
        // does not clamp, so tunings must keep within both maxima.
        line.ring.prepare (static_cast<int> (maxLengthFrames * line.lengthRatio + maxModulationFrames) + 4);
    }

    rewind();
}

void FeedbackNetwork::reset() noexcept
{
    for (auto& line : lines)
        line.ring.reset();

    // Clears only the filters' memory; the gains stay, as they belong to the tuning.
    damping.lowPasses = {};
}

void FeedbackNetwork::rewind() noexcept
{
    for (auto& line : lines)
        line.lfo.rewind();

    hasLengths = false;
}

void FeedbackNetwork::setTuning (const Tuning& tuning) noexcept
{
    for (std::size_t k = 0; k < numLines; ++k)
    {
        auto& line = lines[k];
        line.targetFrames = tuning.lengthFrames * line.lengthRatio;

        if (! hasLengths)
            line.lengthFrames = line.targetFrames;

        // Dividing by the line's length turns a decay in frames into one in passes: 48000 frames
        // through a 1200-frame line are 40 passes. Longer lines thus lose more per pass, and all
        // fade together.
        const auto lowGain = decay60Coefficient (tuning.decayFrames / line.targetFrames);
        const auto highGain = decay60Coefficient (tuning.highDecayFrames / line.targetFrames);
        damping.highGains[k] = static_cast<float> (highGain);
        damping.extraLowGains[k] = static_cast<float> (lowGain - highGain);
    }

    damping.coefficient = tuning.dampingCoefficient;
    modulationFrames = tuning.modulationFrames;
    hasLengths = true;
}

Chunk FeedbackNetwork::read (Line& line, std::size_t numFrames) const noexcept
{
    // The position needs double precision; how far it moves within one chunk does not.
    const auto position = line.lengthFrames + modulationFrames * line.lfo.value();
    // Split off so that the float offsets stay small: near 48000 a float resolves only 1/256 of a
    // frame.
    const auto whole = static_cast<int> (position);
    const auto fraction = static_cast<float> (position - whole);
    const auto glideFrames = line.targetFrames - line.lengthFrames;
    Chunk offsets;

    for (std::size_t i = 0; i < numFrames; ++i)
        offsets[i] = fraction + static_cast<float> (glideFrames) * glideShares<float>[i];

    // The position above must be taken before this line and the next move the length and the LFO
    // to the chunk's end.
    line.lengthFrames += glideFrames * glideShares<double>[numFrames - 1];
    line.lfo.addMovement (offsets, numFrames, modulationFrames);
    return line.ring.readCubic (whole, offsets, numFrames);
}

StereoChunk FeedbackNetwork::process (const Diffuser::Lines& input, std::size_t numFrames) noexcept
{
    Lines signals;
    StereoChunk output (numFrames, true);

    for (std::size_t k = 0; k < numLines; ++k)
        signals[k] = read (lines[k], numFrames);

    damping.process (signals, numFrames);
    Chunk reflection;

    for (std::size_t i = 0; i < numFrames; ++i)
    {
        auto sum = 0.0f, left = 0.0f, right = 0.0f;

        for (std::size_t k = 0; k < numLines; ++k)
        {
            sum += signals[k][i];
            left += leftTaps[k] * signals[k][i];
            right += rightTaps[k] * signals[k][i];
        }

        // Subtracting this from each line keeps the total energy. A lone 1 gives 0.125: its line
        // keeps 0.875 and the other fifteen get -0.125, whose squares still add up to 1.
        reflection[i] = sum * (2.0f / numLines);
        // Tapped before the input is added, so the input is heard only once it has passed through
        // a line.
        output[0][i] = tapGain * left;
        output[1][i] = tapGain * right;
    }

    for (std::size_t k = 0; k < numLines; ++k)
    {
        const auto sign = k < input.size() ? 1.0f : -1.0f;

        for (std::size_t i = 0; i < numFrames; ++i)
            signals[k][i] += sign * input[k % input.size()][i] - reflection[i];

        lines[k].ring.push (signals[k].data(), numFrames);
    }

    return output;
}
} // namespace quenza
