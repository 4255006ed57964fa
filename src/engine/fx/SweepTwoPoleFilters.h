/*
 * Builds three of the sweep's characters from one stereo two-pole section, JUCE's state variable
 * filter. In each, the signal passes a low-pass and then a high-pass, tuned from the gliding
 * controls; `CleanFilter` adds a second section per side and a gain, and `DjFilter` adds
 * saturation around the cut-off. `prepare` has to come before any tuning, because it sets the
 * highest cut-off, which starts at 0.
 */
#pragma once

#include "engine/FastMath.h"
#include "engine/fx/SweepFilter.h"

#include <juce_dsp/juce_dsp.h>

namespace quenza::sweep
{
using Response = juce::dsp::StateVariableTPTFilterType;

/** A stereo two-pole filter whose cut-off stays below Nyquist. */
class TwoPole
{
public:
    explicit TwoPole (Response response) { filter.setType (response); }

    void prepare (double sampleRate)
    {
        // One frame at a time in two channels. JUCE recomputes its coefficients here for the new
        // rate, so the remembered cut-off and Q stay valid.
        filter.prepare ({ sampleRate, 1, 2 });
        maxCutoffHz = static_cast<float> (highestCutoffHz (sampleRate));
    }

    void reset() noexcept { filter.reset(); }

    void tune (float newCutoffHz, float newQ) noexcept
    {
        // Either setter makes JUCE recompute its coefficients, and `tune` can be called for every
        // frame of a glide, so unchanged values are skipped. Limiting comes before the comparison,
        // so a cut-off that moves about above the maximum costs nothing either.
        if (update (cutoffHz, std::min (newCutoffHz, maxCutoffHz)))
            filter.setCutoffFrequency (cutoffHz);

        if (update (q, newQ))
            filter.setResonance (q);
    }

    Frame process (Frame input) noexcept
    {
        return { filter.processSample (0, input[0]), filter.processSample (1, input[1]) };
    }

private:
    juce::dsp::StateVariableTPTFilter<float> filter;
    float maxCutoffHz = 0.0f, cutoffHz = 0.0f, q = 0.0f;
};

/** Clean: each side steepens from two poles to four as the knob leaves the centre, and ends in silence. */
class CleanFilter final : public Filter
{
public:
    void prepare (double sampleRate) override
    {
        lowPass.prepare (sampleRate);
        highPass.prepare (sampleRate);
    }

    void reset() noexcept override
    {
        lowPass.reset();
        highPass.reset();
    }

    void setControls (const SweepControls& controls) noexcept override
    {
        lowPass.tune (controls.lowPassHz, controls.lowPassQ, controls.lowAmount);
        highPass.tune (controls.highPassHz, controls.highPassQ, controls.highAmount);
        gain = controls.cleanGain;
    }

    Frame process (Frame input) noexcept override
    {
        const auto filtered = highPass.process (lowPass.process (input));
        return { filtered[0] * gain, filtered[1] * gain };
    }

private:
    // Two sections in series, with a blend between the output of the first and that of both.
    struct Side
    {
        explicit Side (Response response) : first (response), second (response) {}

        void prepare (double sampleRate)
        {
            first.prepare (sampleRate);
            second.prepare (sampleRate);
        }

        void reset() noexcept
        {
            first.reset();
            second.reset();
        }

        void tune (float cutoffHz, float q, float newSteepness) noexcept
        {
            first.tune (cutoffHz, q);
            // The second section keeps a fixed, flat Q, so that the resonance is applied once and
            // does not multiply as the slope steepens.
            second.tune (cutoffHz, 0.707f);
            steepness = newSteepness;
        }

        Frame process (Frame input) noexcept
        {
            const auto gentle = first.process (input);
            // Runs even at a steepness of 0, so that its state is up to date when the blend begins
            // to let it through.
            const auto steep = second.process (gentle);
            // A steepness of 0 gives two poles and 1 gives four. With gentle 0.8, steep 0.4 and
            // steepness 0.25 the result is 0.8 - 0.4 * 0.25 = 0.7.
            return { gentle[0] + (steep[0] - gentle[0]) * steepness, gentle[1] + (steep[1] - gentle[1]) * steepness };
        }

        TwoPole first, second;
        float steepness = 0.0f;
    };

    Side lowPass { Response::lowpass }, highPass { Response::highpass };
    float gain = 1.0f;
};

/** SVF and SEM, which differ only in their resonance laws: a low-pass into a high-pass. */
class TwoPoleFilter final : public Filter
{
public:
    void prepare (double sampleRate) override
    {
        lowPass.prepare (sampleRate);
        highPass.prepare (sampleRate);
    }

    void reset() noexcept override
    {
        lowPass.reset();
        highPass.reset();
    }

    // The resonance law is already contained in the two Q values, so nothing here depends on the
    // mode.
    void setControls (const SweepControls& controls) noexcept override
    {
        lowPass.tune (controls.lowPassHz, controls.lowPassQ);
        highPass.tune (controls.highPassHz, controls.highPassQ);
    }

    Frame process (Frame input) noexcept override { return highPass.process (lowPass.process (input)); }

private:
    TwoPole lowPass { Response::lowpass }, highPass { Response::highpass };
};

/** DJ: a two-pole sweep in which only the band around the cut-off is driven. */
class DjFilter final : public Filter
{
public:
    void prepare (double sampleRate) override
    {
        sweep.prepare (sampleRate);
        bandPass.prepare (sampleRate);
    }

    void reset() noexcept override
    {
        sweep.reset();
        bandPass.reset();
    }

    void beginSpan (const SweepSettings& settings, const SweepControls&, int) noexcept override
    {
        // Taken from the settings and not from the gliding controls, so the band changes sides at
        // the start of a span. `setControls` relies on this choice being made first.
        followsLowPass = settings.lowTravel() > 0.0f;
    }

    void setControls (const SweepControls& controls) noexcept override
    {
        sweep.setControls (controls);
        bandPass.tune (followsLowPass ? controls.lowPassHz : controls.highPassHz, 1.5f);
        mix = controls.djMix;
        // At or below the threshold `process` leaves the swept signal as it is.
        driven = controls.drive > driveThreshold;

        // The gain starts at 0, so the first call with a drive of 0 or more finds a change and
        // sets the make-up.
        if (update (driveGain, 6.0f * controls.drive + 1.0f))
            makeUp = 1.0f / std::tanh (driveGain);
    }

    Frame process (Frame input) noexcept override
    {
        auto output = sweep.process (input);
        // Filtered even while there is no drive, so that the band's state is current when the
        // drive passes the threshold.
        const auto band = bandPass.process (output);

        // Adds the difference between the saturated band and the plain one: a mix of 0 changes
        // nothing, and a mix of 1 replaces the band entirely.
        if (driven)
            for (std::size_t channel = 0; channel < 2; ++channel)
                output[channel] += (fastTanh (band[channel] * driveGain) * makeUp - band[channel]) * mix;

        return output;
    }

private:
    TwoPoleFilter sweep;
    TwoPole bandPass { Response::bandpass };
    float driveGain = 0.0f, makeUp = 1.0f, mix = 0.0f;
    bool followsLowPass = false, driven = false;
};
} // namespace quenza::sweep
