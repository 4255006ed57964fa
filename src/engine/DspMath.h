#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quenza
{
inline constexpr double pi = std::numbers::pi;
inline constexpr double twoPi = 2.0 * pi;
inline constexpr double ln1000 = 6.907755278982137;

/** The rate to work at when a caller gives none. */
constexpr double validSampleRate (double sampleRate, double fallback = 48000.0) noexcept
{
    return sampleRate > 0.0 ? sampleRate : fallback;
}

/** By value and branch-free, so that loops around it vectorise; when the limits cross, the upper one wins. */
template <typename T>
constexpr T limit (T value, T lower, T upper) noexcept
{
    const auto raised = value < lower ? lower : value;
    return raised > upper ? upper : raised;
}

template <typename T>
constexpr T limit01 (T value) noexcept
{
    return limit (value, T (0), T (1));
}

inline double semitonesToRatio (double semitones) noexcept
{
    return std::exp2 (semitones / 12.0);
}

/** The per-sample factor that falls by 60 dB over the given number of samples. */
inline double decay60Coefficient (double numSamples) noexcept
{
    return std::exp (-ln1000 / numSamples);
}

/** The per-sample factor that falls to 1 / e over the given time. */
inline double timeConstantPole (double seconds, double sampleRate) noexcept
{
    return std::exp (-1.0 / (seconds * sampleRate));
}

/** The pole of a one-pole low-pass with the given cut-off. */
inline double cutoffPole (double cutoffHz, double sampleRate) noexcept
{
    return std::exp (-twoPi * cutoffHz / sampleRate);
}

/** The integrator gain of a trapezoidal (TPT) filter with the given cut-off. */
inline double prewarp (double cutoffHz, double sampleRate) noexcept
{
    return std::tan (pi * cutoffHz / sampleRate);
}

/** tanh to within 1e-6 (-120 dB), from Lambert's continued fraction. Vectorises. */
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

/** sin (2 pi cycles) to within 3e-7, for up to a million cycles either way. Vectorises. */
inline float fastSinCycles (float cycles) noexcept
{
    constexpr auto rounder = 0x1.8p23f; // a sum this large has no bits left for a fraction
    const auto wrapped = cycles - ((cycles + rounder) - rounder);
    const auto x = std::copysign (std::min (std::abs (wrapped), 0.5f - std::abs (wrapped)), wrapped);
    const auto s = x * x;
    return x * (6.2831853f + s * (-41.341702f + s * (81.605249f + s * (-76.70586f + s * (42.058694f - s * 14.86f)))));
}

/** A phase less the nearest whole number of cycles, so within -0.5..0.5. Vectorises. */
constexpr double centredCycles (double cycles) noexcept
{
    constexpr auto dropsFraction = 0x1.8p52;
    return cycles - ((cycles + dropsFraction) - dropsFraction);
}

/** sin (2 pi cycles) to within 1e-9, for where a float's error would be heard, as in a delay time. Vectorises. */
constexpr double preciseSinCycles (double cycles) noexcept
{
    const auto centred = centredCycles (cycles);
    const auto x = twoPi * limit (centred, -0.5 - centred, 0.5 - centred);
    const auto s = x * x;
    const auto high = 1.0 / 362880 + s * (-1.0 / 39916800 + s * (1.0 / 6227020800));
    return x + x * s * (-1.0 / 6 + s * (1.0 / 120 + s * (-1.0 / 5040 + s * high)));
}

/** Catmull-Rom interpolation at `fraction` of the way from b to c. */
template <typename T>
constexpr T cubicInterpolate (T a, T b, T c, T d, T fraction) noexcept
{
    const auto c1 = (c - a) * 0.5f;
    const auto c2 = a - b * 2.5f + c * 2.0f - d * 0.5f;
    const auto c3 = (b - c) * 1.5f + (d - a) * 0.5f;
    return ((c3 * fraction + c2) * fraction + c1) * fraction + b;
}
} // namespace quenza
