/*
 * Runs each stereo frame through a resonant low-pass and then a resonant high-pass, both built
 * from one-pole sections. `setControls` turns the gliding controls into a `Tuning` for each half,
 * which both channels share, while every channel keeps its own pole states. `prepare` leaves the
 * coefficients at 0, so `setControls` has to run before `process`.
 */
#pragma once

#include "engine/FastMath.h"
#include "engine/OnePole.h"
#include "engine/fx/SweepFilter.h"

namespace quenza::sweep
{
/** MS-20: a Sallen-Key low-pass into a Sallen-Key high-pass, each with a saturating resonance path. */
class Ms20Filter final : public Filter
{
public:
    void prepare (double newSampleRate) override
    {
        sampleRate = newSampleRate;
        // Zeroing the remembered cut-offs makes the next `tune` work out the coefficients for the
        // new rate, even if the cut-off itself has not changed.
        low = high = {};
    }

    void reset() noexcept override { channels = {}; }

    void setControls (const SweepControls& controls) noexcept override
    {
        // Stored before the two `tune` calls, which read it for the loop gain.
        feedback = controls.ms20Feedback;
        drive = controls.ms20Drive;
        inverseDrive = 1.0f / drive;
        tune (low, controls.lowPassHz);
        tune (high, controls.highPassHz);
    }

    Frame process (Frame input) noexcept override
    {
        const Frame lowPassed { lowPass (input[0], channels[0].low), lowPass (input[1], channels[1].low) };
        return { highPass (lowPassed[0], channels[0].high), highPass (lowPassed[1], channels[1].high) };
    }

private:
    struct Tuning
    {
        float cutoffHz = 0.0f, a = 0.0f;
        float loopGain = 1.0f; // solves the feedback loop without a delay
    };

    struct Poles
    {
        TptOnePole<> input, forward, feedback;
    };

    struct Channel
    {
        Poles low, high;
    };

    void tune (Tuning& tuning, float cutoffHz) const noexcept
    {
        // The coefficient is worked out again only for a new cut-off, but the loop gain below is
        // refreshed on each call, because the feedback can move while the cut-off stands still.
        if (update (tuning.cutoffHz, cutoffHz))
            tuning.a =
                TptOnePole<>::coefficientForCutoff (limit<double> (cutoffHz, 5.0, 0.45 * sampleRate), sampleRate);

        // The product a * (1 - a) peaks at 0.25, so the divisor stays positive while the feedback
        // is below 4. With a = 0.5 and a feedback of 2 the loop gain is 1 / (1 - 0.5) = 2.
        tuning.loopGain = 1.0f / (1.0f - feedback * tuning.a * (1.0f - tuning.a));
    }

    float addResonance (float input, float fedBack, const Tuning& tuning) const noexcept
    {
        // What the closed loop adds to the input. With no feedback the loop gain is 1 and this is
        // 0, so the input passes as it is; the saturation below bends this part alone.
        const auto resonance = tuning.loopGain * (fedBack * feedback + input) - input;
        return input + (drive > 0.03f ? fastTanh (drive * resonance) * inverseDrive : resonance);
    }

    float lowPass (float input, Poles& poles) const noexcept
    {
        const auto a = low.a, b = 1.0f - a;
        // The share of the fed-back signal that comes from the old states: the forward pole's
        // output less its own low-pass. It has to be read before the poles below move on.
        const auto fedBack = poles.forward.state * (b * b) - poles.feedback.state * b;
        const auto output = poles.forward.lowPass (addResonance (poles.input.lowPass (input, a), fedBack, low), a);
        poles.feedback.lowPass (output, a);
        return output;
    }

    float highPass (float input, Poles& poles) const noexcept
    {
        const auto a = high.a, b = 1.0f - a;
        // Here the fed-back signal is the low-pass of the forward pole's high-passed output. The
        // input's share is again a * (1 - a), which is why both halves use one loop gain formula.
        const auto fedBack = poles.feedback.state * b - poles.forward.state * b * a;
        const auto output = poles.forward.highPass (addResonance (poles.input.highPass (input, a), fedBack, high), a);
        poles.feedback.lowPass (output, a);
        return output;
    }

    double sampleRate = 48000.0;
    Tuning low, high;
    float feedback = 0.0f, drive = 1.0f, inverseDrive = 1.0f;
    std::array<Channel, 2> channels;
};
} // namespace quenza::sweep
