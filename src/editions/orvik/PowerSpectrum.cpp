#include "editions/orvik/PowerSpectrum.h"

namespace quenza
{
namespace
{
constexpr double nyquist = 0.5;                      // frequencies are in cycles per frame
constexpr double fundamentalPower = 8.0 / (pi * pi); // of a square; harmonic n has 1 / n^2 of it

// Equal steps from 0 to half the sample rate. The two coarser grids are part of the finest.
constexpr std::size_t combSteps = 4096, productSteps = 2048, noiseSteps = 256;

const auto finestGrid = []
{
    std::array<double, combSteps + 1> grid;

    for (std::size_t i = 0; i < grid.size(); ++i)
        grid[i] = juce::square (std::tan (0.5 * pi * static_cast<double> (i) / combSteps));

    return grid;
}();

double warpedSquaredAt (std::size_t step, std::size_t numSteps) noexcept
{
    return finestGrid[step * (combSteps / numSteps)];
}

/** One term of the trapezoid rule for white noise through two filters. */
double noiseTerm (std::size_t step, std::size_t numSteps, const FilterShape& first, const FilterShape& second) noexcept
{
    const auto warped = warpedSquaredAt (step, numSteps);
    return (step == 0 || step == numSteps ? 0.5 : 1.0) * first.powerAt (warped) * second.powerAt (warped);
}

/** The cosine and sine of an angle that grows in equal steps. */
struct Phasor
{
    explicit Phasor (double angle) noexcept : cos (std::cos (angle)), sin (std::sin (angle)) {}

    void rotate (const Phasor& step) noexcept
    {
        const auto nextCos = cos * step.cos - sin * step.sin;
        sin = sin * step.cos + cos * step.sin;
        cos = nextCos;
    }

    double cos, sin;
};

/** Calls `add` with the frequency and the power of each tone in the product of two squares. */
template <typename Add>
void forEachProductTone (double a, double b, Add&& add) noexcept
{
    constexpr int maxOrderProduct = 511;

    for (int l = 1; l <= maxOrderProduct && l * a < 1.0; l += 2)
    {
        for (int m = 1; l * m <= maxOrderProduct && m * b < 1.0; m += 2)
        {
            const auto power = 0.5 * fundamentalPower * fundamentalPower / juce::square (l * m);
            add (std::abs (l * a - m * b), power);
            add (l * a + m * b, power);
        }
    }
}
} // namespace

void PowerSpectrum::setToSquares (const OscillatorBank::Tuning& tuning) noexcept
{
    const auto share = fundamentalPower / static_cast<double> (tuning.count);
    numLines = 0;

    for (const auto frequency : std::span (tuning.frequencies).first (tuning.count))
    {
        Phasor halfAngle (pi * frequency);
        const Phasor toNextHarmonic (twoPi * frequency);

        for (auto n = 1.0; n < 2.0 * maxHarmonics && n * frequency < nyquist; n += 2.0, ++numLines)
        {
            warpedSquared[numLines] = juce::square (halfAngle.sin) / std::max (juce::square (halfAngle.cos), 1.0e-30);
            power[numLines] = share / (n * n);
            halfAngle.rotate (toNextHarmonic);
        }
    }
}

// There are thousands of tones, so each is shared between the two nearest lines of a grid.
void PowerSpectrum::setToCrossProducts (const OscillatorBank::Tuning& tuning) noexcept
{
    numLines = productSteps + 1;

    for (std::size_t i = 0; i < numLines; ++i)
    {
        warpedSquared[i] = warpedSquaredAt (i, productSteps);
        power[i] = 0.0;
    }

    // A pair makes the same product twice, and the two add in amplitude.
    const auto isPair = tuning.count == 2;
    const auto numProducts = isPair ? 1 : tuning.count;
    const auto share = (isPair ? 4.0 : 1.0) / static_cast<double> (tuning.count);

    const auto add = [this, share] (double frequency, double tonePower)
    {
        if (frequency >= nyquist)
            return;

        const auto position = frequency / nyquist * productSteps;
        const auto below = static_cast<int> (position);
        const auto upperPart = share * tonePower * (position - below);
        power[static_cast<std::size_t> (below)] += share * tonePower - upperPart;
        power[static_cast<std::size_t> (below) + 1] += upperPart;
    };

    for (std::size_t i = 0; i < numProducts; ++i)
        forEachProductTone (tuning.frequencies[i], tuning.frequencies[(i + 1) % tuning.count], add);
}

double PowerSpectrum::powerThrough (const FilterShape& filter) const noexcept
{
    auto sum = 0.0;

    for (std::size_t i = 0; i < numLines; ++i)
        sum += power[i] * filter.powerAt (warpedSquared[i]);

    return sum;
}

double noisePowerThrough (const FilterShape& first, const FilterShape& second) noexcept
{
    auto sum = 0.0;

    for (std::size_t step = 0; step <= noiseSteps; ++step)
        sum += noiseTerm (step, noiseSteps, first, second);

    return sum / noiseSteps;
}

double combPowerGain (const CombShape& comb, const FilterShape& first, const FilterShape& second) noexcept
{
    const auto feedbackSquared = comb.feedback * comb.feedback;
    const Phasor toNextStep (pi / combSteps * comb.loopFrames);
    Phasor loopPhase (0.0);
    auto without = 0.0, with = 0.0;

    for (std::size_t step = 0; step <= combSteps; ++step)
    {
        const auto power = noiseTerm (step, combSteps, first, second);
        without += power;
        with += power * (1.0 - feedbackSquared) / (1.0 + feedbackSquared - 2.0 * comb.feedback * loopPhase.cos);
        loopPhase.rotate (toNextStep);
    }

    return with / without;
}
} // namespace quenza
