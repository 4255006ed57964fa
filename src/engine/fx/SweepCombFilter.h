/*
 * Runs each stereo channel through a comb made of two delay lines, one of past inputs and one of
 * past outputs, then cuts a notch at the same frequency. `prepare` has to come first, because it
 * sizes the lines that limit the delay in `setControls`. The coefficients set there serve both
 * channels, while the lines and filter states belong to one channel each. For each sample both
 * lines are read before they are written.
 */
#pragma once

#include "engine/FastMath.h"
#include "engine/OnePole.h"
#include "engine/RingBuffer.h"
#include "engine/Svf.h"
#include "engine/fx/SweepFilter.h"

namespace quenza::sweep
{
/** Comb: a feed-forward and a feedback comb of half a period, with a notch that deepens their first dip. */
class CombFilter final : public Filter
{
public:
    void prepare (double newSampleRate) override
    {
        sampleRate = newSampleRate;
        dcCoefficient = OnePole<>::coefficientForCutoff (150.0, sampleRate);
        // `setControls` never stores less than 20 Hz, so 0 makes its next call work out the delay
        // and the notch for the new sample rate.
        frequencyHz = 0.0f;

        for (auto& channel : channels)
            for (auto* line : { &channel.inputs, &channel.outputs })
                line->prepare (12 + static_cast<int> (sampleRate / 90.0));
    }

    void reset() noexcept override
    {
        for (auto& channel : channels)
        {
            channel.inputs.reset();
            channel.outputs.reset();
            channel.dc.reset();
            channel.notch.reset();
        }
    }

    void setControls (const SweepControls& controls) noexcept override
    {
        if (update (frequencyHz, std::max (controls.combHz, 20.0f)))
        {
            delay = static_cast<float> (limit (sampleRate / (2.0 * frequencyHz), 2.0, channels[0].inputs.size() - 2.0));
            notch.g = static_cast<float> (prewarp (std::min<double> (frequencyHz, 0.45 * sampleRate), sampleRate));
        }

        // Carries `g` over, as it is only worked out when the frequency changes, while the Q may
        // glide alone.
        notch = { notch.g, 1.0f / controls.combQ };
        feedback = controls.combFeedback;
        driven = controls.drive > driveThreshold;
        driveGain = 6.0f * controls.drive + 0.02f;
    }

    Frame process (Frame input) noexcept override
    {
        return { processChannel (input[0], channels[0]), processChannel (input[1], channels[1]) };
    }

private:
    struct Channel
    {
        RingBuffer inputs, outputs;
        OnePole<> dc;
        Svf notch;
    };

    float processChannel (float input, Channel& channel) const noexcept
    {
        auto echo = channel.outputs.readLinear (delay);
        echo -= channel.dc.process (echo, dcCoefficient);

        if (driven)
            echo = fastTanh (echo * driveGain) / driveGain;

        // Dividing by 1 + 0.9 keeps the feed-forward part within the input's peak.
        const auto combed = feedback * echo + (input + 0.9f * channel.inputs.readLinear (delay)) / 1.9f;
        channel.inputs.push (input);
        channel.outputs.push (combed);
        return combed - notch.k * channel.notch.process (combed, notch).band;
    }

    double sampleRate = 48000.0;
    float dcCoefficient = 0.0f;
    float frequencyHz = 0.0f, delay = 2.0f, feedback = 0.0f, driveGain = 1.0f;
    bool driven = false;
    SvfCoefficients notch;
    std::array<Channel, 2> channels;
};
} // namespace quenza::sweep
