#pragma once

#include "engine/DspMath.h"

namespace quenza
{
/** A one-pole low-pass or smoother. The coefficient stays outside, because channels usually share it. */
template <typename T = float>
struct OnePole
{
    static T coefficientForCutoff (double cutoffHz, double sampleRate) noexcept
    {
        return static_cast<T> (1.0 - cutoffPole (cutoffHz, sampleRate));
    }

    static T coefficientForTime (double seconds, double sampleRate) noexcept
    {
        return static_cast<T> (1.0 - timeConstantPole (seconds, sampleRate));
    }

    T process (T input, T coefficient) noexcept { return value += (input - value) * coefficient; }
    void reset (T newValue = {}) noexcept { value = newValue; }

    T value {};
};

/** A smoother's step that really arrives, so that a settled value costs nothing. */
inline double glideStep (double value, double target, double coefficient, double arrivedWithin) noexcept
{
    return std::abs (target - value) < arrivedWithin ? target : value + (target - value) * coefficient;
}

/** A one-pole filter in trapezoidal form, whose cut-off is exact up to Nyquist. */
template <typename T = float>
struct TptOnePole
{
    static T coefficientForCutoff (double cutoffHz, double sampleRate) noexcept
    {
        const auto g = prewarp (cutoffHz, sampleRate);
        return static_cast<T> (g / (1.0 + g));
    }

    T lowPass (T input, T coefficient) noexcept
    {
        const auto step = (input - state) * coefficient;
        const auto low = step + state;
        state = low + step;
        return low;
    }

    T highPass (T input, T coefficient) noexcept { return input - lowPass (input, coefficient); }

    /** Twice the low-pass less the input, arranged so that a feedback loop waits for only two operations. */
    T allPass (T input, T coefficient) noexcept
    {
        const auto twice = 2.0f * coefficient;
        const auto output = (twice - 1.0f) * input + (2.0f - twice) * state;
        state += twice * (input - state);
        return output;
    }

    void reset() noexcept { state = {}; }

    T state {};
};
} // namespace quenza
