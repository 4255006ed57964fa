#include "editions/dralo/BodyShape.h"

#include "engine/FastMath.h"

#include <bit>

namespace quenza
{
namespace
{
constexpr int lastRow = BandLimitedWavetables::numRows - 1;
constexpr int cycleLength = BandLimitedWavetables::cycleLength;

/** log2, with straight lines between the powers of two, read off a float's exponent and mantissa. */
float roughLog2 (float value) noexcept
{
    return static_cast<float> (std::bit_cast<std::int32_t> (value) - std::bit_cast<std::int32_t> (1.0f)) * 0x1p-23f;
}

/** A place in a table: an entry, and how far it is from there to the next. */
struct Place
{
    Place() = default;

    Place (float position, int lastEntry) noexcept
        : entry (std::min (static_cast<int> (position), lastEntry)),
          fraction (position - static_cast<float> (entry))
    {
    }

    int entry;
    float fraction;
};

/** An octave is kept in hand, because the row above fades in. */
Place rowFor (float harmonicsThatFit) noexcept
{
    return { limit<float> (roughLog2 (std::max (harmonicsThatFit, 1.0f)) - 1.0f, 0.0f, lastRow), lastRow - 1 };
}

Place pointAt (float phase) noexcept
{
    const auto fraction = phase - static_cast<float> (static_cast<int> (phase));
    return { (fraction < 0.0f ? fraction + 1.0f : fraction) * cycleLength, cycleLength - 1 };
}
} // namespace

void BodyShape::setShape (float shape) noexcept
{
    const auto position = 2.0f * limit01 (shape);
    sineWeight = std::max (1.0f - position, 0.0f);
    triangleWeight = std::min (position, 2.0f - position);
    sawtoothWeight = std::max (position - 1.0f, 0.0f);
}

Chunk BodyShape::wave (const Chunk& phases, const Chunk& harmonicsThatFit, std::size_t numFrames) const noexcept
{
    Chunk sum {};

    if (sineWeight > 0.0f)
        for (std::size_t i = 0; i < numFrames; ++i)
            sum[i] = sineWeight * fastSinCycles (phases[i]);

    if (triangleWeight > 0.0f || sawtoothWeight > 0.0f)
        addTables (sum, phases, harmonicsThatFit, numFrames);

    return sum;
}

void BodyShape::addTables (Chunk& sum, const Chunk& phases, const Chunk& harmonicsThatFit,
                           std::size_t numFrames) const noexcept
{
    // Finding the places vectorises; the look-ups cannot.
    std::array<Place, chunkFrames> rows, points;

    for (std::size_t i = 0; i < numFrames; ++i)
    {
        rows[i] = rowFor (harmonicsThatFit[i]);
        points[i] = pointAt (phases[i]);
    }

    for (std::size_t i = 0; i < numFrames; ++i)
    {
        const auto read = [&] (int row)
        { return tables->sample (row, points[i].entry, points[i].fraction, triangleWeight, sawtoothWeight); };

        const auto duller = read (rows[i].entry);
        sum[i] += duller + (read (rows[i].entry + 1) - duller) * rows[i].fraction;
    }
}
} // namespace quenza
