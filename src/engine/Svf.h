#pragma once

#include "engine/DspMath.h"

namespace quenza
{
inline constexpr float butterworthDamping = 1.4142135f;

/** The coefficients of an Svf, from its integrator gain g (see prewarp) and its damping k = 1 / Q. */
struct SvfCoefficients
{
    constexpr SvfCoefficients() = default;

    constexpr SvfCoefficients (float gain, float damping) noexcept
        : g (gain),
          k (damping),
          a1 (1.0f / (1.0f + g * (g + k))),
          a2 (g * a1),
          a3 (g * a2)
    {
    }

    /** Worked out in double precision, for a cut-off that holds for a whole hit. */
    static SvfCoefficients design (double cutoffHz, float damping, double sampleRate) noexcept
    {
        const auto gain = prewarp (cutoffHz, sampleRate);
        const auto scale = 1.0 / (1.0 + gain * (gain + damping));

        SvfCoefficients c (static_cast<float> (gain), damping);
        c.a1 = static_cast<float> (scale);
        c.a2 = static_cast<float> (gain * scale);
        c.a3 = static_cast<float> (gain * gain * scale);
        return c;
    }

    /** Keeps the damping. */
    void setCutoff (float cutoffHz, double sampleRate) noexcept
    {
        const auto rate = static_cast<float> (sampleRate);
        *this = { std::tan (static_cast<float> (pi) * limit (cutoffHz, 10.0f, 0.49f * rate) / rate), k };
    }

    float g = 0.0f, k = butterworthDamping, a1 = 1.0f, a2 = 0.0f, a3 = 0.0f;
};

/** One channel of a trapezoidal state-variable filter. */
struct Svf
{
    struct Outputs
    {
        float low, band, high;
    };

    Outputs process (float input, const SvfCoefficients& c) noexcept
    {
        const auto difference = input - ic2;
        const auto band = c.a1 * ic1 + c.a2 * difference;
        const auto low = ic2 + c.a2 * ic1 + c.a3 * difference;
        ic1 = 2.0f * band - ic1;
        ic2 = 2.0f * low - ic2;
        return { low, band, input - c.k * band - low };
    }

    void reset() noexcept { *this = {}; }

    float ic1 = 0.0f, ic2 = 0.0f;
};
} // namespace quenza
