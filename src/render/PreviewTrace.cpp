/*
 * Reduces a rendered hit to the lowest and highest mono value per point, then finds where it last
 * stands out, which has to wait for the last block because the threshold depends on the final
 * peak.
 */
#include "render/PreviewTrace.h"

#include "engine/Silence.h"

namespace quenza
{
namespace
{
constexpr float shortestVisibleMs = 12.0f;
constexpr double samplesPerPoint = static_cast<double> (PreviewTrace::numSamples) / PreviewTrace::numPoints;
} // namespace

void PreviewTrace::clear() noexcept
{
    std::ranges::fill (minima, 0.0f);
    std::ranges::fill (maxima, 0.0f);
    peak = 0.0f;
    visibleMs = shortestVisibleMs;
}

float PreviewTrace::reduceIntoTrace (const juce::AudioBuffer<float>& block, int startSample) noexcept
{
    const auto count = block.getNumSamples();
    const auto* left = block.getReadPointer (0);
    // A mono block serves as both sides.
    const auto* right = block.getReadPointer (std::min (1, block.getNumChannels() - 1));

    if (isSilent (left, count) && isSilent (right, count))
        return 0.0f;

    auto blockPeak = 0.0f;

    for (int i = 0; i < count; ++i)
    {
        const auto mono = 0.5f * (left[i] + right[i]);
        // A point spans 9.9225 samples, so sample 100 falls into point 10.
        const auto point =
            static_cast<std::size_t> (std::min (static_cast<int> ((startSample + i) / samplesPerPoint), numPoints - 1));
        minima[point] = std::min (minima[point], mono);
        maxima[point] = std::max (maxima[point], mono);
        blockPeak = std::max (blockPeak, std::abs (mono));
    }

    peak = std::max (peak, blockPeak);
    return blockPeak;
}

void PreviewTrace::updateVisibleLength() noexcept
{
    const auto threshold = visibleThreshold();
    auto last = maxima.size() - 1;

    // A point lasts 0.225 ms: if point 999 is the last one thick enough, the length is 225 ms.
    // Stopping at 0 keeps the unsigned index from wrapping on a silent trace, which gets the 12 ms
    // minimum.
    while (last > 0 && maxima[last] - minima[last] <= threshold)
        --last;

    visibleMs =
        std::max (static_cast<float> (static_cast<double> (last + 1) * lengthMs / numPoints), shortestVisibleMs);
}
} // namespace quenza
