#pragma once

#include <algorithm>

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

    bool operator== (const BasicBiquadCoefficients&) const = default;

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

    /** |H|^2 at the angle w, given as its sine and cosine; the double angle is worked out from those. */
    static T powerAt (const BasicBiquadCoefficients<T>& c, T sinW, T cosW) noexcept
    {
        const auto cos2W = T (1) - T (2) * sinW * sinW;
        const auto sin2W = T (2) * sinW * cosW;
        const auto zerosReal = c.b0 + c.b1 * cosW + c.b2 * cos2W;
        const auto zerosImag = c.b1 * sinW + c.b2 * sin2W;
        const auto polesReal = T (1) + c.a1 * cosW + c.a2 * cos2W;
        const auto polesImag = c.a1 * sinW + c.a2 * sin2W;
        return (zerosReal * zerosReal + zerosImag * zerosImag)
               / std::max (polesReal * polesReal + polesImag * polesImag, T (1.0e-30));
    }

    T z1 {}, z2 {};
};

using BiquadCoefficients = BasicBiquadCoefficients<double>;
using Biquad = BasicBiquad<double>;
} // namespace quenza
