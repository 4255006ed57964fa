#pragma once

#include "engine/DspMath.h"
#include "engine/fx/SweepFilter.h"

#include <juce_dsp/juce_dsp.h>

namespace quenza::sweep
{
/** Ladder: a four-pole low-pass into a four-pole high-pass, with the level that their drive adds taken off again. */
class LadderFilter final : public Filter
{
public:
    /** The ladders keep their tuning, so that the next sound does not have to glide there again. */
    void prepare (double sampleRate) override
    {
        lowPass.prepare ({ sampleRate, 1, 2 });
        highPass.prepare ({ sampleRate, 1, 2 });
        maxCutoffHz = static_cast<float> (std::min (20000.0, highestCutoffHz (sampleRate)));
        tunedFor.reset();
    }

    void reset() noexcept override
    {
        lowPass.reset();
        highPass.reset();
        primed = false;
    }

    void restart (const SweepSettings& settings, const SweepControls& targets) noexcept override
    {
        // A ladder ignores a cut-off that is all but equal to its last one, which would let the past show.
        lowPass.setCutoffFrequencyHz (1.0f);
        highPass.setCutoffFrequencyHz (1.0f);
        tune (settings, targets);
        reset();
    }

    void beginSpan (const SweepSettings& settings, const SweepControls& targets, int numFrames) noexcept override
    {
        const auto previous = compensation;

        if (settings != tunedFor)
            tune (settings, targets);

        gain = std::exchange (primed, true) ? previous : compensation;
        gainStep = (compensation - gain) / static_cast<float> (numFrames);
    }

    Frame process (Frame input) noexcept override
    {
        const auto filtered = highPass.processFrame (lowPass.processFrame (input));
        const Frame output { filtered[0] * gain, filtered[1] * gain };
        gain += gainStep;
        return output;
    }

private:
    struct Ladder : juce::dsp::LadderFilter<float>
    {
        explicit Ladder (Mode response) { setMode (response); }

        void tune (float cutoffHz, float newResonance, float newDrive) noexcept
        {
            setCutoffFrequencyHz (cutoffHz);
            setResonance (newResonance);
            setDrive (newDrive);
        }

        Frame processFrame (Frame input) noexcept
        {
            updateSmoothers();
            return { processSample (input[0], 0), processSample (input[1], 1) };
        }
    };

    // The ladders glide by themselves, so they are given the targets.
    void tune (const SweepSettings& settings, const SweepControls& targets) noexcept
    {
        const auto resonance = 0.94f * limit01 (settings.reso);
        const auto drive = 1.0f + 5.0f * targets.drive;
        lowPass.tune (limit (targets.lowPassHz, 20.0f, maxCutoffHz), resonance, drive);
        highPass.tune (limit (targets.highPassHz, 20.0f, maxCutoffHz), resonance, drive);

        const auto gainOfEach = (0.6103 * std::pow (drive, -2.642) + 0.3903) * drive;
        compensation = static_cast<float> (1.0 / (gainOfEach * gainOfEach));
        tunedFor = settings;
    }

    Ladder lowPass { Ladder::Mode::LPF24 }, highPass { Ladder::Mode::HPF24 };
    std::optional<SweepSettings> tunedFor;
    float maxCutoffHz = 20000.0f;
    float compensation = 1.0f, gain = 1.0f, gainStep = 0.0f;
    bool primed = false;
};
} // namespace quenza::sweep
