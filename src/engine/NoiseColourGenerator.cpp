/*
 * Finds, for each noise colour, the gain that gives it the same energy as white noise within the
 * voice's band. prepare() resets the generator, then looks the gains up in a table shared by all
 * generators, and measures them only for a new combination of rate, centre and q. The measuring
 * runs on copies, so the generator itself stays white with clear states.
 */
#include "engine/NoiseColourGenerator.h"

#include "engine/DspMath.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <map>
#include <mutex>

namespace quenza
{
namespace
{
double measureBandEnergy (NoiseColourGenerator generator, const juce::IIRCoefficients& band)
{
    constexpr int numSamples = 32768;
    constexpr int settlingSamples = 4096;

    juce::IIRFilter bandPass;
    bandPass.setCoefficients (band);

    // The fixed seed feeds every colour the same noise, so the energies differ by the colouring
    // alone and the gains are repeatable.
    std::uint32_t random = 0x9e3779b9;
    auto energy = 0.0;

    for (int i = 0; i < numSamples; ++i)
    {
        random = random * 1664525u + 1013904223u;
        const auto white = static_cast<float> (random * 0x1p-32 * 2.0 - 1.0);
        const double filtered = bandPass.processSingleSampleRaw (generator.filter (white));

        // The first 4096 samples are left out while the filters settle from zero.
        if (i >= settlingSamples)
            energy += filtered * filtered;
    }

    return energy;
}
} // namespace

void NoiseColourGenerator::prepare (double sampleRate, double bandCentreHz, double q)
{
    const auto rate = validSampleRate (sampleRate, 44100.0);
    brownPole = static_cast<float> (cutoffPole (20.0, rate));
    colour = NoiseColour::white;
    reset();

    // Every preview prepares a voice, and a calibration costs more than the preview itself.
    static std::mutex mutex;
    static std::map<std::array<double, 3>, Gains> calibrations;

    // Held through the calibration too, so a second thread asking for the same key waits for
    // finished gains.
    const std::scoped_lock lock (mutex);
    const auto [entry, isNew] = calibrations.try_emplace ({ rate, bandCentreHz, q });

    if (isNew)
        entry->second = calibrate (rate, bandCentreHz, q);

    gains = entry->second;
}

NoiseColourGenerator::Gains NoiseColourGenerator::calibrate (double sampleRate, double bandCentreHz, double q) const
{
    // The centre is kept below Nyquist: at 44100 Hz it goes no higher than 17640 Hz.
    const auto band = juce::IIRCoefficients::makeBandPass (sampleRate, std::min (bandCentreHz, 0.4 * sampleRate), q);
    auto probe = *this;
    const auto whiteEnergy = measureBandEnergy (probe, band);
    Gains result { 1.0f };

    for (std::size_t i = 1; i < result.size(); ++i)
    {
        probe.setColour (static_cast<NoiseColour> (i));
        const auto energy = measureBandEnergy (probe, band);
        // Energy grows with the square of the gain, hence the root: a colour with four times the
        // energy of white gets 0.5.
        result[i] = energy > 0.0 ? static_cast<float> (std::sqrt (whiteEnergy / energy)) : 1.0f;
    }

    return result;
}
} // namespace quenza
