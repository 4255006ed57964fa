#include "editions/dralo/BandLimitedWavetables.h"

#include "engine/DspMath.h"

#include <vector>

namespace quenza
{
const BandLimitedWavetables& BandLimitedWavetables::shared()
{
    static const BandLimitedWavetables bank;
    return bank;
}

BandLimitedWavetables::BandLimitedWavetables()
{
    constexpr std::size_t length = cycleLength, half = length / 2;
    std::vector<double> sine (length), triangle (half), sawtooth (half);

    for (std::size_t point = 0; point < length; ++point)
        sine[point] = std::sin (twoPi * static_cast<double> (point) / length);

    // Each row adds an octave of the two Fourier series to the sums of the row before it.
    std::size_t harmonic = 1;

    for (std::size_t row = 0; row < rows.size(); ++row)
    {
        for (; harmonic <= std::size_t { 1 } << row; ++harmonic)
        {
            const auto n = static_cast<double> (harmonic);
            const auto isOdd = harmonic % 2 == 1;
            const auto triangleLevel = isOdd ? (harmonic % 4 == 1 ? 8.0 : -8.0) / (pi * pi * n * n) : 0.0;
            const auto sawtoothLevel = (isOdd ? 2.0 : -2.0) / (pi * n);

            for (std::size_t point = 0; point < half; ++point)
            {
                const auto partial = sine[harmonic * point % length];
                triangle[point] += triangleLevel * partial;
                sawtooth[point] += sawtoothLevel * partial;
            }
        }

        // Sums of sines: the second half of the cycle is the first, backwards and inverted.
        for (std::size_t point = 0; point < half; ++point)
        {
            const Point value { static_cast<float> (triangle[point]), static_cast<float> (sawtooth[point]) };
            rows[row][point] = value;
            rows[row][length - point] = { -value.triangle, -value.sawtooth };
        }
    }
}
} // namespace quenza
