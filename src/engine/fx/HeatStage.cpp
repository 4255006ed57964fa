/*
 * Runs the whole saturation effect in place on a stereo span. process() sets the ramp targets,
 * switches character if the mode has changed, and cuts the span into chunks. For each chunk,
 * dynamics turns the ramped drive into an effective drive and a gain, the shaper makes the wet
 * signal, and a loop per frame removes the offset, applies tone and gain, and mixes with the dry
 * input. prepare() must come first, as it sets the coefficients and ramps.
 */
#include "engine/fx/HeatStage.h"

#include "engine/BiquadDesigns.h"

namespace quenza
{
namespace
{
constexpr double fastDcSeconds = 0.04; // a new curve's offset is gone before it can thump
constexpr std::size_t toneDesignInterval = 32;
static_assert (toneDesignInterval <= chunkFrames);

BiquadCoefficients design (const HeatCharacter::Tone& tone, float amount, double sampleRate) noexcept
{
    // Keeps the design below half the sample rate: at 22050 Hz, a 14 kHz shelf moves to 9922 Hz.
    const auto frequencyHz = limit (tone.frequencyHz, 10.0, 0.45 * sampleRate);
    const auto gainDb = tone.fullGainDb * amount;

    if (tone.filter == HeatCharacter::Filter::none || std::abs (gainDb) < 1.0e-4)
        return {};

    return tone.filter == HeatCharacter::Filter::peak
               ? biquad::peak (frequencyHz, gainDb, tone.q, sampleRate)
               : biquad::shelf (biquad::Shelf::high, frequencyHz, gainDb, sampleRate);
}
} // namespace

void HeatStage::prepare (double newSampleRate, int)
{
    sampleRate = validSampleRate (newSampleRate);
    slowDcCoefficient = OnePole<>::coefficientForCutoff (5.0, sampleRate);
    fastDcCoefficient = OnePole<>::coefficientForCutoff (120.0, sampleRate);
    driveRamp.prepare (sampleRate);
    mixRamp.prepare (sampleRate);
    shaper.prepare (sampleRate);
    // Comes last: it places the ramps just prepared, and by clearing the character makes the next
    // span recompute the dynamics for the new rate.
    reset();
}

void HeatStage::reset() noexcept
{
    character = nullptr; // the next span sets one, which clears the rest
    channels = {};
    dynamics.reset();
    driveRamp.jumpTo (0.0);
    mixRamp.jumpTo (1.0);
}

void HeatStage::process (juce::AudioBuffer<float>& span, const Settings& settings) noexcept
{
    const auto numFrames = static_cast<std::size_t> (span.getNumSamples());

    if (numFrames == 0)
        return;

    driveRamp.setTarget (limit01 (settings.drive));
    mixRamp.setTarget (limit01 (settings.mix));

    if (const auto& wanted = HeatCharacter::of (settings.mode); &wanted != character)
        setCharacter (wanted);

    for (std::size_t start = 0; start < numFrames;)
    {
        // Chunks end on a grid of 32 frames whatever the span length, so tone changes do not
        // depend on the block size. Two spans of 50 are cut into 32 and 18, then 14, 32 and 4.
        const auto count = std::min (numFrames - start, toneDesignInterval - framesSinceToneDesign);
        processChunk (channelsOf (span, start), count);
        framesSinceToneDesign = (framesSinceToneDesign + count) % toneDesignInterval;
        start += count;
    }
}

void HeatStage::setCharacter (const HeatCharacter& newCharacter) noexcept
{
    character = &newCharacter;
    dynamics.setCharacter (character->dynamics, sampleRate);
    shaper.setCharacter (*character);

    // belowGain survives because the dynamics' gain does too; clearing it in mid-gain would make
    // the output jump.
    for (auto& channel : channels)
        channel = { .belowGain = channel.belowGain };

    // 1920 frames at 48 kHz.
    fastDcFramesLeft = static_cast<std::size_t> (sampleRate * fastDcSeconds);
    // Real amounts are never negative, so -1 forces a design even at zero drive.
    toneAmount = -1.0f;
    framesSinceToneDesign = 0;
}

void HeatStage::designTone (float drive) noexcept
{
    // The root brings tone in early: a drive of 0.25 already gives half the full gain in decibels.
    const auto amount = drive > heatIdleDrive ? std::sqrt (drive) : 0.0f;

    if (std::abs (amount - toneAmount) <= 1.0e-5f)
        return;

    toneAmount = amount;
    tone = { design (character->tone[0], amount, sampleRate), design (character->tone[1], amount, sampleRate) };
}

void HeatStage::processChunk (Channels samples, std::size_t numFrames) noexcept
{
    const auto drive = driveRamp.next (numFrames);
    const auto mix = mixRamp.next (numFrames);

    if (framesSinceToneDesign == 0)
        designTone (drive[0]);

    // Both must read the samples before the loop below overwrites them.
    const auto response = dynamics.process (samples[0], samples[1], std::span (drive).first (numFrames));
    const auto shaped = shaper.process ({ samples[0], samples[1] }, std::span (response.drive).first (numFrames));

    for (std::size_t i = 0; i < numFrames; ++i)
    {
        for (std::size_t side = 0; side < 2; ++side)
        {
            auto& channel = channels[side];
            const auto dry = samples[side][i];
            auto wet = shaped[side][i];

            if (drive[i] > heatIdleDrive)
            {
                // Only what the curve added loses its offset, so the dry lows stay as they are.
                wet -= channel.offset.process (wet - dry, i < fastDcFramesLeft ? fastDcCoefficient : slowDcCoefficient);
                wet = static_cast<float> (channel.tone[1].process (channel.tone[0].process (wet, tone[0]), tone[1]));
            }
            else
            {
                // Drops the old offset, so that it is not subtracted when drive returns.
                channel.offset.reset();
            }

            if (! juce::exactlyEqual (response.gain[i], 1.0f))
            {
                // What lies below about 5 Hz passes at unity gain, so a moving gain does not turn
                // a leftover offset into a thump.
                const auto below = channel.belowGain.process (wet, slowDcCoefficient);
                wet = (wet - below) * response.gain[i] + below;
            }

            samples[side][i] = dry + (wet - dry) * mix[i];
        }
    }

    // Clamped, because the unsigned count would wrap below zero.
    fastDcFramesLeft -= std::min (fastDcFramesLeft, numFrames);
}
} // namespace quenza
