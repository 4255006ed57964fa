/*
 * Renders shakers as thousands of random grain impulses filtered by a resonant shell. The speed of
 * the stroke sets both how often grains land and how hard. The collisions feed a broad band of
 * noise and four resonators, whose sum goes through a small dry room. Each table row is a Shaker
 * stored as its recipe's model.
 */
#include "Recipe.h"
#include "Room.h"

namespace quenza::samples
{
namespace
{
using enum Tone;

/** Grains that hit a shell one by one, most of them at the turn of the stroke. */
struct Shaker
{
    Signal operator() (Take& take) const
    {
        auto collisions = take.silence();

        for (std::size_t i = 0; i < collisions.size(); ++i)
        {
            const auto ms = static_cast<double> (i) * 1000.0 / modelRate;
            // The grains falling back repeat the stroke at 0.4 of its speed. At full speed 5200
            // collisions a second means a hit in about one frame of nine.
            const auto speed = stroke (ms) + (returnMs > 0.0 ? 0.4 * stroke (ms - returnMs) : 0.0);

            // The sample begins with the first grain to arrive.
            if (i == framesIn (0.3))
                collisions[i] = 0.6f;
            else if (take.random.between (0.0, modelRate) < collisionsPerSecond * std::pow (speed, 0.3))
                collisions[i] = static_cast<float> (std::pow (speed, 0.85) * take.random.bell());
        }

        // The collision forced near the start ensures that withPeak has something to scale.
        auto sound = withPeak (lowPassed (highPassed (collisions, 0.8 * shellHz), 2.5 * shellHz), 0.5);

        // Each resonator is brought to its peak before its gain applies, so the main one leads
        // whatever the Q. At 11 kHz the ratio 1.9 passes 20 kHz, where filtered holds the cutoff.
        for (const auto ratio : { 0.62, 1.0, 1.37, 1.9 })
        {
            const auto hz = shellHz * ratio * take.random.octaves (0.08);
            mix (sound, withPeak (resonated (collisions, hz, shellQ)), ratio == 1.0 ? 0.8 : 0.35);
        }

        return rooms::dead.around (take, highPassed (std::move (sound), 0.35 * shellHz));
    }

    double stroke (double ms) const
    {
        if (ms < 0.0)
            return 0.0;

        // The speed rises from 0.15 to 1 along a square, reaching 0.36 at half of riseMs, then
        // falls by 60 dB in decayMs.
        return ms < riseMs ? 0.15 + 0.85 * std::pow (ms / riseMs, 2.0) : std::exp (-ln1000 * (ms - riseMs) / decayMs);
    }

    double collisionsPerSecond, shellHz, shellQ, riseMs, decayMs;
    double returnMs = 0.0;
};
} // namespace

// Collisions a second, shell Hz and Q, rise ms, decay ms, and when the grains fall back.
Kind shakers()
{
    return { "Shaker",
             3200.0,
             11000.0,
             {
                 { dark, "large gourd with seeds", 290, Shaker { 5200, 2600, 6, 26, 240 } },
                 { dark, "woven basket rattle, there and back", 300, Shaker { 6500, 2900, 3, 14, 160, 95 } },
                 { warm, "wooden tube with rice", 230, Shaker { 11000, 3700, 5, 34, 180 } },
                 { round, "rawhide maraca", 180, Shaker { 5600, 4400, 10, 16, 160 } },
                 { round, "egg shaker, soft push", 210, Shaker { 17000, 5100, 4, 42, 140 } },
                 { punchy, "maraca, flicked", 130, Shaker { 8000, 5700, 8, 1, 130 } },
                 { crisp, "cabasa, short twist", 170, Shaker { 21000, 7000, 3, 12, 170 } },
                 { crisp, "plastic egg, there and back", 240, Shaker { 12000, 7900, 6, 15, 110, 75 } },
                 { bright, "steel tube with fine shot", 260, Shaker { 15000, 9300, 22, 24, 250 } },
                 { sharp, "small tin of sand, snapped", 100, Shaker { 25000, 11000, 7, 1, 100 } },
             } };
}
} // namespace quenza::samples
