/*
 * Splits both channels into lows and highs, weights the two bands and applies a drifting level. A
 * new hit draws fresh targets in `startHit`, and `process` glides towards them, keeping its
 * progress in `shaping` between spans. While the amount is 0 or all the gains are 1, the span is
 * left untouched.
 */
#include "engine/fx/VaryTone.h"

#include "engine/Chunk.h"

namespace quenza
{
namespace
{
constexpr int randomSeed = 0x70e5eed5;
constexpr double maxTiltDb = 3.0, maxDriftDbPerSecond = 18.0;
constexpr float lowestLevel = 0.35481339f, highestLevel = 1.4125376f; // -9 and +3 dB

float gainOf (double decibels) noexcept
{
    return static_cast<float> (juce::Decibels::decibelsToGain (decibels));
}
} // namespace

// Looks at the gliding values as well as the targets, so a tilt that is still fading out is not
// cut short.
bool VaryTone::Shaping::isNeutral() const noexcept
{
    return std::ranges::all_of (
        std::array { lowGain.value, highGain.value, lowTarget, highTarget, levelStep, smoothedLevel.value },
        [] (float gain) { return gain == 1.0f; });
}

void VaryTone::prepare (double newSampleRate) noexcept
{
    sampleRate = validSampleRate (newSampleRate);
    splitCoefficient = TptOnePole<>::coefficientForCutoff (1200.0, sampleRate);
    glideCoefficient = OnePole<>::coefficientForTime (0.002, sampleRate);
    reset();
}

void VaryTone::reset() noexcept
{
    random.setSeed (randomSeed);
    shaping = {};
}

void VaryTone::startHit (float amount, bool isFirstHit) noexcept
{
    // Gives -range to +range, scaled by the amount: a random 0.75 with a range of 3 dB and a full
    // amount makes 1.5 dB, so the lows fall and the highs rise by 0.75 dB. A first hit uses up no
    // random numbers.
    const auto draw = [&] (double range)
    { return isFirstHit ? 0.0 : (2.0 * random.nextFloat() - 1.0) * range * amount; };
    const auto tiltDb = draw (maxTiltDb);
    const auto driftDbPerSecond = draw (maxDriftDbPerSecond);

    shaping.lowTarget = gainOf (-tiltDb / 2.0);
    shaping.highTarget = gainOf (tiltDb / 2.0);
    // The level jumps back here, but `smoothedLevel` glides after it, which avoids a click.
    shaping.level = 1.0f;
    // Decibels per frame become a factor per frame: 18 dB per second at 48 kHz is 0.000375 dB.
    shaping.levelStep = gainOf (driftDbPerSecond / sampleRate);
}

void VaryTone::process (juce::AudioBuffer<float>& span, float amount, const HitCue& cue) noexcept
{
    if (amount > 0.0f && cue.newHit)
        startHit (amount, cue.hitCount < 2);

    if (amount <= 0.0f || shaping.isNeutral())
    {
        // The next hit then starts from unity gains and empty splits.
        shaping = {};
        return;
    }

    const auto channels = channelsOf (span);
    auto now = shaping; // a copy cannot alias the span

    for (int i = 0; i < span.getNumSamples(); ++i)
    {
        const auto lowGain = now.lowGain.process (now.lowTarget, glideCoefficient);
        const auto highGain = now.highGain.process (now.highTarget, glideCoefficient);
        now.level = limit (now.level * now.levelStep, lowestLevel, highestLevel);
        const auto level = now.smoothedLevel.process (now.level, glideCoefficient);

        for (std::size_t side = 0; side < 2; ++side)
        {
            auto& sample = channels[side][i];
            const auto low = now.splits[side].lowPass (sample, splitCoefficient);
            // The two bands add up to the input, so equal gains colour nothing.
            sample = ((sample - low) * highGain + low * lowGain) * level;
        }
    }

    shaping = now;
}
} // namespace quenza
