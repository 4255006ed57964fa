#pragma once

namespace quenza
{
/** A second-order section, normalised so that a0 is 1. Passes its input through by default. */
template <typename T>
struct BasicBiquadCoefficients
{
    template <typename Other>
    constexpr BasicBiquadCoefficients<Other> as() const noexcept
    {
        const auto convert = [] (T value) { return static_cast<Other> (value); };
        return { convert (b0), convert (b1), convert (b2), convert (a1), convert (a2) };
    }

    T b0 { 1 }, b1 {}, b2 {}, a1 {}, a2 {};
};

/** One channel of a biquad in transposed direct form II. */
template <typename T>
struct BasicBiquad
{
    T process (T input, const BasicBiquadCoefficients<T>& c) noexcept
    {
        const auto output = c.b0 * input + z1;
        z1 = c.b1 * input - c.a1 * output + z2;
        z2 = c.b2 * input - c.a2 * output;
        return output;
    }

    void reset() noexcept { *this = {}; }

    T z1 {}, z2 {};
};

using BiquadCoefficients = BasicBiquadCoefficients<double>;
using Biquad = BasicBiquad<double>;
} // namespace quenza
