/*
 * Turns the louder of the two channels into a per-frame drive and a per-frame gain. An envelope
 * with separate attack and release feeds a smoother, whose amplitude sets both: the held level
 * scales the drive, and a power law gives the gain, which is smoothed again. The state outlives
 * setCharacter(), so a change of mode glides from the gain in force.
 */
#include "engine/fx/HeatDynamics.h"

namespace quenza
{
namespace
{
constexpr float quietDb = -30.0f, levelRangeDb = 24.0f;
constexpr float levelStep = 0.004f;
constexpr float unityGainAmplitude = 0.50118723f; // compression turns down what is above -6 dB and lifts the rest

float amplitudeOf (float level) noexcept
{
    return juce::Decibels::decibelsToGain (quietDb + levelRangeDb * level);
}
} // namespace

HeatDynamics::HeldLevel HeatDynamics::HeldLevel::movedTo (float amplitude) const noexcept
{
    // -18 dB gives (-18 + 30) / 24 = 0.5.
    const auto measured = limit01 ((juce::Decibels::gainToDecibels (amplitude) - quietDb) / levelRangeDb);
    constexpr auto reach = 0.995f * levelStep; // a little short, so that rounding never hides a step

    HeldLevel moved;
    moved.level = std::abs (measured - level) > levelStep ? measured : level;
    // Near either end the bound opens fully, since amplitudes beyond it clamp to 0 or 1 and stay
    // within one step.
    moved.stillFrom = moved.level <= levelStep ? 0.0f : amplitudeOf (moved.level - reach);
    moved.stillUpTo =
        1.0f - moved.level <= levelStep ? std::numeric_limits<float>::max() : amplitudeOf (moved.level + reach);
    return moved;
}

void HeatDynamics::setCharacter (const HeatCharacter::Dynamics& character, double sampleRate) noexcept
{
    attackPole = static_cast<float> (timeConstantPole (character.attackMs * 0.001, sampleRate));
    releasePole = static_cast<float> (timeConstantPole (character.releaseMs * 0.001, sampleRate));
    amplitudeCoefficient = OnePole<>::coefficientForCutoff (40.0, sampleRate);
    gainCoefficient = OnePole<>::coefficientForCutoff (16.0, sampleRate);
    depth = character.depth;
    threshold = juce::Decibels::decibelsToGain (character.thresholdDb);
    // A ratio of 1.8 gives 0.44; a ratio of 1 gives 0, which turns compression off.
    compression = 1.0f - 1.0f / character.ratio;
}

HeatDynamics::Response HeatDynamics::process (const float* left, const float* right,
                                              std::span<const float> drive) noexcept
{
    Response response;
    // These are copies, so they must be written back after the loop.
    auto [envelope, amplitude, gain, held] = state;

    for (std::size_t i = 0; i < drive.size(); ++i)
    {
        const auto peak = std::max (std::abs (left[i]), std::abs (right[i]));

        // Rising, the attack pole leaves the higher envelope; falling, the release pole does.
        envelope = std::max (attackPole * (envelope - peak), releasePole * (envelope - peak)) + peak;
        amplitude.process (envelope, amplitudeCoefficient);
        // With a depth of 0.4, the drive runs from 60% at level 0 to all of it at level 1.
        response.drive[i] = (1.0f - (1.0f - held.follow (amplitude.value)) * depth) * drive[i];

        // The threshold caps the lift: at ratio 1.8 and full drive, 0 dB is turned down by 2.7 dB,
        // while -24 dB and all below it rise by 8 dB.
        const auto target =
            compression > 0.0f && drive[i] > heatIdleDrive
                ? std::pow (unityGainAmplitude / std::max (amplitude.value, threshold), compression * drive[i])
                : 1.0f;
        response.gain[i] = gain.process (target, gainCoefficient);
    }

    state = { envelope, amplitude, gain, held };
    return response;
}
} // namespace quenza
