/*
 * Follows a falling peak for each side and running means of the squares and of the cross product,
 * from which RMS and correlation are derived. prepare() sets the fall rates and has to come before
 * the first span; process() then advances the running values, through either the sample loop or
 * the closed form, and publishes once per span. The running values belong to the processing
 * thread, and readers touch only the atomics.
 */
#include "engine/LevelMeter.h"

#include "engine/DspMath.h"
#include "engine/Silence.h"

namespace quenza
{
void LevelMeter::prepare (double sampleRate) noexcept
{
    const auto rate = validSampleRate (sampleRate);
    rmsCoefficient = static_cast<float> (timeConstantPole (0.3, rate));
    peakRelease = static_cast<float> (timeConstantPole (0.4, rate));
    // Clearing and publishing together keeps getLevels() from showing levels of an earlier run.
    running = {};
    publish();
}

void LevelMeter::process (const juce::AudioBuffer<float>& span) noexcept
{
    const auto numSamples = span.getNumSamples();

    // An empty span leaves the published levels as they were.
    if (span.getNumChannels() < 1 || numSamples < 1)
        return;

    const auto* left = span.getReadPointer (0);
    const auto* right = span.getNumChannels() > 1 ? span.getReadPointer (1) : left;

    // A drum is silent most of the time, and over silence the recurrences have a closed form.
    if (isSilent (left, numSamples) && isSilent (right, numSamples))
        decay (numSamples);
    else
        measure (left, right, numSamples);

    publish();
}

LevelMeter::Levels LevelMeter::getLevels() const noexcept
{
    // Relaxed order keeps each value whole but does not tie them together: a reader may get the
    // peak of one span with the correlation of the next.
    constexpr auto order = std::memory_order_relaxed;
    return { publishedPeakL.load (order), publishedPeakR.load (order), publishedRmsL.load (order),
             publishedRmsR.load (order), correlation.load (order) };
}

void LevelMeter::measure (const float* left, const float* right, int numSamples) noexcept
{
    const auto release = peakRelease;
    const auto keep = rmsCoefficient;
    const auto take = 1.0f - keep;
    auto state = running;

    // Noise would defeat a branch here, so the peak is held by the larger of the two candidates.
    const auto followPeak = [release] (float peak, float sample)
    {
        const auto level = std::abs (sample);
        // A sample above the held peak replaces it at once; otherwise the peak falls by one step.
        // From 0.5, a sample of 0.6 gives 0.6, and one of 0.4 gives 0.5 * release.
        return std::max (level > peak ? level : 0.0f, peak * release);
    };

    for (int i = 0; i < numSamples; ++i)
    {
        const auto l = left[i];
        const auto r = right[i];
        state.peakL = followPeak (state.peakL, l);
        state.peakR = followPeak (state.peakR, r);
        state.meanSquareL = keep * state.meanSquareL + take * l * l;
        state.meanSquareR = keep * state.meanSquareR + take * r * r;
        state.cross = keep * state.cross + take * l * r;
    }

    running = state;
}

// Does what measure() would do with `numSamples` zeros, where each step is only a multiplication.
// A coefficient of 0.9999 over 100 samples leaves about 0.99 of the value.
void LevelMeter::decay (int numSamples) noexcept
{
    const auto peakFall = std::pow (peakRelease, static_cast<float> (numSamples));
    const auto meanFall = std::pow (rmsCoefficient, static_cast<float> (numSamples));
    running = { running.peakL * peakFall, running.peakR * peakFall, running.meanSquareL * meanFall,
                running.meanSquareR * meanFall, running.cross * meanFall };
}

void LevelMeter::publish() noexcept
{
    constexpr auto order = std::memory_order_relaxed;
    const auto rmsL = std::sqrt (running.meanSquareL);
    const auto rmsR = std::sqrt (running.meanSquareR);
    const auto power = rmsL * rmsR;

    publishedPeakL.store (running.peakL, order);
    publishedPeakR.store (running.peakR, order);
    publishedRmsL.store (rmsL, order);
    publishedRmsR.store (rmsR, order);
    // Dividing by both RMS values takes the loudness out: steady 0.5 against -0.5 gives -0.25 /
    // 0.25 = -1. Near silence the quotient would mean nothing, so it reads 0, and the limit
    // catches rounding just beyond 1.
    correlation.store (power > 1.0e-9f ? limit (running.cross / power, -1.0f, 1.0f) : 0.0f, order);
}
} // namespace quenza
