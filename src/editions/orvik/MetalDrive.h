#pragma once

#include "engine/Chunk.h"
#include "engine/FastMath.h"

namespace quenza
{
/** The drive curve over one chunk, which both layers pass through. At every amount it maps 0.5 to 0.5. */
class MetalDrive
{
public:
    MetalDrive (const Chunk& amounts, std::size_t numFrames) noexcept
    {
        for (std::size_t i = 0; i < numFrames; ++i)
        {
            inputGain[i] = amounts[i] * 8.0f + 0.05f;
            outputGain[i] = 0.5f / fastTanh (0.5f * inputGain[i]);
        }
    }

    float shape (float input, std::size_t frame) const noexcept
    {
        return fastTanh (inputGain[frame] * input) * outputGain[frame];
    }

    /** In stereo the mid is shaped as a whole, so that the mono sum does not depend on how the sides distort. */
    void process (StereoChunk& sound) const noexcept
    {
        if (! sound.isStereo())
        {
            for (std::size_t i = 0; i < sound.numFrames; ++i)
                sound[0][i] = shape (sound[0][i], i);

            return;
        }

        for (std::size_t i = 0; i < sound.numFrames; ++i)
        {
            const auto mid = shape (0.5f * (sound[0][i] + sound[1][i]), i);
            const auto side = 0.5f * (shape (sound[0][i], i) - shape (sound[1][i], i));
            sound[0][i] = mid + side;
            sound[1][i] = mid - side;
        }
    }

private:
    Chunk inputGain, outputGain;
};
} // namespace quenza
