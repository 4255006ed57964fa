/*
 * Keeps the latest samples in a circular store, filled singly or in blocks and read back at whole
 * or interpolated delays. Pushes and reads share one write index, which marks the slot to be
 * overwritten next, and wrap it with a bit mask. prepare() has to come before any push or read,
 * and callers keep delays and block lengths within size().
 */
#pragma once

#include "engine/DspMath.h"

#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace quenza
{
/** A delay line whose length is a power of two. A delay of 1 is the sample pushed last. */
class RingBuffer
{
public:
    /** Allocates. */
    void prepare (int minimumLength)
    {
        // Rounding up makes the mask all ones in binary: a minimum of 2408 gives 4096 slots and a
        // mask of 4095.
        samples.assign (std::bit_ceil (static_cast<unsigned> (minimumLength)), 0.0f);
        mask = static_cast<unsigned> (samples.size()) - 1;
        writeIndex = 0;
    }

    void reset() noexcept
    {
        std::fill (samples.begin(), samples.end(), 0.0f);
        writeIndex = 0;
    }

    int size() const noexcept { return static_cast<int> (samples.size()); }

    void push (float sample) noexcept
    {
        samples[writeIndex] = sample;
        writeIndex = (writeIndex + 1) & mask;
    }

    // The subtraction may wrap below zero and the mask still finds the slot: with 8 slots and a
    // write index of 0, a delay of 1 reads slot 7.
    float read (int delay) const noexcept { return samples[(writeIndex - static_cast<unsigned> (delay)) & mask]; }

    template <typename T>
    float readLinear (T delay) const noexcept
    {
        // A delay of 2.25 takes three quarters of the sample 2 back and one quarter of the sample
        // 3 back.
        const auto whole = static_cast<int> (delay);
        const auto nearer = read (whole);
        return nearer + (read (whole + 1) - nearer) * static_cast<float> (delay - static_cast<T> (whole));
    }

    void push (const float* block, std::size_t count) noexcept
    {
        const auto untilEnd = std::min (count, samples.size() - writeIndex);
        std::copy_n (block, untilEnd, samples.data() + writeIndex);
        std::copy_n (block + untilEnd, count - untilEnd, samples.data());
        writeIndex = (writeIndex + static_cast<unsigned> (count)) & mask;
    }

    /** Pushes a block and replaces it by the same stretch `delay` samples earlier; `output` may be `input`. */
    void delayBlock (const float* input, float* output, std::size_t count, int delay) noexcept
    {
        // Taken before the push moves the write index. Reading after the push lets a delay shorter
        // than the block return samples of this same block. `delay + count` must not exceed
        // size(), or the push overwrites the start of the stretch.
        const auto start = (writeIndex - static_cast<unsigned> (delay)) & mask;
        const auto untilEnd = std::min (count, samples.size() - start);
        push (input, count);
        std::copy_n (samples.data() + start, untilEnd, output);
        std::copy_n (samples.data(), count - untilEnd, output + untilEnd);
    }

    /** Reads consecutive frames at a moving delay: frame i lies `delay + offsets[i] - i` samples back. Small offsets
        keep a long delay precise. */
    template <std::size_t size>
    std::array<float, size> readCubic (int delay, const std::array<float, size>& offsets,
                                       std::size_t count) const noexcept
    {
        std::array<unsigned, size> starts;
        std::array<std::array<float, 4>, size> points;
        std::array<float, size> values;
        const auto oldest = writeIndex - static_cast<unsigned> (delay + 2);

        for (int i = 0; i < static_cast<int> (count); ++i)
        {
            const auto offset = offsets[static_cast<std::size_t> (i)];
            const auto truncated = static_cast<int> (offset);
            // Rounds down where the cast rounds towards zero: an offset of -0.25 gives -1 and a
            // fraction of 0.75, so with a delay of 100 frame 0 is read between 99 and 100 samples
            // back.
            const auto whole = truncated - (offset < static_cast<float> (truncated) ? 1 : 0);
            starts[static_cast<std::size_t> (i)] = (oldest + static_cast<unsigned> (i - whole)) & mask;
            values[static_cast<std::size_t> (i)] = offset - static_cast<float> (whole);
        }

        for (std::size_t i = 0; i < count; ++i)
            points[i] = fourFrom (starts[i]);

        // The points lie oldest first, but the fraction grows towards the past, so they are passed
        // in reverse. Only the first `count` results are set.
        for (std::size_t i = 0; i < count; ++i)
            values[i] = cubicInterpolate (points[i][3], points[i][2], points[i][1], points[i][0], values[i]);

        return values;
    }

private:
    std::array<float, 4> fourFrom (unsigned start) const noexcept
    {
        std::array<float, 4> four;

        // With 8 slots, a start of 4 is copied in one piece, while a start of 6 takes slots 6, 7,
        // 0 and 1.
        if (start + 3 <= mask) [[likely]]
            std::memcpy (four.data(), samples.data() + start, sizeof (four));
        else
            for (unsigned i = 0; i < 4; ++i)
                four[i] = samples[(start + i) & mask];

        return four;
    }

    std::vector<float> samples;
    unsigned mask = 0, writeIndex = 0;
};
} // namespace quenza
