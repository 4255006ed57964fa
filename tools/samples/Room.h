#pragma once

#include "Signal.h"

namespace quenza::samples
{
struct Room
{
    /** The sound as a microphone near the player hears it here. */
    Signal around (Take& take, Signal dry) const;

    double firstWallMs, decayMs;
    double absorbedHz; // Dies twice as fast as the lows.
    double levelDb;    // The energy of the reflections against that of the direct sound.
};

namespace rooms
{
inline constexpr Room dead { 2.0, 90.0, 5000.0, -19.0 };
inline constexpr Room booth { 3.0, 190.0, 7000.0, -12.0 };
inline constexpr Room studio { 6.0, 340.0, 9000.0, -10.0 };
inline constexpr Room wooden { 8.0, 430.0, 5000.0, -7.0 };
inline constexpr Room tiled { 4.0, 420.0, 16000.0, -5.0 };
inline constexpr Room cellar { 11.0, 560.0, 3000.0, -4.0 };
inline constexpr Room hall { 19.0, 720.0, 7000.0, -6.0 };
inline constexpr Room yard { 41.0, 260.0, 6000.0, -12.0 };
} // namespace rooms
} // namespace quenza::samples
