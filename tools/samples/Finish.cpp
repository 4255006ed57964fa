/*
 * Turns a model's raw signal into a finished sample through a fixed chain: attack, rumble filter,
 * optional steering of the spectral centroid, fade to silence, peak level. The tone selects a row
 * of constants for attack and level, and the same row supplies the name and the hardness used
 * elsewhere.
 */
#include "Finish.h"

#include "engine/OnePole.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <bit>
#include <numeric>

namespace quenza::samples
{
namespace
{
struct Voicing
{
    const char* name;
    double hardness, riseMs, transientDb, peakDb;
};

// Rows must follow the order of Tone, whose value is the index; a tone added there needs a row
// here in the same place.
constexpr std::array<Voicing, 7> voicings { {
    { "Dark", 0.25, 0.25, 0.0, -2.0 },
    { "Warm", 0.35, 0.2, 0.0, -2.0 },
    { "Round", 0.3, 0.45, -2.0, -2.0 },
    { "Punchy", 0.85, 0.04, 3.5, -1.2 },
    { "Crisp", 0.55, 0.08, -0.8, -1.8 },
    { "Bright", 0.55, 0.12, 0.0, -2.0 },
    { "Sharp", 1.0, 0.02, 4.5, -1.2 },
} };

constexpr double transientMs = 9.0;
constexpr double rumbleHz = 35.0;

/** Enough to put neighbours in order; beyond it the equaliser would be heard in place of the instrument. */
constexpr double maxTiltDb = 12.0;

/** The share of the length over which the sound is faded out. */
constexpr double fadeShare = 0.45;

const Voicing& voicingOf (Tone tone)
{
    return voicings[static_cast<std::size_t> (tone)];
}

double centroidHz (Signal signal)
{
    const auto size = std::bit_ceil (signal.size());
    // JUCE's transform needs twice the FFT size as workspace; only the magnitudes below half the
    // sample rate are kept afterwards.
    signal.resize (2 * size);
    juce::dsp::FFT (std::countr_zero (size)).performFrequencyOnlyForwardTransform (signal.data(), true);
    signal.resize (size / 2);

    auto weighted = 0.0;

    for (std::size_t bin = 0; bin < signal.size(); ++bin)
        weighted += static_cast<double> (bin) * signal[bin] * signal[bin];

    return weighted / energy (signal) * modelRate / static_cast<double> (size);
}

/** A first-order shelf: the highs gain `db` on the lows, half of it at the pivot. */
Signal tilted (Signal signal, double pivotHz, double db)
{
    const auto gain = static_cast<float> (fromDb (db));
    // Shifting the corner by half the gain puts the halfway point on the pivot: for 12 dB the
    // corner lies near twice the pivot.
    const auto g = prewarp (pivotHz, modelRate) * fromDb (db / 2.0);
    const auto coefficient = static_cast<float> (g / (1.0 + g));
    TptOnePole<> filter;

    for (auto& sample : signal)
        sample += (gain - 1.0f) * filter.highPass (sample, coefficient);

    return signal;
}

Signal steered (const Signal& signal, double targetHz)
{
    auto lowDb = -maxTiltDb, highDb = maxTiltDb;

    for (int step = 0; step < 7; ++step)
    {
        // Trials start from the untouched signal, so filters do not pile up. Seven halvings shrink
        // the 24 dB range to under 0.19 dB; a target out of reach ends close to the limit.
        const auto db = std::midpoint (lowDb, highDb);
        (centroidHz (tilted (signal, targetHz, db)) < targetHz ? lowDb : highDb) = db;
    }

    return tilted (signal, targetHz, std::midpoint (lowDb, highDb));
}

Signal withAttack (Signal signal, const Voicing& voicing)
{
    return shaped (std::move (signal),
                   [&] (double ms) {
                       // The boost fades in decibels: Sharp starts from 4.5 dB and has about 1.7
                       // dB left after 9 ms.
                       return (1.0 - std::exp (-ms / voicing.riseMs))
                              * fromDb (voicing.transientDb * std::exp (-ms / transientMs));
                   });
}

/** Fades out, and takes away what is left of the mean under a window that leaves both ends at zero. */
Signal withSilentEnd (Signal signal)
{
    const auto last = static_cast<double> (signal.size() - 1);
    const auto sineSquared = [] (double quarterTurns) { return std::pow (std::sin (quarterTurns * pi / 2.0), 2.0); };
    const auto place = [last] (double ms) { return ms * modelRate / 1000.0 / last; };

    signal =
        shaped (std::move (signal), [&] (double ms) { return sineSquared (limit01 ((1.0 - place (ms)) / fadeShare)); });

    const auto window =
        shaped (Signal (signal.size(), 1.0f), [&] (double ms) { return sineSquared (2.0 * place (ms)); });
    // The window sums to half of `last`, so this gain cancels the signal's sum, save for rounding.
    mix (signal, window, -2.0 * std::accumulate (signal.begin(), signal.end(), 0.0) / last);
    return signal;
}
} // namespace

Signal finish (Signal raw, Tone tone, double targetCentroidHz)
{
    const auto& voicing = voicingOf (tone);
    auto signal = highPassed (withAttack (std::move (raw), voicing), rumbleHz);

    if (targetCentroidHz > 0.0)
        signal = steered (signal, targetCentroidHz);

    // Level comes last because the earlier steps change the peak; pure scaling keeps the silent
    // ends and the zero mean.
    return withPeak (withSilentEnd (std::move (signal)), fromDb (voicing.peakDb));
}

const char* nameOf (Tone tone)
{
    return voicingOf (tone).name;
}

double hardnessOf (Tone tone)
{
    return voicingOf (tone).hardness;
}
} // namespace quenza::samples
