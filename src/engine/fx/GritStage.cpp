/*
 * Degrades a stereo span in place by folding, bit reduction and sample holding, at the host's rate
 * or twice that. `process` cuts the span into chunks; `processChunk` raises the rate, fetches one
 * set of glided control values for both sides, runs `degrade` and lowers the rate again. The
 * resamplers, folder and holder keep state between chunks, and a block with the stage off clears
 * it all.
 */
#include "engine/fx/GritStage.h"

#include "engine/FastMath.h"
#include "engine/fx/Waveshapes.h"

namespace quenza
{
namespace
{
constexpr float largestFoldInput = 10000.0f;
constexpr double smallestFoldStep = 1.0e-6;
constexpr double dcCutoffHz = 8.0;

/** A glide never turns round within a chunk, so its ends tell. */
bool staysAtZero (const Chunk& glide, std::size_t count) noexcept
{
    // Both ends count: a fade-in is zero only at the start, a fade-out only at the end. `count`
    // must be at least 1.
    return glide[0] <= 0.0f && glide[count - 1] <= 0.0f;
}

/** Rounds halves away from zero as std::round does, but vectorises. */
float roundHalfAway (float value) noexcept
{
    const auto size = std::abs (value);
    const auto even = nearestWhole (size);
    // Corrects a half that was rounded down: 2.5 taken to 2 becomes 3, while 3.5 taken to 4 stays.
    // Working on the size makes -2.5 go to -3.
    return std::copysign (size - even >= 0.5f ? even + 1.0f : even, value);
}

void crush (StereoChunk& samples, const GritControls::Values& values) noexcept
{
    if (staysAtZero (values.crushLevel, samples.numFrames))
        return;

    // Moves each sample to the nearest multiple of the step: at a step of 0.5, 0.3 becomes 0.6
    // steps, rounds to 1 and comes out as 0.5.
    for (auto& side : samples.sides)
        for (std::size_t i = 0; i < samples.numFrames; ++i)
            side[i] = blend (side[i], values.crushStep[i] * roundHalfAway (side[i] / values.crushStep[i]),
                             values.crushLevel[i]);
}

/** One channel through the antialiased fold, which goes from a sine to a triangle with its shape. */
template <typename InputAt>
Chunk fold (float previous, std::size_t count, InputAt inputAt, const Chunk& shape) noexcept
{
    // The shape may change with every sample, so the two curves are averaged separately and
    // blended afterwards; a single blended curve would have no fixed integral to take differences
    // of.
    Chunk folded;
    const CurveSteps sine ([] (double x) { return waveshape::sineFold (x); }, previous, count, inputAt);

    for (std::size_t i = 0; i < count; ++i)
        folded[i] = static_cast<float> (sine.meanUpTo (i, smallestFoldStep));

    if (! staysAtZero (shape, count))
    {
        const CurveSteps triangle ([] (double x) { return waveshape::triangleFold (x); }, previous, count, inputAt);

        for (std::size_t i = 0; i < count; ++i)
            folded[i] = blend (folded[i], static_cast<float> (triangle.meanUpTo (i, smallestFoldStep)), shape[i]);
    }

    return folded;
}
} // namespace

void GritStage::Folder::process (StereoChunk& samples, const Values& values, float dcCoefficient) noexcept
{
    const auto count = samples.numFrames;

    const auto driven = [&] (std::size_t side)
    {
        // `side` is captured by value, since the returned function outlives this call's parameter.
        return [&, side] (std::size_t i)
        { return limit (values.foldDrive[i] * samples[side][i], -largestFoldInput, largestFoldInput); };
    };

    // The history follows also while the folder is off, so that it comes in from the current sample.
    const auto previous = std::exchange (previousInputs, { driven (0) (count - 1), driven (1) (count - 1) });

    if (staysAtZero (values.foldLevel, count))
        return;

    // Both sides are folded in full before the loop below overwrites the samples they are read
    // from.
    const std::array folded { fold (previous[0], count, driven (0), values.foldShape),
                              fold (previous[1], count, driven (1), values.foldShape) };
    auto filters = dcBlockers; // a local copy stays in registers

    for (std::size_t i = 0; i < count; ++i)
    {
        for (std::size_t side = 0; side < 2; ++side)
        {
            // The gain comes before the filter, so that any offset its glide scales is filtered
            // too.
            const auto centred = filters[side].highPass (folded[side][i] * values.foldGain[i], dcCoefficient);
            samples[side][i] = blend (samples[side][i], centred, values.foldLevel[i]);
        }
    }

    dcBlockers = filters;
}

void GritStage::Holder::process (StereoChunk& samples, const Values& values, double hostRate, double ownRate) noexcept
{
    // Switched off, it stays due, so that it comes in on the current sample.
    if (staysAtZero (values.holdLevel, samples.numFrames))
    {
        // With the phase at 1, any step makes the next sample due at once.
        phase = 1.0;
        return;
    }

    auto [frame, clock] = *this;

    for (std::size_t i = 0; i < samples.numFrames; ++i)
    {
        // Near the host's rate every sample is taken, so that the hold drops out even when
        // oversampled. At 48000 Hz run twofold, that rate would otherwise add 0.5 and hold each
        // sample for two; 12000 Hz adds 0.125 and holds for eight.
        clock += values.holdRateHz[i] >= 0.999 * hostRate ? 1.0 : values.holdRateHz[i] / ownRate;

        if (clock >= 1.0)
        {
            // The remainder is kept, so that the average rate is right when it does not divide
            // evenly. The clock reaches 2 only when a due phase of 1 meets a full step, and then
            // returns to 0.
            clock -= clock >= 2.0 ? 2.0 : 1.0;
            frame = { samples[0][i], samples[1][i] };
        }

        for (std::size_t side = 0; side < 2; ++side)
            samples[side][i] = blend (samples[side][i], frame[side], values.holdLevel[i]);
    }

    *this = { frame, clock };
}

void GritStage::prepare (double newSampleRate, int)
{
    sampleRate = validSampleRate (newSampleRate);

    const auto dcCoefficientAt = [] (double rate)
    { return TptOnePole<>::coefficientForCutoff (std::min (dcCutoffHz, highestCutoffHz (rate)), rate); };

    // Indexed by oversampling less one, so that the cutoff stays the same at either rate.
    dcCoefficients = { dcCoefficientAt (sampleRate), dcCoefficientAt (2.0 * sampleRate) };
    controls.prepare (sampleRate);
    reset();
}

void GritStage::reset() noexcept
{
    for (auto& resampler : resamplers)
        resampler.reset();

    controls.reset();
    folder = {};
    holder = {};
}

void GritStage::process (juce::AudioBuffer<float>& span, const Settings& settings) noexcept
{
    // Leaves the span as it is, and clears the state so that switching on again starts without old
    // sound or a glide from old settings.
    if (! settings.on || span.getNumChannels() < 2)
    {
        reset();
        return;
    }

    // The sections below read the last sample of a chunk, so an empty one may not reach them.
    if (span.getNumSamples() == 0)
        return;

    controls.setTarget (settings);
    const std::size_t oversampling = settings.oversampling >= 2 ? 2 : 1;
    // Halves the frames when oversampling, so that the raised chunk still fits in `chunkFrames`.
    forEachChunk (span, chunkFrames / oversampling,
                  [&] (Channels channels, std::size_t numFrames) { processChunk (channels, numFrames, oversampling); });
}

void GritStage::processChunk (Channels frames, std::size_t numFrames, std::size_t oversampling) noexcept
{
    StereoChunk samples (numFrames * oversampling, true);

    for (std::size_t side = 0; side < 2; ++side)
    {
        if (oversampling == 2)
            resamplers[side].interpolate ({ frames[side], numFrames }, samples[side].data());
        else
            std::copy_n (frames[side], numFrames, samples[side].data());
    }

    // `next` moves the glides on, so it is called once per chunk and not once per side.
    degrade (samples, controls.next (numFrames, oversampling), oversampling);

    for (std::size_t side = 0; side < 2; ++side)
    {
        if (oversampling == 2)
            resamplers[side].decimate (samples[side].data(), { frames[side], numFrames });
        else
            std::copy_n (samples[side].data(), numFrames, frames[side]);
    }
}

void GritStage::degrade (StereoChunk& samples, const Values& values, std::size_t oversampling) noexcept
{
    // Copied after the rate was raised, so that dry and wet pass through the same resampling and
    // stay aligned when mixed.
    const auto dry = samples;

    folder.process (samples, values, dcCoefficients[oversampling - 1]);
    crush (samples, values);
    holder.process (samples, values, sampleRate, sampleRate * static_cast<double> (oversampling));

    for (std::size_t side = 0; side < 2; ++side)
        for (std::size_t i = 0; i < samples.numFrames; ++i)
            samples[side][i] = blend (dry[side][i], samples[side][i], values.mix[i]);
}
} // namespace quenza
