#pragma once

#include <algorithm>
#include <cstdint>

namespace quenza
{
/** What the effects know of the current hit. */
struct HitCue
{
    void begin (float newPitchHz) noexcept { *this = { newPitchHz, 0, std::min (hitCount + 1, 2), true }; }

    void advance (int numFrames) noexcept
    {
        samplesSinceHit += numFrames;
        newHit = false;
    }

    float pitchHz = 0.0f; // 0 is unknown
    std::int64_t samplesSinceHit = 0;
    int hitCount = 0;    // stops at 2
    bool newHit = false; // for the first span of a hit
};
} // namespace quenza
