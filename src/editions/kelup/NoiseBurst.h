#pragma once

#include "engine/Chunk.h"
#include "engine/Xorshift.h"

namespace quenza
{
/** White noise that waits for its moment and then dies away: one tap of a clap, or its tail. */
struct NoiseBurst
{
    /** Below this a burst is over. */
    static constexpr float fadedLevel = 1.0e-7f;

    /** Returns how many of the frames passed before the burst was over. */
    std::size_t addTo (std::array<Chunk, 2>& sides, std::size_t numFrames, float decayCoefficient) noexcept
    {
        if (isOver)
            return 0;

        auto frame = std::min (delayFrames, numFrames);
        delayFrames -= frame;

        for (; frame < numFrames && ! isOver; ++frame)
        {
            const auto sample = noise.nextSigned() * level * fade;
            sides[0][frame] += sample * pan[0];
            sides[1][frame] += sample * pan[1];

            fade = std::min (fade + fadeStep, 1.0f);
            level *= decayCoefficient;
            isOver = level < fadedLevel;
        }

        return frame;
    }

    std::size_t delayFrames = 0;
    float level = 0.0f;
    std::array<float, 2> pan { 1.0f, 1.0f };
    float fade = 1.0f, fadeStep = 0.0f;
    Xorshift noise;
    bool isOver = false;
};
} // namespace quenza
