/*
 * Glides Grit's settings a step per frame and turns each step into per-sample drives, gains, step
 * sizes and rates. `setTarget` clamps and stores where to go, `next` moves `position` there, and
 * `write` converts it into `values`, which are left alone while nothing moves. Call `prepare`
 * first, then `setTarget` before each `next`. The fold's gain is read from a table that is
 * measured once and shared.
 */
#include "engine/fx/GritControls.h"

#include "engine/OnePole.h"
#include "engine/fx/Waveshapes.h"

namespace quenza
{
namespace
{
// A full fold drives by 2^4 = 16.
constexpr float driveOctaves = 4.0f;
// Twelve rows to an octave of drive; the tables hold one entry more each way, for the far edge.
constexpr std::size_t foldSteps = 48, shapeSteps = 8;
using GainTable = std::array<std::array<float, shapeSteps + 1>, foldSteps + 1>;

/** The gains with which a sine at half scale keeps its RMS through the fold. */
GainTable measureGains() noexcept
{
    constexpr auto probeRms = 0.25 * std::numbers::sqrt2;
    std::array<double, 128> probe; // a quarter of a cycle has the power of the whole

    // Taking the middle of each step pairs every sine with its cosine, so the mean square is
    // exactly 0.125, which matches `probeRms`.
    for (std::size_t i = 0; i < probe.size(); ++i)
        probe[i] = 0.5 * std::sin (pi / 2.0 * (static_cast<double> (i) + 0.5) / probe.size());

    GainTable table;

    for (std::size_t row = 0; row <= foldSteps; ++row)
    {
        const auto drive = std::exp2 (driveOctaves * static_cast<double> (row) / foldSteps);

        for (std::size_t column = 0; column <= shapeSteps; ++column)
        {
            const auto shape = static_cast<double> (column) / shapeSteps;
            auto energy = 0.0;

            for (const auto sample : probe)
                energy += juce::square ((1.0 - shape) * waveshape::sineFold (drive * sample).value
                                        + shape * waveshape::triangleFold (drive * sample).value);

            table[row][column] = static_cast<float> (probeRms / std::sqrt (energy / probe.size()));
        }
    }

    return table;
}

const GainTable& gains() noexcept
{
    // Built on the first call only; later calls just return it.
    static const auto table = measureGains();
    return table;
}

// Finds where a proportion in 0..1 falls between two table entries: 0.3 of 48 steps is 14.4, so
// index 14 and fraction 0.4.
struct Cell
{
    Cell (float proportion, std::size_t numSteps) noexcept
    {
        const auto position = proportion * static_cast<float> (numSteps);
        // At a proportion of 1 this gives the last cell with fraction 1, so that the entry at
        // index + 1 still exists.
        index = std::min (static_cast<std::size_t> (position), numSteps - 1);
        fraction = position - static_cast<float> (index);
    }

    float between (float lower, float upper) const noexcept { return lower + (upper - lower) * fraction; }

    std::size_t index;
    float fraction;
};

float foldGainAt (float fold, float shape) noexcept
{
    const Cell row (fold, foldSteps), column (shape, shapeSteps);
    // Interpolates along the shape within two neighbouring rows, then between those rows along the
    // fold.
    const auto along = [&] (const auto& line) { return column.between (line[column.index], line[column.index + 1]); };
    return row.between (along (gains()[row.index]), along (gains()[row.index + 1]));
}
} // namespace

void GritControls::prepare (double sampleRate) noexcept
{
    glideCoefficient = OnePole<>::coefficientForTime (0.01, sampleRate);
    // The switches move faster than the amounts, but still glide, so that a section comes in
    // without a click.
    switchCoefficient = OnePole<>::coefficientForTime (0.003, sampleRate);
    gains(); // measured here, so that the audio thread finds them ready
}

void GritControls::setTarget (const GritSettings& settings) noexcept
{
    // The rate is kept as its logarithm so that it glides evenly in pitch. The clamps keep fold
    // and shape inside the gain table and the logarithm's argument positive.
    target = { .fold = limit01 (settings.fold),
               .foldShape = limit01 (settings.foldShape),
               .bits = limit (settings.bits, 2.0f, 16.0f),
               .rateOctaves = static_cast<float> (std::log2 (limit<double> (settings.rateHz, 200.0, 192000.0))),
               .mix = limit01 (settings.mix),
               .foldLevel = settings.foldOn ? 1.0f : 0.0f,
               .crushLevel = settings.bitsOn ? 1.0f : 0.0f,
               .holdLevel = settings.rateOn ? 1.0f : 0.0f };

    // The first target after a reset is taken without a glide, and `values` are marked stale,
    // since they may still hold the former settings.
    if (! std::exchange (primed, true))
    {
        position = target;
        valuesAreLevel = false;
    }
}

const GritControls::Values& GritControls::next (std::size_t numFrames, std::size_t oversampling) noexcept
{
    // Rounding stops a glide just short of its target, so rest is when a step changes nothing.
    if (nextPosition() == position)
    {
        // Fills the whole chunk, not just the frames asked for, so that later calls of any length
        // or oversampling can return it unchanged.
        if (! std::exchange (valuesAreLevel, true))
            write (0, chunkFrames);

        return values;
    }

    for (std::size_t frame = 0; frame < numFrames; ++frame)
    {
        position = nextPosition();
        // Frame 3 at twofold oversampling fills samples 6 and 7, so `numFrames` times
        // `oversampling` may not exceed a chunk.
        write (frame * oversampling, oversampling);
    }

    // The samples now differ along the chunk, so the first call at rest has to level them again.
    valuesAreLevel = false;
    return values;
}

GritControls::Position GritControls::nextPosition() const noexcept
{
    const auto step = [this] (float Position::*member, float coefficient)
    { return position.*member + (target.*member - position.*member) * coefficient; };

    return { .fold = step (&Position::fold, glideCoefficient),
             .foldShape = step (&Position::foldShape, glideCoefficient),
             .bits = step (&Position::bits, glideCoefficient),
             .rateOctaves = step (&Position::rateOctaves, glideCoefficient),
             .mix = step (&Position::mix, glideCoefficient),
             .foldLevel = step (&Position::foldLevel, switchCoefficient),
             .crushLevel = step (&Position::crushLevel, switchCoefficient),
             .holdLevel = step (&Position::holdLevel, switchCoefficient) };
}

void GritControls::write (std::size_t start, std::size_t count) noexcept
{
    const auto set = [=] (Chunk& chunk, float value) { std::fill_n (&chunk[start], count, value); };

    set (values.foldLevel, position.foldLevel);
    set (values.foldDrive, std::exp2 (driveOctaves * position.fold));
    set (values.foldShape, position.foldShape);
    // Looked up from the gliding position, so the loudness stays matched during a glide too.
    set (values.foldGain, foldGainAt (position.fold, position.foldShape));
    set (values.crushLevel, position.crushLevel);
    // Two units of range divided into 2^bits steps: 2 bits give 0.5, 16 bits give 1/32768.
    set (values.crushStep, std::exp2 (1.0f - position.bits));
    set (values.holdLevel, position.holdLevel);
    set (values.holdRateHz, std::exp2 (position.rateOctaves));
    set (values.mix, position.mix);
}
} // namespace quenza
