#pragma once

#include "engine/DspMath.h"

#include <bit>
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

    float read (int delay) const noexcept { return samples[(writeIndex - static_cast<unsigned> (delay)) & mask]; }

    template <typename T>
    float readLinear (T delay) const noexcept
    {
        const auto whole = static_cast<int> (delay);
        const auto nearer = read (whole);
        return nearer + (read (whole + 1) - nearer) * static_cast<float> (delay - static_cast<T> (whole));
    }

    template <typename T>
    float readCubic (T delay) const noexcept
    {
        const auto whole = static_cast<int> (delay);
        const auto fraction = static_cast<float> (delay - static_cast<T> (whole));
        return cubicInterpolate (read (whole - 1), read (whole), read (whole + 1), read (whole + 2), fraction);
    }

private:
    std::vector<float> samples;
    unsigned mask = 0, writeIndex = 0;
};
} // namespace quenza
