#pragma once

#include "editions/dralo/SnareHit.h"
#include "engine/Decay.h"

namespace quenza
{
/** Up to four evenly spaced taps on the wires, each louder than the last, ahead of the main stroke. */
class Flam
{
public:
    void trigger (const SnareHit& hit) noexcept
    {
        constexpr auto tapDecayMs = 30.0;
        const auto spreadFrames = limit (hit.settings.flamSpread, 5.0f, 40.0f) * 0.001 * hit.sampleRate;

        numTaps = limit (hit.settings.flamTaps, 0, 4);
        tapsPlayed = 0;
        spacing = std::max (1L, std::lround (spreadFrames / std::max (numTaps, 1)));
        countdown = numTaps > 0 ? 1 : 0;
        decay = Decay::over (tapDecayMs, hit.sampleRate, 0.0f);
    }

    /** True while the main stroke is still to come. */
    bool isPending() const noexcept { return countdown > 0; }
    float getLevel() const noexcept { return decay.level; }

    /** Moves on by one frame. True when that is the frame of the main stroke. */
    bool advance() noexcept
    {
        decay.next();

        if (! isPending() || --countdown > 0)
            return false;

        if (tapsPlayed == numTaps)
            return true;

        decay.raiseTo (0.35f + 0.35f * static_cast<float> (tapsPlayed++) / static_cast<float> (numTaps));
        countdown = spacing;
        return false;
    }

private:
    Decay decay;
    int numTaps = 0, tapsPlayed = 0;
    long spacing = 1, countdown = 0; // in frames
};
} // namespace quenza
