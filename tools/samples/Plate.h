#pragma once

#include "Signal.h"

namespace quenza::samples
{
/** One bronze cymbal: hundreds of inharmonic modes, and the wash that their coupling spreads between them. */
struct Plate
{
    Signal ring (Take& take) const;

    /** The few strong modes of the cup. */
    Signal ringBell (Take& take) const;

    double inches;
    double weight; // 1 is medium. A heavier cymbal has fewer and higher modes.
    double shimmerHz;
    double bodyDb; // The low hum, against the shimmer.
    double decayMs;
    double washShare;

    /** The time that the energy of a hard stroke takes to climb from the low modes to the high ones. */
    double bloomMs = 0.0;
};

enum class Stick
{
    wood,
    nylon,
    shank,
    felt,
    rods
};

/** Adds the sound of the stick itself; `level` is against the peak of the cymbal. */
Signal withStick (Take& take, Signal cymbal, Stick stick, double level);

/** Makes a sound buzz as it does when loose metal keeps touching it: the other hat, or rivets. */
Signal withRattle (Take& take, Signal cymbal, double contactsPerSecond, double depth);
} // namespace quenza::samples
