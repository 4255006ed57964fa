/*
 * Synthesises a bank of square waves a chunk at a time, with edges smoothed to limit aliasing, and
 * pans and sums them to each side. start fixes what lasts for a hit, setTuning may change the bank
 * and pitch while it sounds, and render advances the phases and ramps. All six phases run whatever
 * the bank; the pair is the last two slots, so loops over what is heard begin at firstSounding.
 * With cross-modulation the squares are made in two steps per frame, and the rate is halved after
 * mixing.
 */
#include "editions/orvik/OscillatorBank.h"

#include "engine/StereoSpread.h"

namespace quenza
{
namespace
{
constexpr std::array baseRatios { 1.0, 1.4827082, 1.8002923, 2.5460302, 2.6303945, 3.8967365 };
constexpr std::array startPhases { 0.0f, 0.37f, 0.11f, 0.73f, 0.52f, 0.89f };
// Must stay below 0.5: the smoothed stretches at the two ends of a cycle then cannot overlap, and
// the single subtraction in wrap is enough.
constexpr float maxIncrement = 0.45f;

// At full width; 1 is hard left.
using Positions = std::array<double, OscillatorBank::size>;
constexpr Positions sixPositions { 0.2, -0.2, 0.6, -0.6, 1.0, -1.0 };
constexpr Positions pairPositions { 0.0, 0.0, 0.0, 0.0, 1.0, -1.0 };

// Averages the logarithms, which gives the geometric mean; these ratios come to about 2.03.
double meanRatio() noexcept
{
    auto sum = 0.0;

    for (const auto ratio : baseRatios)
        sum += std::log (ratio);

    return std::exp (sum / OscillatorBank::size);
}

/** The polynomial that rounds off a step at phase 0, over one sample to either side. */
float blep (float phase, float increment) noexcept
{
    if (phase < increment)
    {
        // Just after the step the correction climbs from -1 to 0 within one increment. Added to
        // the square's +1 it starts from 0, which is also where the branch below ends, as -1 + 1.
        // With an increment of 0 neither division is reached.
        const auto y = phase / increment;
        return 2.0f * y - y * y - 1.0f;
    }

    if (phase > 1.0f - increment)
    {
        const auto y = (phase - 1.0f) / increment;
        return y * y + 2.0f * y + 1.0f;
    }

    return 0.0f;
}

float wrap (float phase) noexcept
{
    return phase >= 1.0f ? phase - 1.0f : phase;
}

// Marked inline, or the loop around it does not vectorise.
inline float square (float phase, float increment) noexcept
{
    // The second correction is looked up half a cycle on and subtracted, because the edge at 0.5
    // falls. At phase 0.5 this gives -1 - (-1) = 0, the middle of the edge.
    return (phase < 0.5f ? 1.0f : -1.0f) + blep (phase, increment) - blep (wrap (phase + 0.5f), increment);
}
} // namespace

void OscillatorBank::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    pitch.prepare (sampleRate);
    level.prepare (sampleRate);
    crossMod.prepare (sampleRate);
}

void OscillatorBank::start (float width, bool crossModulate) noexcept
{
    phases = startPhases;
    crossModulated = crossModulate;

    // Both tables are filled, since the bank may switch later in the hit, when the width is no
    // longer at hand.
    for (std::size_t osc = 0; osc < size; ++osc)
    {
        sixPan[osc] = panGains (sixPositions[osc] * width);
        pairPan[osc] = panGains (pairPositions[osc] * width);
    }

    for (auto& decimator : decimators)
        decimator.reset();
}

void OscillatorBank::setTuning (MetalBank newBank, float spread, double pitchRatio) noexcept
{
    // A spread of 0.6 gives the base ratios; less draws them towards their geometric mean.
    const auto exponent = limit01 (spread) / 0.6 * 0.65 + 0.35;
    const auto mean = meanRatio();

    // Raising the distance from the mean to a power scales it evenly in pitch. A spread of 0 has
    // exponent 0.35 and ratios from about 1.58 to 2.55; a spread of 1 has 1.43 and goes beyond the
    // base ratios, from about 0.74 to 5.17.
    for (std::size_t i = 0; i < size; ++i)
        ratios[i] = static_cast<float> (mean * std::pow (baseRatios[i] / mean, exponent));

    bank = newBank;
    pitch.setTarget (pitchRatio);
    tuning = { .count = bank == MetalBank::pair ? 2 : size };

    // Packed from entry 0: the pair puts ratios 4 and 5 in entries 0 and 1. These frequencies use
    // the target pitch, not the ramp's present value.
    for (std::size_t i = 0; i < tuning.count; ++i)
        tuning.frequencies[i] = ratios[firstSounding() + i] * metalBaseHz * pitchRatio;
}

void OscillatorBank::snap() noexcept
{
    pitch.snap();
    level.snap();
    crossMod.snap();
}

template <std::size_t stepsPerFrame>
std::array<OscillatorBank::Waves, stepsPerFrame> OscillatorBank::nextSquares (std::size_t numFrames) noexcept
{
    const auto baseIncrement = static_cast<float> (metalBaseHz / sampleRate);
    const auto pitches = pitch.next (numFrames);
    Waves increments;

    // The cap applies to the advance of a whole frame, which is then split between the steps, so
    // the pitch does not depend on their number. At 48 kHz, ratio 1 and pitch 1, a frame advances
    // 0.00428, or 0.00214 for each of two steps.
    for (std::size_t osc = 0; osc < size; ++osc)
        for (std::size_t i = 0; i < numFrames; ++i)
            increments[osc][i] = std::min (baseIncrement * pitches[i] * ratios[osc], maxIncrement) / stepsPerFrame;

    // The silent oscillators keep running, so that the bank can change during a hit.
    std::array<Waves, stepsPerFrame> steps;
    auto running = phases;

    // The buffers hold phases at first and are turned into squares in place below. Steps are
    // nested inside frames because the second step of a frame carries on from the first. Silent
    // oscillators are left as raw phases, so they must not be mixed.
    for (std::size_t i = 0; i < numFrames; ++i)
        for (auto& waves : steps)
            for (std::size_t osc = 0; osc < size; ++osc)
                waves[osc][i] = running[osc] = wrap (running[osc] + increments[osc][i]);

    phases = running;

    for (auto& waves : steps)
        for (auto osc = firstSounding(); osc < size; ++osc)
            for (std::size_t i = 0; i < numFrames; ++i)
                waves[osc][i] = square (waves[osc][i], increments[osc][i]);

    return steps;
}

void OscillatorBank::render (StereoChunk& output) noexcept
{
    if (crossModulated)
        renderCrossModulated (output);
    else
        mix (nextSquares<1> (output.numFrames).front(), output);

    const auto levels = level.next (output.numFrames);
    // The powers of unrelated oscillators add, so dividing by the root of their number keeps the
    // level alike: about 0.41 for six and 0.71 for two. setTuning must have run first, as a count
    // of 0 has no finite normaliser.
    const auto normaliser = 1.0f / std::sqrt (static_cast<float> (tuning.count));

    for (std::size_t side = 0; side < output.numSides; ++side)
        for (std::size_t i = 0; i < output.numFrames; ++i)
            output[side][i] *= levels[i] * normaliser;
}

// At twice the rate, because the products of two squares reach twice as high as the squares do.
void OscillatorBank::renderCrossModulated (StereoChunk& output) noexcept
{
    const auto numFrames = output.numFrames;
    const auto weights = crossMod.next (numFrames);
    auto steps = nextSquares<2> (numFrames);

    for (auto& waves : steps)
        modulate (waves, weights, numFrames);

    // Mixing comes before decimation, so one filter per side serves the whole bank.
    StereoChunk second (numFrames, output.isStereo());
    mix (steps[0], output);
    mix (steps[1], second);

    for (std::size_t side = 0; side < output.numSides; ++side)
        for (std::size_t i = 0; i < numFrames; ++i)
            output[side][i] = decimators[side].decimate (output[side][i], second[side][i]);
}

// Each oscillator is multiplied by the next, and the last by the first.
void OscillatorBank::modulate (Waves& waves, const ConstantPowerRamp::Weights& weights,
                               std::size_t numFrames) const noexcept
{
    // A copy, not a reference: the loop overwrites this oscillator first, and the last one still
    // needs it unmodulated. The other modulators are read before their own turn comes.
    const auto first = waves[firstSounding()];

    for (auto osc = firstSounding(); osc < size; ++osc)
    {
        const auto& modulator = osc + 1 < size ? waves[osc + 1] : first;

        for (std::size_t i = 0; i < numFrames; ++i)
            waves[osc][i] *= weights.to[i] * modulator[i] + weights.from[i];
    }
}

void OscillatorBank::mix (const Waves& waves, StereoChunk& output) const noexcept
{
    const auto& pan = bank == MetalBank::pair ? pairPan : sixPan;

    for (std::size_t side = 0; side < output.numSides; ++side)
    {
        Chunk sum {};

        for (auto osc = firstSounding(); osc < size; ++osc)
            for (std::size_t i = 0; i < output.numFrames; ++i)
                sum[i] += pan[osc][side] * waves[osc][i];

        output[side] = sum;
    }
}
} // namespace quenza
