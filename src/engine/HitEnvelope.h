#pragma once

#include "engine/DspMath.h"

#include <cstdint>
#include <span>

namespace quenza
{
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
    void fill (std::span<float> gains, std::int64_t firstFrame, double sampleRate) const noexcept
    {
        const auto frameMs = 1000.0 / sampleRate;
        const auto startMs = static_cast<double> (firstFrame) * frameMs;
        const auto numFrames = static_cast<int> (gains.size());
        const auto first = gainAt (startMs);

        // After the attack the curve never rises, so equal ends mean a level stretch.
        if (startMs >= attackMs && first == gainAt (startMs + numFrames * frameMs))
            return std::fill (gains.begin(), gains.end(), first);

        for (int i = 0; auto& gain : gains)
            gain = gainAt ((static_cast<double> (firstFrame) + i++) * frameMs);
    }

    bool operator== (const HitEnvelope&) const = default;

    float attackMs = 0.0f;
    float decayMs = 150.0f;
    float sustain = 0.0f;
    float lengthMs = 3000.0f;
    float releaseMs = 30.0f;
};
} // namespace quenza
