/*
 * Reduces a rendered hit to a loudness, a peak and a fingerprint that can be compared with
 * another. Loudness comes from filtered power in a sliding window. The fingerprint sums energy per
 * time slice and frequency band, then expresses each sum relative to the strongest, which removes
 * the overall level. Two fingerprints compare cell by cell, so both must come from the same slices
 * and bands.
 */
#include "catalogue/Measurement.h"

#include "engine/BiquadDesigns.h"

namespace quenza::catalogue
{
namespace
{
using test::testRate;

// The two stages of ITU-R BS.1770's weighting.
static_assert (testRate == 48000.0);
// These numbers hold only at 48 kHz; another test rate needs new ones.
constexpr BiquadCoefficients headShelf { 1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241,
                                         0.73248077421585 };
constexpr BiquadCoefficients lowCut { 1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621 };
constexpr auto loudnessWindow = static_cast<std::size_t> (test::framesIn (0.1));

// Each slice starts where the one before ended, and anything after 1.6 s is ignored.
constexpr std::array sliceEndsSeconds { 0.01, 0.025, 0.05, 0.1, 0.2, 0.4, 0.8, 1.6 };
// The top band is centred on 50 * 2^(25/3), about 16.1 kHz.
constexpr std::size_t numBands = 26; // thirds of an octave
constexpr double lowestBandHz = 50.0, bandQ = 4.3;
constexpr double maskedBelowDb = -30.0;

double energyToDb (double energy)
{
    // The small offset turns silence into -200 dB instead of minus infinity, so differences stay
    // finite.
    return 10.0 * std::log10 (energy + 1.0e-20);
}

BiquadCoefficients bandPass (std::size_t band)
{
    const auto w = twoPi * lowestBandHz * std::exp2 (static_cast<double> (band) / 3.0) / testRate;
    const auto alpha = std::sin (w) / (2.0 * bandQ);
    return biquad::normalised ({ alpha, 0.0, -alpha, -2.0 * std::cos (w), 1.0 - alpha }, 1.0 + alpha);
}
} // namespace

double loudnessDb (const test::Audio& hit)
{
    std::vector<double> power (static_cast<std::size_t> (hit.getNumSamples()));

    for (const auto side : { 0, 1 })
    {
        // Each side starts with fresh filters, so nothing rings over from the other.
        Biquad shelf, cut;
        auto frame = power.begin();

        for (const auto sample : test::channel (hit, side))
            *frame++ += juce::square (cut.process (shelf.process (sample, headShelf), lowCut)) / 2.0;
    }

    auto inWindow = 0.0, greatest = 0.0;

    for (std::size_t i = 0; i < power.size(); ++i)
    {
        // A running sum: the new frame enters and the one from 100 ms earlier leaves.
        inWindow += power[i] - (i >= loudnessWindow ? power[i - loudnessWindow] : 0.0);
        greatest = std::max (greatest, inWindow);
    }

    // The divisor is the full window even for a shorter hit. A steady power of 0.5 for 50 ms
    // counts as 0.25, or -6 dB.
    return energyToDb (greatest / loudnessWindow);
}

double peakDb (const test::Audio& hit)
{
    return test::toDb (hit.getMagnitude (0, hit.getNumSamples()));
}

Fingerprint::Fingerprint (const test::Audio& hit)
{
    std::array<BiquadCoefficients, numBands> designs;
    std::array<Biquad, numBands> filters;

    for (std::size_t band = 0; band < numBands; ++band)
        designs[band] = bandPass (band);

    const auto *left = hit.getReadPointer (0), *right = hit.getReadPointer (1);
    auto frame = 0;

    for (const auto sliceEnd : sliceEndsSeconds)
    {
        std::array<double, numBands + 1> energies {}; // the bands of the middle, then the sides as a whole

        // The filters and the frame count carry on from slice to slice. Slices after the end of a
        // short hit stay at zero energy.
        for (const auto end = std::min (test::framesIn (sliceEnd), hit.getNumSamples()); frame < end; ++frame)
        {
            for (std::size_t band = 0; band < numBands; ++band)
                energies[band] += juce::square (filters[band].process (left[frame] + right[frame], designs[band]));

            energies.back() += juce::square (left[frame] - right[frame]);
        }

        std::ranges::transform (energies, std::back_inserter (cellsDb), energyToDb);
    }

    const auto strongestDb = std::ranges::max (cellsDb);

    // With the strongest cell at -5 dB, one at -50 would be -45 below it and is raised to -30.
    for (auto& cell : cellsDb)
        cell = std::max (cell - strongestDb, maskedBelowDb);
}

double Fingerprint::distanceDb (const Fingerprint& other) const
{
    auto sum = 0.0;
    auto numHeard = 0;

    for (std::size_t i = 0; i < cellsDb.size(); ++i)
    {
        sum += juce::square (cellsDb[i] - other.cellsDb[i]);
        // Cells at the floor in both hits differ by nothing and are not counted, so shared silence
        // does not make two hits look more alike.
        numHeard += std::max (cellsDb[i], other.cellsDb[i]) > maskedBelowDb ? 1 : 0;
    }

    return std::sqrt (sum / numHeard);
}
} // namespace quenza::catalogue
