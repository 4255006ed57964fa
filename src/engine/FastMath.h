#pragma once

#include "engine/DspMath.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>

// Stand-ins for library functions, with no calls and no branches, so that loops around them vectorise.
namespace quenza
{
/** The nearest whole number, with halves going to the even one, for up to 2^22 in float and 2^51 in double. */
template <std::floating_point T>
constexpr T nearestWhole (T value) noexcept
{
    // A sum this large has no bits left for a fraction.
    constexpr auto large = T (1.5) / std::numeric_limits<T>::epsilon();
    return (value + large) - large;
}

/** A phase less the nearest whole number of cycles, so within -0.5..0.5. */
template <std::floating_point T>
constexpr T centredCycles (T cycles) noexcept
{
    return cycles - nearestWhole (cycles);
}

/** c0 + c1 x + c2 x^2 + ..., two terms at a time to halve the chain of dependent operations. */
template <typename... Rest>
constexpr double polynomial (double x, double c0, double c1, Rest... rest) noexcept
{
    if constexpr (sizeof...(rest) == 0)
        return c0 + c1 * x;
    else if constexpr (sizeof...(rest) == 1)
        return (c0 + c1 * x) + x * x * (rest + ...);
    else
        return (c0 + c1 * x) + x * x * polynomial (x, rest...);
}

/** sin x for x within a quarter turn of 0. */
constexpr double sineNearZero (double x) noexcept
{
    return x
           * polynomial (x * x, 1.0, -1.0 / 6.0, 1.0 / 120.0, -1.0 / 5040.0, 1.0 / 362880.0, -1.0 / 39916800.0,
                         1.0 / 6227020800.0, -1.0 / 1307674368000.0);
}

/** tanh to within 1e-6 (-120 dB), from Lambert's continued fraction. */
constexpr float fastTanh (float input) noexcept
{
    const auto x = limit (input, -7.5f, 7.5f);
    const auto s = x * x;
    const auto s2 = s * s;
    const auto above = (13749310575.0f + 1964187225.0f * s) + s2 * ((64324260.0f + 675675.0f * s) + s2 * (2145.0f + s));
    const auto below =
        (13749310575.0f + 6547290750.0f * s) + s2 * ((413513100.0f + 7567560.0f * s) + s2 * (45045.0f + 66.0f * s));
    return x * above / below;
}

/** sin (2 pi cycles) to within 3e-7, for up to a million cycles either way. */
inline float fastSinCycles (float cycles) noexcept
{
    const auto wrapped = centredCycles (cycles);
    const auto x = std::copysign (std::min (std::abs (wrapped), 0.5f - std::abs (wrapped)), wrapped);
    const auto s = x * x;
    return x * (6.2831853f + s * (-41.341702f + s * (81.605249f + s * (-76.70586f + s * (42.058694f - s * 14.86f)))));
}

/** sin (2 pi cycles) to within 1e-9, for where a float's error would be heard, as in a delay time. */
constexpr double preciseSinCycles (double cycles) noexcept
{
    const auto centred = centredCycles (cycles);
    return sineNearZero (twoPi * limit (centred, -0.5 - centred, 0.5 - centred));
}

inline constexpr float decibelsPerDoubling = 6.0205999f;

/** 20 log10 (gain) to within 2e-5 dB, for a gain from 1e-9 to 1e9. */
constexpr float fastGainToDecibels (float gain) noexcept
{
    // Splits the gain into a power of two and a factor between sqrt (1/2) and sqrt (2), where the series is short.
    constexpr auto rootHalf = std::bit_cast<std::int32_t> (0.70710678f);
    const auto bits = std::bit_cast<std::int32_t> (gain);
    const auto doublings = (bits - rootHalf) >> 23;
    const auto factor = std::bit_cast<float> (bits - (doublings << 23));

    const auto x = (factor - 1.0f) / (factor + 1.0f);
    const auto s = x * x;
    return static_cast<float> (doublings) * decibelsPerDoubling
           + x * (17.371779f + s * (5.790593f + s * (3.474356f + s * 2.481683f)));
}

/** 10^(decibels / 20) to within 2e-5 dB, for up to 180 dB either way. 0 dB gives exactly 1. */
constexpr float fastDecibelsToGain (float decibels) noexcept
{
    const auto doublings = decibels * (1.0f / decibelsPerDoubling);
    const auto whole = nearestWhole (doublings);
    const auto x = doublings - whole;

    const auto higher = 0.055504109f + x * (0.0096181291f + x * (0.0013333558f + x * 0.00015403530f));
    const auto factor = 1.0f + x * (0.69314718f + x * (0.24022651f + x * higher));
    return factor * std::bit_cast<float> ((static_cast<std::int32_t> (whole) + 127) << 23);
}
} // namespace quenza
