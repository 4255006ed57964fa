#pragma once

#include "engine/Chunk.h"
#include "engine/Decay.h"

namespace quenza
{
/** Half a millisecond of attack, then an exponential decay mixed with a slower hold tail. It ends the hit. */
class MetalEnvelope
{
public:
    void prepare (double newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        active = false;
    }

    void setDecay (float decayMs) noexcept
    {
        decay.coefficient = Decay::coefficientFor (limit (decayMs, 15.0f, 800.0f), sampleRate);
    }

    /** Fixes the hold tail for the whole hit. */
    void start (float holdLevel, float holdMs) noexcept
    {
        attackRemaining = std::max (static_cast<int> (std::lround (sampleRate * 0.0005)), 1);
        attackStep = 1.0f / static_cast<float> (attackRemaining);
        decay.level = 0.0f;
        hold = Decay::over (limit (holdMs, 300.0f, 6000.0f), sampleRate, 0.0f);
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
    double sampleRate = 48000.0;
    Decay decay, hold;
    float holdMix = 0.0f, attackStep = 1.0f;
    int attackRemaining = 0;
    bool active = false;
};
} // namespace quenza
