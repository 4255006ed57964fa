#include "editions/orvik/LoudnessModel.h"

#include "engine/Svf.h"

#include <utility>

namespace quenza
{
namespace
{
constexpr double leastPower = 1.0e-12;
constexpr double greatestGain = 15.848932; // +24 dB

double gainForPower (double power) noexcept
{
    return std::min (1.0 / std::sqrt (std::max (power, leastPower)), greatestGain);
}

/** The power of a constant-power crossfade between two unrelated signals. */
double crossfadePower (double from, double to, double angle) noexcept
{
    return juce::square (std::cos (angle)) * from + juce::square (std::sin (angle)) * to;
}
} // namespace

double LoudnessModel::metalGain (const Mix& mix) noexcept
{
    const auto compute = [&] { return gainForPower (metalPower (mix.metal, mix.heardThrough)); };
    return metalMemo.get (mix.metal, mix.heardThrough, compute);
}

double LoudnessModel::noiseGain (const Mix& mix) noexcept
{
    const auto compute = [&] { return gainForPower (noisePowerThrough (mix.noiseBand, mix.heardThrough)); };
    return noiseMemo.get (mix.noiseBand, mix.heardThrough, compute);
}

double LoudnessModel::resonanceCompensation (const Mix& mix, const FilterShape& toneFilter) noexcept
{
    // The plain squares stand in for the metal here, also when they modulate each other.
    const auto powerAt = [&] (double damping)
    {
        const FilterShape filter { toneFilter.type, toneFilter.prewarpedCutoff, damping };
        return mixPower (mix, squarePower (mix.metal.tuning, filter), filter);
    };

    const auto compute = [&]
    {
        const auto ratio = powerAt (butterworthDamping) / std::max (powerAt (toneFilter.damping), leastPower);
        return limit (std::sqrt (ratio), 0.05, 1.0);
    };

    return resonanceMemo.get (mix, toneFilter, compute);
}

double LoudnessModel::lowBandGain (const Mix& mix, const FilterShape& lowBand) noexcept
{
    const auto compute = [&] { return gainForPower (mixPower (mix, metalPower (mix.metal, lowBand), lowBand)); };
    return lowBandMemo.get (mix, lowBand, compute);
}

double LoudnessModel::ringCompensation (const CombShape& ring, const FilterShape& noiseBand,
                                        const FilterShape& heard) noexcept
{
    const auto compute = [&] { return limit (1.0 / std::sqrt (combPowerGain (ring, noiseBand, heard)), 0.25, 4.0); };
    return ringMemo.get (ring, noiseBand, heard, compute);
}

double LoudnessModel::squarePower (const OscillatorBank::Tuning& tuning, const FilterShape& filter) noexcept
{
    if (std::exchange (squaresTuning, tuning) != tuning)
        squares.setToSquares (tuning);

    return squares.powerThrough (filter);
}

double LoudnessModel::productPower (const OscillatorBank::Tuning& tuning, const FilterShape& filter) noexcept
{
    if (std::exchange (productsTuning, tuning) != tuning)
        products.setToCrossProducts (tuning);

    return products.powerThrough (filter);
}

double LoudnessModel::metalPower (const Metal& metal, const FilterShape& filter) noexcept
{
    const auto modulated = metal.crossModAngle > 0.0 ? productPower (metal.tuning, filter) : 0.0;
    return crossfadePower (squarePower (metal.tuning, filter), modulated, metal.crossModAngle);
}

/** The levelled mix through a filter, given what that filter leaves of the unlevelled metal. */
double LoudnessModel::mixPower (const Mix& mix, double metalPart, const FilterShape& filter) noexcept
{
    return crossfadePower (metalPart * juce::square (metalGain (mix)),
                           noisePowerThrough (mix.noiseBand, filter) * juce::square (noiseGain (mix)), mix.blendAngle);
}
} // namespace quenza
