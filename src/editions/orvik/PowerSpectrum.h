#pragma once

#include "editions/orvik/OscillatorBank.h"
#include "engine/Biquad.h"

#include <optional>

namespace quenza
{
/** The power response of a biquad at 2049 equal steps from 0 to half the sample rate, read between them along
    straight lines. It remembers the filter that it was filled from.
*/
class ResponseTable
{
public:
    static constexpr std::size_t steps = 2048;

    /** Refills the table unless it already holds this filter. */
    void follow (const BiquadCoefficients& filter) noexcept;
    void forget() noexcept { source.reset(); }

    double at (double frequencyHz, double sampleRate) const noexcept;

    /** Where a position in steps, from 0 to `steps`, falls between two entries. */
    struct Point
    {
        std::size_t below = 0;
        double fraction = 0.0;
    };

    static Point pointAt (double position) noexcept;
    double at (const Point& point) const noexcept;
    double atStep (double position) const noexcept { return at (pointAt (position)); }

private:
    std::array<float, steps + 1> power {};
    std::optional<BiquadCoefficients> source;
};

/** The power response at w = pi k / 2048, for k from 0 to 2048. */
void powerResponse (std::span<float, ResponseTable::steps + 1> table, const BiquadCoefficients& filter) noexcept;

/** The mean of |Ha|^2 |Hb|^2 from 0 to half the sample rate, which is the power that white noise keeps. */
double meanPowerGain (const BiquadCoefficients& a, const BiquadCoefficients& b) noexcept;

/** The sines and cosines of the odd harmonics of each oscillator that lie below half the sample rate. */
class HarmonicAngles
{
public:
    static constexpr std::size_t maxHarmonics = 512;

    /** Works the angles out again unless they are those of this tuning. */
    void follow (const OscillatorBank::Tuning& tuning, double sampleRate) noexcept;

    /** The power of unit squares through a filter, summed over the oscillators. */
    double squareBankPower (const BiquadCoefficients& filter) const noexcept;

private:
    std::array<std::array<double, maxHarmonics>, OscillatorBank::size> sines {}, cosines {};
    std::array<std::size_t, OscillatorBank::size> numHarmonics {};
    std::optional<std::pair<OscillatorBank::Tuning, double>> source;
};

/** The sum and difference tones of each oscillator and the next, and the last and the first, when they modulate
    each other: where each falls in a response table, and its weight.
*/
class CrossModTones
{
public:
    static constexpr int maxOrderProduct = 511;

    /** Works the tones out again unless they are those of this tuning. */
    void follow (const OscillatorBank::Tuning& tuning, double sampleRate) noexcept;

    /** Their power through the filter of a table, summed over the bank. */
    double crossModPower (const ResponseTable& table) const noexcept;

private:
    /** A tone at or above half the sample rate has no point. */
    struct Tone
    {
        double weight;
        std::optional<ResponseTable::Point> difference, sum;
    };

    static constexpr std::size_t maxTones = []
    {
        std::size_t count = 0;

        for (auto l = 1; l <= maxOrderProduct; l += 2)
            for (auto m = 1; l * m <= maxOrderProduct; m += 2)
                ++count;

        return count;
    }();

    void addPair (std::size_t pair, double hzA, double hzB, double sampleRate) noexcept;
    double pairCrossModPower (std::size_t pair, const ResponseTable& table) const noexcept;

    std::array<std::array<Tone, maxTones>, OscillatorBank::size> tones {};
    std::array<std::size_t, OscillatorBank::size> numTones {};
    std::size_t numPairs = 0;
    bool isPair = false;
    std::optional<std::pair<OscillatorBank::Tuning, double>> source;
};

/** The ratio of the power of band-passed noise without and with the noise ring, as heard through `heard`.
    A negative amount gives the ring that keeps only odd harmonics.
*/
double ringGainCompensation (float amount, float hz, const BiquadCoefficients& noiseBand, const ResponseTable& heard,
                             double sampleRate) noexcept;

/** The filters through which the model hears the voice, as the bilinear transform of their analogue forms; k is the
    prewarped cut-off or centre, tan (pi f / rate).
*/
namespace model
{
BiquadCoefficients highPass (double k, double damping) noexcept;
BiquadCoefficients noiseBand (double k) noexcept;
BiquadCoefficients lowBand (double k) noexcept;
} // namespace model
} // namespace quenza
