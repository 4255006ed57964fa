#pragma once

#include "editions/orvik/PowerSpectrum.h"

#include <optional>
#include <tuple>

namespace quenza
{
/** Keeps the voice's level steady: predicts the power of each part from its spectrum, and gives the gain that evens
    it out. Every answer depends on its arguments alone, and is remembered with all of them.
*/
class LoudnessModel
{
public:
    struct Metal
    {
        bool operator== (const Metal&) const = default;

        OscillatorBank::Tuning tuning;
        double crossModAngle = 0.0;
    };

    /** What enters the drive. Metal and noise are each levelled by what `heardThrough` leaves of them. */
    struct Mix
    {
        bool operator== (const Mix&) const = default;

        Metal metal;
        FilterShape noiseBand;
        FilterShape heardThrough;
        double blendAngle = 0.0;
    };

    double metalGain (const Mix& mix) noexcept;
    double noiseGain (const Mix& mix) noexcept;

    /** Takes back what the tone filter's resonance adds; never a boost. */
    double resonanceCompensation (const Mix& mix, const FilterShape& toneFilter) noexcept;

    double lowBandGain (const Mix& mix, const FilterShape& lowBand) noexcept;
    double ringCompensation (const CombShape& ring, const FilterShape& noiseBand, const FilterShape& heard) noexcept;

private:
    /** The last result of a computation, with the inputs that gave it. */
    template <typename... Inputs>
    class Memo
    {
    public:
        template <typename Compute>
        double get (const Inputs&... newInputs, Compute&& compute) noexcept
        {
            if (const std::tuple key { newInputs... }; inputs != key)
            {
                result = compute();
                inputs = key;
            }

            return result;
        }

    private:
        std::optional<std::tuple<Inputs...>> inputs;
        double result = 0.0;
    };

    double squarePower (const OscillatorBank::Tuning& tuning, const FilterShape& filter) noexcept;
    double productPower (const OscillatorBank::Tuning& tuning, const FilterShape& filter) noexcept;
    double metalPower (const Metal& metal, const FilterShape& filter) noexcept;
    double mixPower (const Mix& mix, double metalPart, const FilterShape& filter) noexcept;

    PowerSpectrum squares, products;
    OscillatorBank::Tuning squaresTuning, productsTuning; // what the two spectra were built from

    Memo<Metal, FilterShape> metalMemo;
    Memo<FilterShape, FilterShape> noiseMemo;
    Memo<Mix, FilterShape> resonanceMemo, lowBandMemo;
    Memo<CombShape, FilterShape, FilterShape> ringMemo;
};
} // namespace quenza
