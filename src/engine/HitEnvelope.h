#pragma once

#include "engine/DspMath.h"

#include <cstdint>
#include <span>

namespace quenza
{
/** The time of a frame after the trigger, in ms, worked out the way the voice that plays the envelope has it. */
struct EnvelopeClock
{
    /** As frames times 1000 over the rate. */
    static EnvelopeClock dividing (double sampleRate) noexcept { return { .sampleRate = sampleRate }; }

    /** As frames times 1000 times the inverse rate that the voice keeps as a float. */
    static EnvelopeClock byInverseRate (float inverseRate) noexcept { return { .inverseRate = inverseRate }; }

    double msAt (std::int64_t frame) const noexcept
    {
        const auto ms = static_cast<double> (frame) * 1000.0;
        return inverseRate > 0.0f ? ms * static_cast<double> (inverseRate) : ms / sampleRate;
    }

    double sampleRate = 48000.0;
    float inverseRate = 0.0f;
};

/** The amplitude envelope of one layer of a hit. The envelope views draw exactly this curve. */
struct HitEnvelope
{
    static constexpr double noCapMs = 1.0e12;

    /** The gain `timeMs` after the trigger. The release is moved forward so that it ends by `capMs`. */
    constexpr float gainAt (double timeMs, double capMs = noCapMs) const noexcept
    {
        const auto attack = std::max<double> (attackMs, 0.0);
        const auto decay = std::max<double> (decayMs, 0.001);
        const auto release = std::max<double> (releaseMs, 0.001);
        const auto level = limit01<double> (sustain);

        const auto remaining = std::max (1.0 - (timeMs - attack) / decay, 0.0);
        const auto shape =
            timeMs < attack ? timeMs / attack : (1.0 - level) * remaining * remaining * remaining + level;
        const auto ending = limit01 ((std::min (capMs, lengthMs + release) - timeMs) / release);
        return static_cast<float> (ending * shape);
    }

    /** The gains of consecutive frames, of which the first lies `firstFrame` frames after the trigger. */
    void fill (std::span<float> gains, std::int64_t firstFrame, const EnvelopeClock& clock) const noexcept
    {
        const auto numFrames = std::ssize (gains);
        const auto startMs = clock.msAt (firstFrame);
        const auto first = gainAt (startMs);

        // After the attack the curve never rises, so equal ends mean a level stretch.
        if (startMs >= attackMs && first == gainAt (clock.msAt (firstFrame + numFrames)))
            return std::fill (gains.begin(), gains.end(), first);

        for (std::int64_t i = 0; auto& gain : gains)
            gain = gainAt (clock.msAt (firstFrame + i++));
    }

    bool operator== (const HitEnvelope&) const = default;

    float attackMs = 0.0f;
    float decayMs = 150.0f;
    float sustain = 0.0f;
    float lengthMs = 3000.0f;
    float releaseMs = 30.0f;
};
} // namespace quenza
