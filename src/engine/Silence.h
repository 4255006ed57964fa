#pragma once

#include <bit>
#include <cstdint>

namespace quenza
{
/** True when every sample is exactly zero. Compares bits, which vectorises. */
inline bool isSilent (const float* samples, int numSamples) noexcept
{
    std::uint32_t bits = 0;

    for (int i = 0; i < numSamples; ++i)
        bits |= std::bit_cast<std::uint32_t> (samples[i]);

    return (bits << 1) == 0;
}
} // namespace quenza
