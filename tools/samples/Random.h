#pragma once

#include "engine/Xorshift.h"

#include <cmath>
#include <string_view>

namespace quenza::samples
{
/** Draws that are the same with every standard library. Make one per statement: argument order is not fixed. */
class Random
{
public:
    explicit Random (std::string_view seed)
    {
        for (const auto character : seed)
            generator.state = ((generator.state ^ static_cast<unsigned char> (character)) * 16777619u) | 1u << 31;
    }

    float nextSigned() { return generator.nextSigned(); }

    double between (double low, double high) { return low + (high - low) * 0.5 * (nextSigned() + 1.0); }

    /** A factor within so many octaves of 1, either way. */
    double octaves (double range) { return std::exp2 (range * nextSigned()); }

    /** Bell-shaped with a deviation of 1, but never beyond 3, so that no one mode of a cymbal whistles. */
    double bell()
    {
        auto sum = 0.0;

        for (int i = 0; i < 3; ++i)
            sum += nextSigned();

        return sum;
    }

private:
    Xorshift generator;
};
} // namespace quenza::samples
