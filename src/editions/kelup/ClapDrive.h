#pragma once

#include "engine/Chunk.h"
#include "engine/FastMath.h"

#include <span>

namespace quenza
{
/** A blend from the clean sound to a saturated one, which also gets harder as the amount rises. */
class ClapDrive
{
public:
    void setAmount (float newAmount) noexcept
    {
        amount = limit01 (newAmount);
        const auto exactSlope = 9.0 * amount + 1.0;
        slope = static_cast<float> (exactSlope);
        normaliser = static_cast<float> (1.0 / std::tanh (exactSlope));
    }

    void process (StereoChunk& sound) const noexcept
    {
        if (amount <= 0.0f)
            return;

        for (std::size_t side = 0; side < sound.numSides; ++side)
            for (auto& sample : std::span (sound[side]).first (sound.numFrames))
                sample += amount * (fastTanh (slope * sample) * normaliser - sample);
    }

private:
    float amount = 0.0f, slope = 1.0f, normaliser = 1.0f;
};
} // namespace quenza
