#pragma once

namespace quenza
{
/** A second-order section, normalised so that a0 is 1. Passes its input through by default. */
struct BiquadCoefficients
{
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
};

/** One channel of a biquad in transposed direct form II. */
struct Biquad
{
    double process (double input, const BiquadCoefficients& c) noexcept
    {
        const auto output = c.b0 * input + z1;
        z1 = c.b1 * input - c.a1 * output + z2;
        z2 = c.b2 * input - c.a2 * output;
        return output;
    }

    void reset() noexcept { *this = {}; }

    double z1 = 0.0, z2 = 0.0;
};
} // namespace quenza
