#pragma once

#include "engine/DspMath.h"

#include <cstddef>

namespace quenza
{
/** An exponentially falling level. */
struct Decay
{
    /** A part of the snare that is below this level no longer keeps the hit going. */
    static constexpr float fadedLevel = 1.0e-5f;

    /** Falls by 60 dB in the given time. */
    static Decay over (double milliseconds, double sampleRate, float startLevel = 1.0f) noexcept
    {
        return { startLevel, static_cast<float> (decay60Coefficient (milliseconds * 0.001 * sampleRate)) };
    }

    float next() noexcept { return level *= coefficient; }
    void raiseTo (float newLevel) noexcept { level = std::max (level, newLevel); }
    bool hasFaded() const noexcept { return level < fadedLevel; }

    /** How many more steps it takes to fade, or `most` if that is fewer. */
    std::size_t framesLeft (std::size_t most) const noexcept
    {
        std::size_t frames = 0;

        for (auto ahead = *this; frames < most && ! ahead.hasFaded(); ahead.next())
            ++frames;

        return frames;
    }

    float level = 0.0f, coefficient = 0.0f;
};
} // namespace quenza
