#pragma once

#include <array>
#include <cmath>

namespace quenza
{
/** The gain that keeps the level steady when a sound is moved to one side or spread, by up to 1. */
inline double stereoSpreadGain (double amount) noexcept
{
    return std::pow (1.0 + amount * amount, -0.12457231);
}

/** The gains to the left and the right, for a position from 1 (left) to -1 (right). Both are 1 in the centre. */
inline std::array<float, 2> panGains (double position) noexcept
{
    const auto gain = stereoSpreadGain (position);
    return { static_cast<float> ((1.0 + position) * gain), static_cast<float> ((1.0 - position) * gain) };
}
} // namespace quenza
