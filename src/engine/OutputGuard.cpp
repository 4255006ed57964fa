/*
 * Keeps the output within full scale, by clipping each sample or by turning both sides down with
 * one shared gain. The limiter's gain carries over from span to span, so a release continues
 * across their borders.
 */
#include "engine/OutputGuard.h"

#include "engine/DspMath.h"

namespace quenza
{
void OutputGuard::prepare (double sampleRate) noexcept
{
    releaseCoefficient = static_cast<float> (timeConstantPole (0.06, sampleRate));
    gain = 1.0f;
}

void OutputGuard::process (juce::AudioBuffer<float>& span, const OutputGuardSettings& settings) noexcept
{
    const auto numChannels = span.getNumChannels();
    const auto numSamples = span.getNumSamples();

    if (! settings.enabled)
    {
        // Limiting starts from unity when the guard is switched on again.
        gain = 1.0f;
    }
    else if (settings.mode == OutputGuardSettings::Mode::clip)
    {
        for (int channel = 0; channel < numChannels; ++channel)
        {
            auto* samples = span.getWritePointer (channel);
            juce::FloatVectorOperations::clip (samples, samples, -1.0f, 1.0f, numSamples);
        }
    }
    else if (numChannels > 0)
    {
        limitPeaks (span.getWritePointer (0), numChannels > 1 ? span.getWritePointer (1) : nullptr, numSamples);
    }
}

void OutputGuard::limitPeaks (float* left, float* rightOrNull, int numSamples) noexcept
{
    // With one channel both pointers name the same samples. Both are read before either is
    // written, so the gain is applied once.
    auto* right = rightOrNull != nullptr ? rightOrNull : left;
    const auto release = releaseCoefficient;
    auto current = gain;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto l = left[i];
        const auto r = right[i];
        const auto target = 1.0f / std::max ({ std::abs (l), std::abs (r), 1.0f });
        // The gain drops at once to what the peak needs, so no look-ahead is required, and climbs
        // back gradually without passing the target. A peak of 2.0 gives 0.5; with a release of
        // 0.9, the next quiet sample would get 0.55.
        current = current > target ? target : (current - target) * release + target;
        left[i] = l * current;
        right[i] = r * current;
    }

    gain = current;
}
} // namespace quenza
