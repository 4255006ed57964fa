/*
 * Predicts how much power the squares, their cross-modulation products and the noise keep after
 * filtering, without rendering audio. Filter responses are sampled on a shared grid of angles, and
 * tones are weighted by their power and summed. The follow methods cache what depends on a filter
 * or tuning and return early when it is unchanged, so they must run before the matching power is
 * read. CrossModTones stores positions in a ResponseTable rather than angles, so one set of tones
 * can be read against different filters.
 */
#include "editions/orvik/PowerSpectrum.h"

namespace quenza
{
namespace
{
// Over all odd n these powers add up to 1, the power of the unit square itself.
constexpr double squarePower = 0.8105694691387022;     // 8 / pi^2: harmonic n of a unit square has this over n^2
// The product of two sines splits its power equally between a sum and a difference tone, hence the
// half.
constexpr double halfSquarePower = 0.4052847345693511; // 4 / pi^2

// The ring is judged at 4097 angles from 0 to pi; the tables and the noise means use every 2nd and 16th of them,
// which are the same numbers as pi k / 2048 and pi k / 256.
constexpr std::size_t finestSteps = 4096, meanSteps = 256;

struct Angle
{
    double sin, cos;
};

// Filled during static initialisation, so the functions that read it must not be called from
// another source file's static initialisers.
const auto finestGrid = []
{
    std::array<Angle, finestSteps + 1> grid;

    for (std::size_t k = 0; k < grid.size(); ++k)
    {
        const auto w = pi * static_cast<double> (k) / static_cast<double> (finestSteps);
        grid[k] = { std::sin (w), std::cos (w) };
    }

    return grid;
}();

double powerAt (const BiquadCoefficients& filter, const Angle& angle) noexcept
{
    return Biquad::powerAt (filter, angle.sin, angle.cos);
}
} // namespace

void ResponseTable::follow (const BiquadCoefficients& filter) noexcept
{
    // An empty source equals no filter, so the first call, and the first after forget, fills the
    // table.
    if (source == filter)
        return;

    powerResponse (power, filter);
    source = filter;
}

double ResponseTable::at (double frequencyHz, double sampleRate) const noexcept
{
    return atStep (frequencyHz / (sampleRate / 2.0) * static_cast<double> (steps));
}

ResponseTable::Point ResponseTable::pointAt (double position) noexcept
{
    // Within the table, truncation is the floor.
    const auto x = limit (position, 0.0, static_cast<double> (steps));
    // Held to the last interval so that the entry above exists. Position 2048 becomes entry 2047
    // with fraction 1, which reads the final entry exactly.
    const auto i = std::min (static_cast<std::size_t> (x), steps - 1);
    return { i, x - static_cast<double> (i) };
}

double ResponseTable::at (const Point& point) const noexcept
{
    const auto below = static_cast<double> (power[point.below]);
    return below + (static_cast<double> (power[point.below + 1]) - below) * point.fraction;
}

void powerResponse (std::span<float, ResponseTable::steps + 1> table, const BiquadCoefficients& filter) noexcept
{
    for (std::size_t k = 0; k < table.size(); ++k)
        table[k] = static_cast<float> (powerAt (filter, finestGrid[k * (finestSteps / ResponseTable::steps)]));
}

double meanPowerGain (const BiquadCoefficients& a, const BiquadCoefficients& b) noexcept
{
    auto sum = 0.0;

    for (std::size_t i = 0; i <= meanSteps; ++i)
    {
        const auto& angle = finestGrid[i * (finestSteps / meanSteps)];
        // The trapezoidal rule: with half weight at both ends the weights add up to 256, so two
        // filters of unit gain give exactly 1.
        const auto weight = i == 0 || i == meanSteps ? 0.5 : 1.0;
        sum += weight * powerAt (a, angle) * powerAt (b, angle);
    }

    return 1.0 / static_cast<double> (meanSteps) * sum;
}

void HarmonicAngles::follow (const OscillatorBank::Tuning& tuning, double sampleRate) noexcept
{
    if (source && source->first == tuning && source->second == sampleRate)
        return;

    const auto nyquist = sampleRate / 2.0;
    // Clears the counts of oscillators beyond the tuning as well, so squareBankPower can visit all
    // six slots and the unused ones add nothing.
    numHarmonics = {};

    for (std::size_t osc = 0; osc < tuning.count; ++osc)
    {
        const auto hz = tuning.frequencies[osc];
        auto& count = numHarmonics[osc];

        // Counts odd harmonics only. At 48 kHz, 205.3 Hz runs up to n = 115, as 117 would pass 24
        // kHz, and so stores 58 entries.
        for (auto n = 1; count < maxHarmonics && hz < nyquist && n * hz < nyquist; n += 2, ++count)
        {
            const auto w = twoPi * n * hz / sampleRate;
            sines[osc][count] = std::sin (w);
            cosines[osc][count] = std::cos (w);
        }
    }

    source.emplace (tuning, sampleRate);
}

double HarmonicAngles::squareBankPower (const BiquadCoefficients& filter) const noexcept
{
    auto sum = 0.0;

    for (std::size_t osc = 0; osc < numHarmonics.size(); ++osc)
    {
        auto oscillatorSum = 0.0;

        for (std::size_t h = 0; h < numHarmonics[osc]; ++h)
        {
            const auto n = static_cast<double> (2 * h + 1);
            oscillatorSum += squarePower / (n * n) * Biquad::powerAt (filter, sines[osc][h], cosines[osc][h]);
        }

        sum += oscillatorSum;
    }

    // Not divided by the number of oscillators, unlike the power that OscillatorBank::render puts
    // out.
    return sum;
}

void CrossModTones::follow (const OscillatorBank::Tuning& tuning, double sampleRate) noexcept
{
    if (source && source->first == tuning && source->second == sampleRate)
        return;

    // Each of a pair is modulated by the other, so their one product sounds twice, in step.
    const auto& hz = tuning.frequencies;
    isPair = tuning.count == 2;
    numPairs = isPair ? 1 : tuning.count;

    // The remainder joins the last oscillator to the first: of six, number 5 pairs with number 0.
    // With no oscillators the loop does not run, so there is no division by zero.
    for (std::size_t i = 0; i < numPairs; ++i)
        addPair (i, hz[i], hz[(i + 1) % tuning.count], sampleRate);

    source.emplace (tuning, sampleRate);
}

void CrossModTones::addPair (std::size_t pair, double hzA, double hzB, double sampleRate) noexcept
{
    auto& count = numTones[pair];
    count = 0;

    if (! (hzA < sampleRate && hzB < sampleRate))
        return;

    const auto nyquist = sampleRate / 2.0;
    const auto pointOf = [nyquist] (double hz) -> std::optional<ResponseTable::Point>
    {
        if (hz < nyquist)
            return ResponseTable::pointAt (hz / nyquist * static_cast<double> (ResponseTable::steps));

        return {};
    };

    // Harmonics are followed up to the full sample rate because the bank modulates at twice the
    // rate, and two inaudible harmonics can differ by an audible tone: 30 and 29 kHz leave 1 kHz.
    // The limit on l * m is the one that sizes the tones array, so count cannot run past it.
    for (auto l = 1; l <= maxOrderProduct && l * hzA < sampleRate; l += 2)
        for (auto m = 1; l * m <= maxOrderProduct && m * hzB < sampleRate; m += 2)
            tones[pair][count++] = { .weight = halfSquarePower / (l * l) * squarePower / (m * m),
                                     .difference = pointOf (std::abs (l * hzA - m * hzB)),
                                     .sum = pointOf (l * hzA + m * hzB) };
}

double CrossModTones::crossModPower (const ResponseTable& table) const noexcept
{
    // Two equal products in step double the amplitude, which is four times the power.
    if (isPair)
        return 4.0 * pairCrossModPower (0, table);

    auto sum = 0.0;

    for (std::size_t i = 0; i < numPairs; ++i)
        sum += pairCrossModPower (i, table);

    return sum;
}

double CrossModTones::pairCrossModPower (std::size_t pair, const ResponseTable& table) const noexcept
{
    auto sum = 0.0;

    // Stops at the current count, since entries past it may be left from an earlier tuning.
    for (const auto& [weight, difference, total] : std::span (tones[pair]).first (numTones[pair]))
        sum += (difference ? weight * table.at (*difference) : 0.0) + (total ? weight * table.at (*total) : 0.0);

    return sum;
}

double ringGainCompensation (float amount, float hz, const BiquadCoefficients& noiseBand, const ResponseTable& heard,
                             double sampleRate) noexcept
{
    const auto oddOnly = amount < 0.0f;
    const auto feedback = static_cast<double> (0.95f) * std::abs (static_cast<double> (amount));
    // The ring is modelled as a feedback comb. The full loop with a negative sign peaks at every
    // multiple of hz; half the loop with a positive sign peaks at 1, 3, 5 times hz. hz must be
    // above zero.
    const auto loopFrames = (oddOnly ? sampleRate / 2.0 : sampleRate) / static_cast<double> (hz);
    const auto sign = oddOnly ? 1.0 : -1.0;
    const auto feedbackSquared = feedback * feedback;
    auto without = 0.0, with = 0.0;

    for (std::size_t k = 0; k <= finestSteps; ++k)
    {
        const auto w = pi * static_cast<double> (k) / static_cast<double> (finestSteps);
        // The table has half as many steps as the grid, so odd k falls midway between two entries.
        const auto noise = heard.atStep (static_cast<double> (k) / 2.0) * powerAt (noiseBand, finestGrid[k]);
        // At full amount the feedback is 0.95, which makes a peak 39 times the power and a trough
        // 1/39. At 0 the comb is 1 throughout and so is the returned ratio.
        const auto comb =
            (1.0 - feedbackSquared)
            / std::max (1.0 + feedbackSquared + 2.0 * sign * feedback * std::cos (w * loopFrames), 1.0e-12);
        const auto weight = k == 0 || k == finestSteps ? 0.5 : 1.0;
        without += weight * noise;
        with += weight * noise * comb;
    }

    // A ratio of powers, so the matching amplitude gain is its square root. The floor makes silent
    // noise return 0 instead of dividing zero by zero.
    return without / std::max (with, 1.0e-30);
}

namespace model
{
// The gain is 0 at 0 Hz and 1 at half the sample rate. At the cut-off it is 1 / damping, so less
// damping means more resonance.
BiquadCoefficients highPass (double k, double damping) noexcept
{
    const auto g = 1.0 + damping * k + k * k;
    return { 1.0 / g, -2.0 / g, 1.0 / g, 2.0 * (k * k - 1.0) / g, (k * k - damping * k + 1.0) / g };
}

BiquadCoefficients noiseBand (double k) noexcept
{
    // The factor is 1 / Q, so Q is 0.75 here. The gain is 1 at the centre and 0 at both ends of
    // the spectrum.
    const auto l = 4.0 * k / 3.0;
    const auto m = 1.0 + l + k * k;
    return { l / m, 0.0, -l / m, 2.0 * (k * k - 1.0) / m, (1.0 - l + k * k) / m };
}

BiquadCoefficients lowBand (double k) noexcept
{
    // The same shape with a Q of 1.4, and so a narrower band.
    const auto l = 0.7142857313156128 * k;
    const auto m = 1.0 + l + k * k;
    return { l / m, 0.0, -l / m, 2.0 * (k * k - 1.0) / m, (k * k - l + 1.0) / m };
}
} // namespace model
} // namespace quenza
