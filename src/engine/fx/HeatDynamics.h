#pragma once

#include "engine/Chunk.h"
#include "engine/OnePole.h"
#include "engine/fx/HeatCharacter.h"

#include <span>

namespace quenza
{
/** Follows the level of Heat's input: quiet passages are driven less, and some modes compress. */
class HeatDynamics
{
public:
    struct Response
    {
        Chunk drive, gain;
    };

    void reset() noexcept { state = {}; }

    /** Keeps following where it was. */
    void setCharacter (const HeatCharacter::Dynamics& character, double sampleRate) noexcept;

    Response process (const float* left, const float* right, std::span<const float> drive) noexcept;

private:
    /** The level between -30 and -6 dB as 0..1. It moves in steps, so the curve stays the same for long runs. */
    class HeldLevel
    {
    public:
        float follow (float amplitude) noexcept
        {
            if (amplitude < stillFrom || amplitude > stillUpTo)
                *this = movedTo (amplitude);

            return level;
        }

    private:
        HeldLevel movedTo (float amplitude) const noexcept;

        float level = 0.0f;
        float stillFrom = 0.0f, stillUpTo = 0.0f; // amplitudes that cannot move the level, and so need no logarithm
    };

    struct State
    {
        float envelope = 0.0f;
        OnePole<> amplitude, gain { 1.0f };
        HeldLevel held;
    };

    State state;
    float attackPole = 0.0f, releasePole = 0.0f, amplitudeCoefficient = 0.0f, gainCoefficient = 0.0f;
    float depth = 0.0f, threshold = 0.0f, compression = 0.0f;
};
} // namespace quenza
