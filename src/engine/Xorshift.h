#pragma once

#include <cstdint>

namespace quenza
{
/** The 32-bit xorshift generator behind every noise source. A state of 0 stays 0. */
struct Xorshift
{
    constexpr std::uint32_t next() noexcept
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }

    /** A word read as a signed number, in -1..1. */
    static constexpr float toSigned (std::uint32_t word) noexcept
    {
        return static_cast<float> (static_cast<std::int32_t> (word)) * 0x1p-31f;
    }

    /** The next word read as a signed number. */
    constexpr float nextSigned() noexcept { return toSigned (next()); }

    /** The same without a float's rounding, for set-up: there that rounding can move a tap by a frame. */
    constexpr double nextSignedExact() noexcept { return static_cast<std::int32_t> (next()) * 0x1p-31; }

    std::uint32_t state = 1;
};
} // namespace quenza
