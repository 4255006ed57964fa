/*
 * Builds the stereo filter for a sweep mode and runs it one frame at a time. Constructors set up
 * everything that depends on the sample rate, `setControls` turns the gliding controls into
 * coefficients, and `process` uses them. Two filters also need `beginSpan`: DJ learns there which
 * side it follows, so it must come before `setControls`, and the ladder takes its targets there
 * because it glides by itself. Apart from the comb, each filter runs a low-pass into a high-pass,
 * and the one not in use rests near the edge of the audible range.
 */
#include "engine/fx/SweepFilters.h"

#include "engine/OnePole.h"
#include "engine/RingBuffer.h"
#include "engine/Svf.h"

#include <juce_dsp/juce_dsp.h>

namespace quenza
{
namespace
{
using Frame = SweepFilter::Frame;
using Response = juce::dsp::StateVariableTPTFilterType;

// At or below this drive, the DJ and comb filters leave out their tanh stage.
constexpr float driveThreshold = 1.0e-4f;

juce::dsp::ProcessSpec stereoFrames (double sampleRate) noexcept
{
    // Blocks of one sample in two channels, since the JUCE filters here are fed sample by sample.
    return { sampleRate, 1, 2 };
}

float highestCutoffHz (double sampleRate) noexcept
{
    // The filters' tangent warping grows without bound towards half the sample rate. At 48 kHz
    // this stops at 23520 Hz.
    return static_cast<float> (0.49 * sampleRate);
}

Frame blend (Frame from, Frame to, float amount) noexcept
{
    return { from[0] + (to[0] - from[0]) * amount, from[1] + (to[1] - from[1]) * amount };
}

/** Stores a value and says whether it is new, so that coefficients are only worked out when they must be. */
bool update (float& stored, float value) noexcept
{
    return ! juce::exactlyEqual (std::exchange (stored, value), value);
}

/** A stereo two-pole filter whose cut-off stays below Nyquist. */
class TwoPole
{
public:
    TwoPole (Response response, double sampleRate) : maxCutoffHz (highestCutoffHz (sampleRate))
    {
        filter.setType (response);
        filter.prepare (stereoFrames (sampleRate));
    }

    void reset() noexcept { filter.reset(); }

    void tune (float newCutoffHz, float newQ) noexcept
    {
        // The limited value is the one compared, so a cut-off gliding above the limit costs no new
        // coefficients.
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
    // Both start at 0, which no control asks for, so the first `tune` sets them in the filter.
    float maxCutoffHz, cutoffHz = 0.0f, q = 0.0f;
};

/** Clean: each side steepens from two poles to four as the knob leaves the centre, and ends in silence. */
class CleanFilter final : public SweepFilter
{
public:
    explicit CleanFilter (double sampleRate)
        : lowPass (Response::lowpass, sampleRate),
          highPass (Response::highpass, sampleRate)
    {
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
    struct Side
    {
        Side (Response response, double sampleRate) : first (response, sampleRate), second (response, sampleRate) {}

        void reset() noexcept
        {
            first.reset();
            second.reset();
        }

        void tune (float cutoffHz, float q, float newSteepness) noexcept
        {
            first.tune (cutoffHz, q);
            // Only the first stage resonates. Giving the second the same Q would raise the peak
            // twice.
            second.tune (cutoffHz, 0.707f);
            steepness = newSteepness;
        }

        Frame process (Frame input) noexcept
        {
            const auto gentle = first.process (input);
            // The second stage runs even at a steepness of 0, so its state already follows the
            // signal when the blend starts to let it in.
            return blend (gentle, second.process (gentle), steepness);
        }

        TwoPole first, second;
        float steepness = 0.0f;
    };

    Side lowPass, highPass;
    float gain = 1.0f;
};

/** SVF and SEM, which differ only in their resonance laws: a low-pass into a high-pass. */
class TwoPoleFilter final : public SweepFilter
{
public:
    explicit TwoPoleFilter (double sampleRate)
        : lowPass (Response::lowpass, sampleRate),
          highPass (Response::highpass, sampleRate)
    {
    }

    void reset() noexcept override
    {
        lowPass.reset();
        highPass.reset();
    }

    void setControls (const SweepControls& controls) noexcept override
    {
        // The difference between the modes is already in the Q. Past the first tenth of the
        // travel, a resonance of 0.5 gives about 8.35 for SVF and 1.53 for SEM.
        lowPass.tune (controls.lowPassHz, controls.lowPassQ);
        highPass.tune (controls.highPassHz, controls.highPassQ);
    }

    Frame process (Frame input) noexcept override { return highPass.process (lowPass.process (input)); }

private:
    TwoPole lowPass, highPass;
};

/** DJ: a two-pole sweep in which only the band around the cut-off is driven. */
class DjFilter final : public SweepFilter
{
public:
    explicit DjFilter (double sampleRate) : sweep (sampleRate), bandPass (Response::bandpass, sampleRate) {}

    void reset() noexcept override
    {
        sweep.reset();
        bandPass.reset();
    }

    void beginSpan (const SweepSettings& settings, const SweepControls&, int) noexcept override
    {
        // Taken from the settings, as both gliding cut-offs can be away from rest while the knob
        // crosses the centre. In the dead zone this is false and the band follows the high-pass.
        followsLowPass = settings.lowTravel() > 0.0f;
    }

    void setControls (const SweepControls& controls) noexcept override
    {
        sweep.setControls (controls);
        // The band's Q is fixed, so the resonance does not change the width of what is driven.
        bandPass.tune (followsLowPass ? controls.lowPassHz : controls.highPassHz, 1.5f);
        mix = controls.djMix;
        driven = controls.drive > driveThreshold;

        // The gain is at least 1, so the initial 0 forces a first update and the tanh is never 0.
        // The make-up brings a band peak of 1 back to about 1 after shaping.
        if (update (driveGain, 6.0f * controls.drive + 1.0f))
            makeUp = 1.0f / std::tanh (driveGain);
    }

    Frame process (Frame input) noexcept override
    {
        auto output = sweep.process (input);
        // Runs without drive too, so that the band's state is current when the drive comes in.
        const auto band = bandPass.process (output);

        // Adds only the difference between the shaped and the plain band, so the rest of the
        // signal stays undriven and a mix of 0 changes nothing.
        if (driven)
            for (std::size_t channel = 0; channel < 2; ++channel)
                output[channel] += (fastTanh (band[channel] * driveGain) * makeUp - band[channel]) * mix;

        return output;
    }

private:
    TwoPoleFilter sweep;
    TwoPole bandPass;
    float driveGain = 0.0f, makeUp = 1.0f, mix = 0.0f;
    bool followsLowPass = false, driven = false;
};

/** Ladder: a four-pole low-pass into a four-pole high-pass, with the level that their drive adds taken off again. */
class LadderFilter final : public SweepFilter
{
public:
    explicit LadderFilter (double sampleRate)
        : lowPass (juce::dsp::LadderFilterMode::LPF24, sampleRate),
          highPass (juce::dsp::LadderFilterMode::HPF24, sampleRate),
          maxCutoffHz (std::min (20000.0f, highestCutoffHz (sampleRate)))
    {
    }

    void reset() noexcept override
    {
        lowPass.reset();
        highPass.reset();
        // Makes the next span start at its own compensation instead of ramping from that of the
        // earlier sound.
        primed = false;
    }

    void restart (const SweepSettings& settings, const SweepControls& targets) noexcept override
    {
        // A ladder ignores a cut-off that is all but equal to its last one, which would let the past show.
        lowPass.setCutoffFrequencyHz (1.0f);
        // 1 Hz lies below the 20 Hz floor in `tune`, so the cut-offs set next always count as new.
        highPass.setCutoffFrequencyHz (1.0f);
        tune (settings, targets);
        // Has to follow `tune`: a JUCE ladder's reset also settles its smoothers on their latest
        // targets.
        reset();
    }

    void beginSpan (const SweepSettings& settings, const SweepControls& targets, int numFrames) noexcept override
    {
        // Read before `tune` replaces it, as the gain ramp starts from here.
        const auto previous = compensation;

        // Only the settings are compared, so the targets must be derived from them. `tunedFor`
        // starts empty, which differs from any settings and forces the first tuning.
        if (settings != tunedFor)
            tune (settings, targets);

        // The first span after a reset starts at the new compensation with a step of 0; later ones
        // ramp from the previous value.
        gain = std::exchange (primed, true) ? previous : compensation;
        // `numFrames` must be above 0. Going from 1.0 to 0.5 in 100 frames gives a step of -0.005.
        gainStep = (compensation - gain) / static_cast<float> (numFrames);
    }

    Frame process (Frame input) noexcept override
    {
        const auto filtered = highPass.processFrame (lowPass.processFrame (input));
        const Frame output { filtered[0] * gain, filtered[1] * gain };
        // Stepping after use leaves the last frame one step short. The next span starts from the
        // stored compensation, so rounding errors do not pile up.
        gain += gainStep;
        return output;
    }

private:
    // Derives from the JUCE ladder to reach its protected per-sample methods.
    struct Ladder : juce::dsp::LadderFilter<float>
    {
        Ladder (Mode response, double sampleRate)
        {
            setMode (response);
            prepare (stereoFrames (sampleRate));
        }

        void tune (float cutoffHz, float newResonance, float newDrive) noexcept
        {
            setCutoffFrequencyHz (cutoffHz);
            setResonance (newResonance);
            setDrive (newDrive);
        }

        Frame processFrame (Frame input) noexcept
        {
            // Once per frame and before both channels, so that left and right share the same
            // coefficients and the glide keeps its speed.
            updateSmoothers();
            return { processSample (input[0], 0), processSample (input[1], 1) };
        }
    };

    // The ladders glide by themselves, so they are given the targets.
    void tune (const SweepSettings& settings, const SweepControls& targets) noexcept
    {
        const auto resonance = 0.94f * limit01 (settings.reso);
        // Maps 0..1 to 1..6, as the JUCE ladder takes no drive below 1.
        const auto drive = 1.0f + 5.0f * targets.drive;
        // The floor lifts the high-pass from its resting 12 Hz to 20 Hz.
        lowPass.tune (limit (targets.lowPassHz, 20.0f, maxCutoffHz), resonance, drive);
        highPass.tune (limit (targets.highPassHz, 20.0f, maxCutoffHz), resonance, drive);

        // An estimate of the level one ladder adds, squared below because two run in series. A
        // drive of 1 gives a compensation of about 1, and a drive of 6 gives 1 / 2.37^2, about
        // 0.18.
        const auto gainOfEach = (0.6103 * std::pow (drive, -2.642) + 0.3903) * drive;
        compensation = static_cast<float> (1.0 / (gainOfEach * gainOfEach));
        tunedFor = settings;
    }

    Ladder lowPass, highPass;
    std::optional<SweepSettings> tunedFor;
    float maxCutoffHz;
    float compensation = 1.0f, gain = 1.0f, gainStep = 0.0f;
    bool primed = false;
};

/** MS-20: a Sallen-Key low-pass into a Sallen-Key high-pass, each with a saturating resonance path. */
class Ms20Filter final : public SweepFilter
{
public:
    explicit Ms20Filter (double rate) : sampleRate (rate) {}

    // Clears the poles but keeps the tunings, which depend on the controls and not on past sound.
    void reset() noexcept override { channels = {}; }

    void setControls (const SweepControls& controls) noexcept override
    {
        // Must be set before the two `tune` calls, whose loop gains are worked out from it.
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
        // The coefficient depends on the cut-off alone, but the loop gain below also depends on
        // the feedback, which can glide while the cut-off stands still.
        if (update (tuning.cutoffHz, cutoffHz))
            tuning.a =
                TptOnePole<>::coefficientForCutoff (limit<double> (cutoffHz, 5.0, 0.45 * sampleRate), sampleRate);

        // `a * (1 - a)` is at most 0.25 and the feedback at most 1.94, so the divisor stays above
        // 0.51 and the loop gain below 2.
        tuning.loopGain = 1.0f / (1.0f - feedback * tuning.a * (1.0f - tuning.a));
    }

    float addResonance (float input, float fedBack, const Tuning& tuning) const noexcept
    {
        // What the solved loop adds to the input. Keeping it apart lets the drive saturate the
        // resonance while the input passes unshaped.
        const auto resonance = tuning.loopGain * (fedBack * feedback + input) - input;
        // Dividing by the drive keeps quiet resonance at its level and caps loud resonance near 1
        // / drive: about 0.5 at a drive of 2. The resting drive of 0.02 takes the linear path.
        return input + (drive > 0.03f ? fastTanh (drive * resonance) * inverseDrive : resonance);
    }

    float lowPass (float input, Poles& poles) const noexcept
    {
        const auto a = low.a, b = 1.0f - a;
        // The part of the feedback that comes from the stored states alone, so it must be read
        // before the poles move on. The part due to the present sample is covered by the loop
        // gain.
        const auto fedBack = poles.forward.state * (b * b) - poles.feedback.state * b;
        const auto output = poles.forward.lowPass (addResonance (poles.input.lowPass (input, a), fedBack, low), a);
        // Run for its state only, which the next sample's feedback reads.
        poles.feedback.lowPass (output, a);
        return output;
    }

    float highPass (float input, Poles& poles) const noexcept
    {
        const auto a = high.a, b = 1.0f - a;
        // The same split as in `lowPass`, with the pole types swapped: here the forward pole is
        // the high-pass and the feedback pole smooths its output.
        const auto fedBack = poles.feedback.state * b - poles.forward.state * b * a;
        const auto output = poles.forward.highPass (addResonance (poles.input.highPass (input, a), fedBack, high), a);
        poles.feedback.lowPass (output, a);
        return output;
    }

    double sampleRate;
    Tuning low, high;
    float feedback = 0.0f, drive = 1.0f, inverseDrive = 1.0f;
    std::array<Channel, 2> channels;
};

/** Comb: a feed-forward and a feedback comb of half a period, with a notch that deepens their first dip. */
class CombFilter final : public SweepFilter
{
public:
    explicit CombFilter (double rate) : sampleRate (rate), dcCoefficient (OnePole<>::coefficientForCutoff (150.0, rate))
    {
        // Room for half a period at the lowest comb frequency. At 48 kHz the knob's 50 Hz needs
        // 480 samples, and 12 + 533 = 545 are asked for.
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
            // Half a period, which puts the first dip at the comb frequency: 800 Hz at 48 kHz
            // gives 30 samples. The limits keep the interpolated read inside the line.
            delay = static_cast<float> (limit (sampleRate / (2.0 * frequencyHz), 2.0, channels[0].inputs.size() - 2.0));
            notch.g = static_cast<float> (prewarp (std::min<double> (frequencyHz, 0.45 * sampleRate), sampleRate));
        }

        notch = { notch.g, 1.0f / controls.combQ };
        feedback = controls.combFeedback;
        driven = controls.drive > driveThreshold;
        // The 0.02 keeps the divisor in `processChannel` above 0.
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
        // Takes the slow part out of the echo, so that an offset does not build up in the feedback
        // loop.
        echo -= channel.dc.process (echo, dcCoefficient);

        // Unity gain for quiet echoes and a ceiling near 1 / `driveGain`: about 0.17 at full
        // drive, where the gain is 6.02.
        if (driven)
            echo = fastTanh (echo * driveGain) / driveGain;

        // At the comb frequency the delayed input arrives inverted, leaving 0.1 / 1.9, about 5%,
        // for the notch to remove. The feedback is at most 0.85, so the echoes die away.
        const auto combed = feedback * echo + (input + 0.9f * channel.inputs.readLinear (delay)) / 1.9f;
        channel.inputs.push (input);
        // Stores the signal from before the notch, so the notch shapes the output but stays out of
        // the feedback loop.
        channel.outputs.push (combed);
        // Input minus `k` times the band is the notch of a state-variable filter, and `k` is 1 /
        // Q, so a higher Q narrows the cut.
        return combed - notch.k * channel.notch.process (combed, notch).band;
    }

    double sampleRate;
    float dcCoefficient;
    float frequencyHz = 0.0f, delay = 2.0f, feedback = 0.0f, driveGain = 1.0f;
    bool driven = false;
    SvfCoefficients notch;
    std::array<Channel, 2> channels;
};
} // namespace

// Allocates and prepares the filter for this sample rate, and hands ownership to the caller. A new
// sample rate needs a new filter.
std::unique_ptr<SweepFilter> SweepFilter::create (SweepMode mode, double sampleRate)
{
    switch (mode)
    {
        case SweepMode::clean: return std::make_unique<CleanFilter> (sampleRate);
        case SweepMode::dj: return std::make_unique<DjFilter> (sampleRate);
        case SweepMode::ladder: return std::make_unique<LadderFilter> (sampleRate);
        case SweepMode::ms20: return std::make_unique<Ms20Filter> (sampleRate);
        case SweepMode::comb: return std::make_unique<CombFilter> (sampleRate);
        // These two leave the switch for the shared filter below, as would a value outside the
        // enum, so the result is never null.
        case SweepMode::svf:
        case SweepMode::sem: break;
    }

    return std::make_unique<TwoPoleFilter> (sampleRate);
}
} // namespace quenza
