/*
 * Predicts how much power metal, noise and filters leave in the voice, and turns that into gains.
 * Each gain method wraps its sum in a lambda and hands it to a memo, which runs it only when the
 * arguments differ from the last ones. The helpers bring the harmonics, cross-modulation tones or
 * response tables up to date just before they are read. prepare() must come first, since it builds
 * the reference filter and its table and clears what was worked out at another rate.
 */
#include "editions/orvik/LoudnessModel.h"

#include "engine/SharedSynthSettings.h"
#include "engine/Svf.h"

namespace quenza
{
namespace
{
constexpr double leastPower = 1.0e-12;
constexpr double greatestGain = 15.848932; // +24 dB
constexpr double referenceHz = 7000.0;

// Amplitude is the root of power, so a power of 0.25 gives a gain of 2. The floor keeps a silent
// part from dividing by zero, and any power below about 0.004 ends at the +24 dB cap.
float gainForPower (double power) noexcept
{
    return static_cast<float> (std::min (1.0 / std::sqrt (std::max (power, leastPower)), greatestGain));
}
} // namespace

void LoudnessModel::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    reference =
        model::highPass (prewarp (std::min (highestVoiceHz (sampleRate), referenceHz), sampleRate), butterworthDamping);

    // Neither the tables' follow() nor the memo keys are given the sample rate, so results from
    // the old rate would pass for current ones if they were kept.
    for (auto* table : { &referenceTable, &trackedTable, &lowBandTable })
        table->forget();

    referenceTable.follow (reference);
    metalMemo.forget();
    noiseMemo.forget();
    resonanceMemo.forget();
    lowBandMemo.forget();
    ringMemo.forget();
}

float LoudnessModel::metalGain (const Metal& metal, const BiquadCoefficients& heard) noexcept
{
    const auto compute = [&]
    {
        const auto count = static_cast<double> (metal.tuning.count);
        const auto modulation = juce::square (std::sin (metal.crossModAngle));
        // Squared cosine and sine split the power between plain squares and cross-modulation. At
        // an angle of 0 the second share is zero, and its costlier sum is skipped.
        auto power = juce::square (std::cos (metal.crossModAngle)) * (squareBankPower (metal.tuning, heard) / count);

        if (modulation > 0.0)
            power += modulation * crossModPower (metal.tuning, tableOf (heard)) / count;

        return gainForPower (power);
    };

    return metalMemo.get (metal, heard, compute);
}

float LoudnessModel::noiseGain (const BiquadCoefficients& noiseBand, const BiquadCoefficients& heard) noexcept
{
    return noiseMemo.get (noiseBand, heard, [&] { return gainForPower (meanPowerGain (noiseBand, heard)); });
}

float LoudnessModel::resonanceCompensation (const Mix& mix, double prewarpedCutoff, float damping) noexcept
{
    const auto compute = [&]
    {
        // Compares the same mix without and with resonance: if the resonance makes the power four
        // times as great, the ratio is 0.25 and the gain 0.5.
        const auto ratio = voicePower (mix, prewarpedCutoff, butterworthDamping)
                           / std::max (voicePower (mix, prewarpedCutoff, damping), leastPower);
        return static_cast<float> (limit (std::sqrt (ratio), 0.05, 1.0));
    };

    return resonanceMemo.get (mix, prewarpedCutoff, damping, compute);
}

float LoudnessModel::lowBandGain (const Mix& mix, const BiquadCoefficients& lowBand) noexcept
{
    const auto compute = [&]
    {
        const auto& tuning = mix.metal.tuning;
        const auto count = static_cast<double> (tuning.count);
        const auto modulation = juce::square (std::sin (mix.metal.crossModAngle));
        auto metalPower = juce::square (std::cos (mix.metal.crossModAngle)) * squareBankPower (tuning, lowBand) / count;

        if (modulation > 0.0)
        {
            // This table is separate from the one in tableOf(), so working out the low band does
            // not displace the response kept for metalGain().
            lowBandTable.follow (lowBand);
            metalPower += modulation * crossModPower (tuning, lowBandTable) / count;
        }

        const auto noisePower = meanPowerGain (mix.noiseBand, lowBand);
        // The mix gains are amplitudes, so they are squared before they weigh the powers.
        return gainForPower (
            juce::square (std::sin (mix.blendAngle)) * juce::square<double> (mix.noiseGain) * noisePower
            + juce::square (std::cos (mix.blendAngle)) * juce::square<double> (mix.metalGain) * metalPower);
    };

    return lowBandMemo.get (mix, lowBand, compute);
}

float LoudnessModel::ringCompensation (float amount, float hz, const BiquadCoefficients& noiseBand) noexcept
{
    const auto compute = [&]
    {
        // The reference table and sample rate also shape this answer but are not in the key; they
        // change only in prepare(), which forgets the memo.
        const auto ratio = ringGainCompensation (amount, hz, noiseBand, referenceTable, sampleRate);
        return static_cast<float> (limit (std::sqrt (ratio), 0.25, 4.0));
    };

    return ringMemo.get (amount, hz, noiseBand, compute);
}

const ResponseTable& LoudnessModel::tableOf (const BiquadCoefficients& heard) noexcept
{
    // The fixed high-pass keeps a table of its own, so going to a tracked filter and back does not
    // rebuild it.
    if (heard == reference)
        return referenceTable;

    trackedTable.follow (heard);
    return trackedTable;
}

double LoudnessModel::squareBankPower (const OscillatorBank::Tuning& tuning, const BiquadCoefficients& filter) noexcept
{
    harmonics.follow (tuning, sampleRate);
    return harmonics.squareBankPower (filter);
}

double LoudnessModel::crossModPower (const OscillatorBank::Tuning& tuning, const ResponseTable& table) noexcept
{
    crossModTones.follow (tuning, sampleRate);
    return crossModTones.crossModPower (table);
}

double LoudnessModel::voicePower (const Mix& mix, double prewarpedCutoff, double damping) noexcept
{
    const auto highPass = model::highPass (prewarpedCutoff, damping);
    const auto& tuning = mix.metal.tuning;
    return squareBankPower (tuning, highPass) / static_cast<double> (tuning.count)
               * juce::square (std::cos (mix.blendAngle)) * juce::square<double> (mix.metalGain)
           + meanPowerGain (mix.noiseBand, highPass) * juce::square (std::sin (mix.blendAngle))
                 * juce::square<double> (mix.noiseGain);
}
} // namespace quenza
