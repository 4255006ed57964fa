#pragma once

#include "engine/DspMath.h"

#include <cstddef>

namespace quenza
{
/** An exponentially falling level. */
struct Decay
{
    /** The per-frame factor that falls by 60 dB in the given time, or in one frame if that is longer. */
    static float coefficientFor (double milliseconds, double sampleRate) noexcept
    {
        return static_cast<float> (decay60Coefficient (std::max (milliseconds * 0.001 * sampleRate, 1.0)));
    }

    static Decay over (double milliseconds, double sampleRate, float startLevel = 1.0f) noexcept
    {
        return { startLevel, coefficientFor (milliseconds, sampleRate) };
    }

    float next() noexcept { return level *= coefficient; }
    void raiseTo (float newLevel) noexcept { level = std::max (level, newLevel); }

    /** How many more steps it takes to fall below the floor, or `most` if that is fewer. */
    std::size_t framesAbove (float floor, std::size_t most) const noexcept
    {
        std::size_t frames = 0;

        for (auto ahead = *this; frames < most && ahead.level >= floor; ahead.next())
            ++frames;

        return frames;
    }

    float level = 0.0f, coefficient = 0.0f;
};
} // namespace quenza
