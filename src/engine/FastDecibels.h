#pragma once

#include "engine/DspMath.h"

#include <bit>
#include <cstdint>

namespace quenza
{
inline constexpr float decibelsPerDoubling = 6.0205999f;

/** 20 log10 (gain) to within 2e-5 dB, for a gain from 1e-9 to 1e9. Vectorises. */
constexpr float fastGainToDecibels (float gain) noexcept
{
    // Splits the gain into a power of two and a factor between sqrt (1/2) and sqrt (2), where the series is short.
    constexpr auto rootHalf = std::bit_cast<std::int32_t> (0.70710678f);
    const auto bits = std::bit_cast<std::int32_t> (gain);
    const auto doublings = (bits - rootHalf) >> 23;
    const auto factor = std::bit_cast<float> (bits - (doublings << 23));

    const auto x = (factor - 1.0f) / (factor + 1.0f);
    const auto s = x * x;
    return static_cast<float> (doublings) * decibelsPerDoubling
           + x * (17.371779f + s * (5.790593f + s * (3.474356f + s * 2.481683f)));
}

/** 10^(decibels / 20) to within 2e-5 dB, for up to 180 dB either way. 0 dB gives exactly 1. Vectorises. */
constexpr float fastDecibelsToGain (float decibels) noexcept
{
    constexpr auto rounder = 0x1.8p23f; // a sum this large has no bits left for a fraction
    const auto doublings = decibels * (1.0f / decibelsPerDoubling);
    const auto whole = (doublings + rounder) - rounder;
    const auto x = doublings - whole;

    const auto higher = 0.055504109f + x * (0.0096181291f + x * (0.0013333558f + x * 0.00015403530f));
    const auto factor = 1.0f + x * (0.69314718f + x * (0.24022651f + x * higher));
    return factor * std::bit_cast<float> ((static_cast<std::int32_t> (whole) + 127) << 23);
}
} // namespace quenza
