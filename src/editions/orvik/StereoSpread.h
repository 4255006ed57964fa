#pragma once

#include <cmath>

namespace quenza
{
/** The gain that keeps the level steady when a sound is moved to one side or spread, by up to 1. */
inline double stereoSpreadGain (double amount) noexcept
{
    return std::pow (1.0 + amount * amount, -0.12457231);
}
} // namespace quenza
