#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quenza
{
inline constexpr double pi = std::numbers::pi;
inline constexpr double twoPi = 2.0 * pi;
inline constexpr double ln1000 = 6.907755278982137;

/** The rate at which the voices were made to sound as they do. At any other they keep its level and colour. */
inline constexpr double voicedSampleRate = 48000.0;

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

/** Exactly `from` at an amount of 0, and exactly `to` at 1. */
constexpr float blend (float from, float to, float amount) noexcept
{
    return (1.0f - amount) * from + amount * to;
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

/** Keeps a filter clear of Nyquist, where it would blow up. */
constexpr double highestCutoffHz (double sampleRate) noexcept
{
    return 0.49 * sampleRate;
}

/** The integrator gain of a trapezoidal (TPT) filter with the given cut-off. */
inline double prewarp (double cutoffHz, double sampleRate) noexcept
{
    return std::tan (pi * cutoffHz / sampleRate);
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
