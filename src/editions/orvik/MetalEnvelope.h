#pragma once

#include "engine/Chunk.h"
#include "engine/DspMath.h"

namespace quenza
{
/** Half a millisecond of attack, then an exponential decay mixed with a slower hold tail. It decides when a hit ends.
 */
class MetalEnvelope
{
public:
    void prepare (double newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        active = false;
    }

    void setDecay (float decayMs) noexcept { decay.coefficient = coefficientFor (limit (decayMs, 15.0f, 800.0f)); }

    /** Fixes the hold tail for the whole hit. */
    void start (float holdLevel, float holdMs) noexcept
    {
        attackRemaining = std::max (static_cast<int> (std::lround (sampleRate * 0.0005)), 1);
        attackStep = 1.0f / static_cast<float> (attackRemaining);
        decay.level = 0.0f;
        hold = { .coefficient = coefficientFor (limit (holdMs, 300.0f, 6000.0f)) };
        holdMix = 0.5f * juce::square (limit01 (holdLevel));
        active = true;
    }

    bool isActive() const noexcept { return active; }

    /** Returns how many frames it wrote: fewer than asked for when the hit ends. */
    std::size_t render (Chunk& output, std::size_t numFrames) noexcept
    {
        constexpr auto endLevel = 1.0e-4f;
        std::size_t i = 0;

        for (; i < numFrames && attackRemaining > 0; ++i, --attackRemaining)
            output[i] = hold.level = decay.level = std::min (decay.level + attackStep, 1.0f);

        for (; i < numFrames && active; ++i)
        {
            const auto fast = decay.next();
            const auto level = fast + (hold.next() - fast) * holdMix;
            output[i] = level;
            active = level >= endLevel;
        }

        return i;
    }

private:
    struct Exponential
    {
        float next() noexcept { return level *= coefficient; }

        float level = 0.0f, coefficient = 0.0f;
    };

    float coefficientFor (float timeMs) const noexcept
    {
        return static_cast<float> (decay60Coefficient (std::max (1.0, timeMs * 0.001 * sampleRate)));
    }

    double sampleRate = 48000.0;
    Exponential decay, hold;
    float holdMix = 0.0f, attackStep = 1.0f;
    int attackRemaining = 0;
    bool active = false;
};
} // namespace quenza
