/*
 * Turns a frequency, a gain or a Q into coefficients for BasicBiquad. Each design works out its
 * terms with a0 still free, then passes them through normalised, because the filter's process
 * assumes an a0 of 1. Nothing is kept between calls.
 */
#pragma once

#include "engine/Biquad.h"
#include "engine/DspMath.h"

/** Bilinear designs. The caller keeps the frequency below Nyquist and Q above zero. */
namespace quenza::biquad
{
enum class Pass
{
    low,
    high
};

enum class Shelf
{
    low,
    high
};

constexpr BiquadCoefficients normalised (const BiquadCoefficients& c, double a0) noexcept
{
    return { c.b0 / a0, c.b1 / a0, c.b2 / a0, c.a1 / a0, c.a2 / a0 };
}

inline BiquadCoefficients peak (double frequencyHz, double gainDb, double q, double sampleRate) noexcept
{
    // The square root of the linear gain, since the centre gets a from the numerator and a from
    // the denominator: +12 dB gives 1.995, and 1.995 squared is 3.98. Opposite gains swap the two,
    // so such filters cancel.
    const auto a = std::pow (10.0, gainDb / 40.0);
    const auto w = twoPi * frequencyHz / sampleRate;
    const auto alpha = std::sin (w) / (2.0 * q);
    const auto middle = -2.0 * std::cos (w);
    return normalised ({ 1.0 + alpha * a, middle, 1.0 - alpha * a, middle, 1.0 - alpha / a }, 1.0 + alpha / a);
}

/** The steepest shelf that does not overshoot. */
inline BiquadCoefficients shelf (Shelf side, double frequencyHz, double gainDb, double sampleRate) noexcept
{
    // A high shelf is the low one mirrored in frequency, which flips the cosine and the odd
    // coefficients b1 and a1.
    const auto sign = side == Shelf::low ? 1.0 : -1.0;
    const auto a = std::pow (10.0, gainDb / 40.0);
    const auto w = twoPi * frequencyHz / sampleRate;
    const auto beta = std::numbers::sqrt2 * std::sqrt (a) * std::sin (w);
    const auto cosine = sign * std::cos (w);
    const auto minus = a - 1.0, plus = a + 1.0;

    return normalised ({ .b0 = a * (plus - minus * cosine + beta),
                         .b1 = 2.0 * sign * a * (minus - plus * cosine),
                         .b2 = a * (plus - minus * cosine - beta),
                         .a1 = -2.0 * sign * (minus + plus * cosine),
                         .a2 = plus + minus * cosine - beta },
                       plus + minus * cosine + beta);
}

/** 12 dB per octave. */
inline BiquadCoefficients secondOrder (Pass band, double cutoffHz, double q, double sampleRate) noexcept
{
    const auto sign = band == Pass::low ? 1.0 : -1.0;
    const auto w = twoPi * cutoffHz / sampleRate;
    const auto alpha = std::sin (w) / (2.0 * q);
    const auto cosine = std::cos (w);
    // Scales the pass band to a gain of 1, at 0 Hz for low and at Nyquist for high. At the cutoff
    // the gain equals q.
    const auto gain = 1.0 - sign * cosine;
    return normalised ({ gain / 2.0, sign * gain, gain / 2.0, -2.0 * cosine, 1.0 - alpha }, 1.0 + alpha);
}

/** 6 dB per octave. */
inline BiquadCoefficients firstOrder (Pass band, double cutoffHz, double sampleRate) noexcept
{
    const auto k = prewarp (cutoffHz, sampleRate);
    const auto low = band == Pass::low;
    // b2 and a2 stay at their default of 0. At a quarter of the sample rate k is 1, so a low-pass
    // gets b0 = b1 = 0.5 and a1 = 0.
    return normalised ({ .b0 = low ? k : 1.0, .b1 = low ? k : -1.0, .a1 = k - 1.0 }, k + 1.0);
}
} // namespace quenza::biquad
