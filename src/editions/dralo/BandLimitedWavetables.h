#pragma once

#include <array>
#include <cstddef>

namespace quenza
{
/** Single cycles of a triangle and a sawtooth. Row r holds the harmonics 1 to 2^r. */
class BandLimitedWavetables
{
public:
    static constexpr int numRows = 10;
    static constexpr int cycleLength = 4096;

    /** The bank that all voices share. The first call builds it, so that one is not for the audio thread. */
    static const BandLimitedWavetables& shared();

    /** A mix of the two waves, `fraction` of the way from point `index` to the next. */
    float sample (int row, int index, float fraction, float triangleWeight, float sawtoothWeight) const noexcept
    {
        const auto* points = &rows[static_cast<std::size_t> (row)][static_cast<std::size_t> (index)];
        const auto triangle = points[0].triangle + (points[1].triangle - points[0].triangle) * fraction;
        const auto sawtooth = points[0].sawtooth + (points[1].sawtooth - points[0].sawtooth) * fraction;
        return triangle * triangleWeight + sawtooth * sawtoothWeight;
    }

private:
    struct Point
    {
        float triangle = 0.0f, sawtooth = 0.0f;
    };

    BandLimitedWavetables();

    // A row repeats its first point at the end, so that a read never wraps.
    std::array<std::array<Point, cycleLength + 1>, numRows> rows;
};
} // namespace quenza
