#pragma once

#include "editions/orvik/PowerSpectrum.h"

#include <tuple>

namespace quenza
{
/** Keeps the voice's level steady: predicts the power of each part from its spectrum, and gives the gain that evens
    it out. Every answer depends on its arguments and the sample rate alone, and is remembered with all of them.
*/
class LoudnessModel
{
public:
    /** The sounding oscillators, and how far they modulate each other (0 to pi / 2). */
    struct Metal
    {
        bool operator== (const Metal&) const = default;

        OscillatorBank::Tuning tuning;
        double crossModAngle = 0.0;
    };

    /** What enters the drive, with the gains that level its two parts. */
    struct Mix
    {
        bool operator== (const Mix&) const = default;

        Metal metal;
        BiquadCoefficients noiseBand;
        double blendAngle = 0.0;
        float metalGain = 1.0f, noiseGain = 1.0f;
    };

    /** Forgets every answer. */
    void prepare (double newSampleRate) noexcept;

    /** The Butterworth high-pass at 7000 Hz (or lower at low rates) by which the sources are levelled. */
    const BiquadCoefficients& referenceHighPass() const noexcept { return reference; }

    float metalGain (const Metal& metal, const BiquadCoefficients& heard) noexcept;
    float noiseGain (const BiquadCoefficients& noiseBand, const BiquadCoefficients& heard) noexcept;

    /** Takes back what the tone filter's resonance adds; never a boost. */
    float resonanceCompensation (const Mix& mix, double prewarpedCutoff, float damping) noexcept;

    float lowBandGain (const Mix& mix, const BiquadCoefficients& lowBand) noexcept;
    float ringCompensation (float amount, float hz, const BiquadCoefficients& noiseBand) noexcept;

private:
    /** The last result of a computation, with the inputs that gave it. */
    template <typename... Inputs>
    class Memo
    {
    public:
        template <typename Compute>
        float get (const Inputs&... newInputs, Compute&& compute) noexcept
        {
            if (const std::tuple key { newInputs... }; inputs != key)
            {
                result = compute();
                inputs = key;
            }

            return result;
        }

        void forget() noexcept { inputs.reset(); }

    private:
        std::optional<std::tuple<Inputs...>> inputs;
        float result = 0.0f;
    };

    const ResponseTable& tableOf (const BiquadCoefficients& heard) noexcept;
    double squareBankPower (const OscillatorBank::Tuning& tuning, const BiquadCoefficients& filter) noexcept;
    double crossModPower (const OscillatorBank::Tuning& tuning, const ResponseTable& table) noexcept;

    /** Through the voice's high-pass with its cut-off and damping; the plain squares stand in for the metal. */
    double voicePower (const Mix& mix, double prewarpedCutoff, double damping) noexcept;

    double sampleRate = 48000.0;
    BiquadCoefficients reference;
    ResponseTable referenceTable, trackedTable, lowBandTable;
    HarmonicAngles harmonics;
    CrossModTones crossModTones;

    Memo<Metal, BiquadCoefficients> metalMemo;
    Memo<BiquadCoefficients, BiquadCoefficients> noiseMemo;
    Memo<Mix, double, float> resonanceMemo;
    Memo<Mix, BiquadCoefficients> lowBandMemo;
    Memo<float, float, BiquadCoefficients> ringMemo;
};
} // namespace quenza
