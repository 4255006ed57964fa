#pragma once

#include "editions/orvik/OscillatorBank.h"

namespace quenza
{
/** The power response of a second-order filter, as an Svf with the same two coefficients has it. */
struct FilterShape
{
    enum class Type
    {
        highPass,
        bandPass // with a gain of 1 at its centre
    };

    /** The response at the angle w, which is given as tan (w / 2) squared: that needs no trigonometry. */
    double powerAt (double warpedSquared) const noexcept
    {
        const auto offset = prewarpedCutoff * prewarpedCutoff - warpedSquared;
        const auto band = juce::square (damping * prewarpedCutoff) * warpedSquared;
        return (type == Type::highPass ? warpedSquared * warpedSquared : band) / (offset * offset + band);
    }

    bool operator== (const FilterShape&) const = default;

    Type type = Type::highPass;
    double prewarpedCutoff = 1.0;
    double damping = 1.0;
};

/** Lines of known power below half the sample rate. Building one costs more than asking it about a filter. */
class PowerSpectrum
{
public:
    /** The harmonics of the oscillators, as the mean over the bank. */
    void setToSquares (const OscillatorBank::Tuning& tuning) noexcept;

    /** The sum and difference tones of each oscillator and the next, as the mean over the bank. */
    void setToCrossProducts (const OscillatorBank::Tuning& tuning) noexcept;

    double powerThrough (const FilterShape& filter) const noexcept;

private:
    static constexpr std::size_t maxHarmonics = 512;
    static constexpr std::size_t capacity = OscillatorBank::size * maxHarmonics;

    std::array<double, capacity> warpedSquared {}, power {};
    std::size_t numLines = 0;
};

/** A feedback comb whose input is scaled so that it keeps the power of white noise. */
struct CombShape
{
    bool operator== (const CombShape&) const = default;

    double loopFrames = 1.0;
    double feedback = 0.0; // negative for an inverting loop
};

/** The power that is left of white noise after two filters. */
double noisePowerThrough (const FilterShape& first, const FilterShape& second) noexcept;

/** The factor by which a comb changes the power of white noise that also passes two filters. */
double combPowerGain (const CombShape& comb, const FilterShape& first, const FilterShape& second) noexcept;
} // namespace quenza
