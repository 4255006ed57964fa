/*
 * Folds one channel in place, taking the mean of the fold curve between neighbouring inputs
 * instead of its value at each one, which softens aliasing. `Curve::from` turns amount and shape
 * into drive and a loudness-matching gain from a shared table; `process` then drives, folds,
 * removes DC and blends. The last driven input and the DC filter carry over between calls, so each
 * channel needs its own folder.
 */
#include "engine/fx/GritFolder.h"

#include "engine/fx/Waveshapes.h"

namespace quenza
{
namespace
{
constexpr float driveOctaves = 4.0f;
constexpr float largestInput = 10000.0f;
// A mean is a difference of integrals divided by the input step, which loses its digits when two
// inputs almost coincide.
constexpr double smallestInputStep = 1.0e-6;

constexpr std::size_t amountSteps = 48, shapeSteps = 8;
using GainTable = std::array<std::array<float, shapeSteps + 1>, amountSteps + 1>;

// The integral of a blend is the blend of the integrals, which holds only because the shape is
// constant over a call.
CurvePoint blendedFold (double x, double shape) noexcept
{
    const auto sine = waveshape::sineFold (x);
    const auto triangle = waveshape::triangleFold (x);
    return { (1.0 - shape) * sine.value + shape * triangle.value,
             (1.0 - shape) * sine.integral + shape * triangle.integral };
}

/** The gains with which a sine at half scale keeps its RMS through the fold. */
GainTable measureGains() noexcept
{
    constexpr auto probeRms = 0.25 * std::numbers::sqrt2;
    std::array<double, 128> probe; // a quarter of a cycle has the power of the whole

    for (std::size_t i = 0; i < probe.size(); ++i)
        probe[i] = 0.5 * std::sin (pi / 2.0 * (static_cast<double> (i) + 0.5) / probe.size());

    GainTable table;

    for (std::size_t row = 0; row <= amountSteps; ++row)
    {
        const auto drive = std::exp2 (driveOctaves * static_cast<double> (row) / amountSteps);

        for (std::size_t column = 0; column <= shapeSteps; ++column)
        {
            auto energy = 0.0;

            for (const auto sample : probe)
                energy += juce::square (blendedFold (drive * sample, static_cast<double> (column) / shapeSteps).value);

            // The ratio of the RMS before to the RMS after: a fold that doubles it gets a gain of
            // 0.5.
            table[row][column] = static_cast<float> (probeRms / std::sqrt (energy / probe.size()));
        }
    }

    return table;
}

const GainTable& gains() noexcept
{
    static const auto table = measureGains();
    return table;
}

// Splits a proportion into a table index and the fraction beyond it; 1 falls at the end of the
// last cell rather than past the table.
struct Cell
{
    Cell (float proportion, std::size_t numSteps) noexcept
    {
        const auto position = proportion * static_cast<float> (numSteps);
        index = std::min (static_cast<std::size_t> (position), numSteps - 1);
        fraction = position - static_cast<float> (index);
    }

    float between (float lower, float upper) const noexcept { return lower + (upper - lower) * fraction; }

    std::size_t index;
    float fraction;
};
} // namespace

void GritFolder::prepareGains() noexcept
{
    gains();
}

GritFolder::Curve GritFolder::Curve::from (float amount, float shape) noexcept
{
    const Cell row (amount, amountSteps), column (shape, shapeSteps);
    const auto within = [&] (const auto& values)
    { return column.between (values[column.index], values[column.index + 1]); };

    // An amount of 0.5 drives by 2^2 = 4 and reads row 24 of the table.
    return { .drive = std::exp2 (driveOctaves * amount),
             .shape = shape,
             .gain = row.between (within (gains()[row.index]), within (gains()[row.index + 1])) };
}

void GritFolder::process (std::span<float> samples, const Curve& curve, float level, float dcCoefficient) noexcept
{
    // Reads `samples` afresh at each call. The span may not be empty, as the history takes its
    // last sample.
    const auto drivenAt = [&] (std::size_t i)
    { return limit<double> (curve.drive * samples[i], -largestInput, largestInput); };

    // The history follows also while the folder is off, so that it comes in from the current sample.
    const auto previous = std::exchange (previousInput, drivenAt (samples.size() - 1));

    if (level <= 0.0f)
        return;

    // At shape 0 the triangle would count for nothing, so its work is spared.
    const auto steps =
        curve.shape > 0.0f
            ? CurveSteps ([&] (double x) { return blendedFold (x, curve.shape); }, previous, samples.size(), drivenAt)
            : CurveSteps ([] (double x) { return waveshape::sineFold (x); }, previous, samples.size(), drivenAt);
    // Kept apart from `samples`, which the blend below still needs dry.
    Chunk folded;

    for (std::size_t i = 0; i < samples.size(); ++i)
        folded[i] = static_cast<float> (steps.meanUpTo (i, smallestInputStep)) * curve.gain;

    auto filter = dcBlocker;

    // The filter acts on the folded signal alone, so the dry share keeps its own DC.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = level * filter.highPass (folded[i], dcCoefficient) + (1.0f - level) * samples[i];

    dcBlocker = filter;
}
} // namespace quenza
