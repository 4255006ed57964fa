#pragma once

#include "engine/FastMath.h"
#include "engine/fx/Antialiasing.h"

/** The curves of Heat and Grit, each with its antiderivative.

    Series stand in for the library's functions so that loops over the curves vectorise. They are good to about 1e-8
    and, which matters more, smooth: an error that jumped would be magnified by the division by a small step.
*/
namespace quenza::waveshape
{
/** e^-x for x from 0 up, as the 32nd power of a short series. */
constexpr double decayed (double x) noexcept
{
    const auto t = limit (x, 0.0, 24.0) / 32.0;
    auto power = polynomial (t, 1.0, -1.0, 1.0 / 2.0, -1.0 / 6.0, 1.0 / 24.0, -1.0 / 120.0, 1.0 / 720.0);

    for (int i = 0; i < 5; ++i)
        power *= power;

    return power;
}

/** ln (1 + x) for x in 0..1. */
constexpr double logOfOnePlus (double x) noexcept
{
    // Centred on the square root of 2, where the series converges fastest.
    constexpr auto centre = std::numbers::sqrt2;
    const auto z = (x + (1.0 - centre)) / (x + (1.0 + centre));
    return 0.5 * std::numbers::ln2
           + z
                 * polynomial (z * z, 2.0, 2.0 / 3.0, 2.0 / 5.0, 2.0 / 7.0, 2.0 / 9.0, 2.0 / 11.0, 2.0 / 13.0,
                               2.0 / 15.0);
}

inline CurvePoint tanh (double x) noexcept
{
    const auto e = decayed (2.0 * std::abs (x));
    return { std::copysign ((1.0 - e) / (1.0 + e), x), logOfOnePlus (e) + std::abs (x) };
}

/** Straight up to 1/3, flat from 2/3, and a parabola between. */
inline CurvePoint quadratic (double x) noexcept
{
    const auto y = std::abs (x);
    const auto straight = std::min (y, 1.0 / 3.0);
    const auto bent = limit (y - 1.0 / 3.0, 0.0, 1.0 / 3.0);
    const auto flat = std::max (y - 2.0 / 3.0, 0.0);
    return { std::copysign (2.0 * straight + bent * (2.0 - 3.0 * bent), x),
             straight * straight + bent * polynomial (bent, 2.0 / 3.0, 1.0, -1.0) + flat };
}

inline CurvePoint exponential (double x) noexcept
{
    const auto rise = 1.0 - decayed (std::abs (x));
    return { std::copysign (rise, x), std::abs (x) - rise };
}

/** A quarter turn of a sine, then flat. */
inline CurvePoint sine (double x) noexcept
{
    const auto y = std::min (std::abs (x), pi / 2.0);
    const auto half = sineNearZero (0.5 * y);
    return { std::copysign (sineNearZero (y), x), 2.0 * half * half + (std::abs (x) - y) };
}

inline CurvePoint cubic (double x) noexcept
{
    const auto y = std::min (std::abs (x), 1.0);
    const auto square = y * y;
    return { std::copysign (y * polynomial (square, 1.0, -1.0 / 3.0), x),
             square * polynomial (square, 0.5, -1.0 / 12.0) + 2.0 / 3.0 * (std::abs (x) - y) };
}

inline CurvePoint clip (double x) noexcept
{
    const auto y = std::min (std::abs (x), 1.0);
    return { std::copysign (y, x), 0.5 * y * y + (std::abs (x) - y) };
}

/** x, less the nearest multiple of 4. */
constexpr double wrapToFold (double x) noexcept
{
    return 4.0 * centredCycles (0.25 * x);
}

/** Turns back at -1 and 1. */
inline CurvePoint triangleFold (double x) noexcept
{
    const auto wrapped = wrapToFold (x);
    const auto distance = std::abs (wrapped);
    const auto height = std::min (distance, 2.0 - distance);
    return { std::copysign (height, wrapped), 0.5 + std::copysign (0.5 - 0.5 * height * height, distance - 1.0) };
}

/** Turns back where the triangle does, and has the same slope at 0. */
inline CurvePoint sineFold (double x) noexcept
{
    constexpr auto quarterTurn = pi / 2.0;
    const auto cosine = sineNearZero (quarterTurn * (1.0 - std::abs (wrapToFold (x))));
    return { sineNearZero (quarterTurn * triangleFold (x).value) * (1.0 / quarterTurn),
             cosine * (-1.0 / (quarterTurn * quarterTurn)) };
}
} // namespace quenza::waveshape
