/*
 * Renders hi-hats, closed and open, with one model and two recipe tables. A Hat rings its top
 * plate and a heavier copy of it, adds rattle and stick, saturates and filters the result, and
 * places it in the dead room. The model has no switch between closed and open: the tables make
 * that difference through decay, rattle, bloom and length. The steps pass one signal along, so
 * changing their order changes what is saturated and what is filtered.
 */
#include "Plate.h"
#include "Recipe.h"
#include "Room.h"

namespace quenza::samples
{
namespace
{
using enum Tone;
using enum Stick;

/** A pair of cymbals, of which the lower is heavier. The pedal sets the decay and how much they rattle. */
struct Hat
{
    Signal operator() (Take& take) const
    {
        // The bottom keeps the top's size, shimmer, body, wash and bloom; only weight and decay
        // differ. A top of weight 1.0 with 200 ms gives a bottom of weight 1.3 with 160 ms.
        auto bottom = top;
        bottom.weight *= 1.3;
        bottom.decayMs *= 0.8;

        auto pair = top.ring (take);
        // The lower gain and the 0.8 ms delay keep the top in front, and stop the two plates from
        // starting as one.
        mix (pair, bottom.ring (take), 0.6, 0.8);
        // The third argument runs against the size: 16 inches give 137.5, 8 inches give 275.
        pair = withRattle (take, std::move (pair), 2200.0 / top.inches, rattle);
        // Saturation follows the stick, so that stroke and ring are pressed together. The drive
        // grows with the rattle, from 0.6 at 0.0 to 1.72 at 1.6. The signal is moved into the
        // calls and assigned again from their result, so it is valid for the next step.
        pair = saturated (withStick (take, std::move (pair), stick, 0.45), 0.6 + 0.7 * rattle);
        // The cut-off follows the size as well, 200 Hz for 16 inches and 400 Hz for 8, so small
        // hats stay thin. Filtering comes before the room, which therefore has no low end to
        // reflect.
        return rooms::dead.around (take, highPassed (std::move (pair), 3200.0 / top.inches));
    }

    Plate top;
    // Used twice, as the amount of rattle and as part of the drive, so a looser pair also sounds
    // rougher.
    double rattle;
    Stick stick;
};
} // namespace

// Plate: inches, weight, shimmer Hz, body dB, decay ms, wash. Then rattle and stick.

Kind closedHats()
{
    // With 25 rows, the hats clamped hard at index 12 sit in the middle and aim at about 6950 Hz,
    // the geometric mean of 4200 and 11500. The rows leave out the seventh plate value, so bloom
    // keeps its default.
    return {
        "Closed Hat",
        4200.0,
        11500.0,
        {
            { dark, "16-inch thin hats, loosely shut", 260, Hat { { 16, 0.7, 3800, -3, 310, 0.6 }, 0.5, wood } },
            { dark, "15-inch hats under a cloth", 110, Hat { { 15, 1.0, 3900, 0, 120, 0.35 }, 0.0, wood } },
            { dark, "15-inch hats closed by the foot", 150, Hat { { 15, 1.3, 4100, -2, 160, 0.5 }, 1.0, felt } },
            { dark, "17-inch crashes as hats, on the edge", 230, Hat { { 17, 0.8, 4400, -5, 270, 0.8 }, 0.7, shank } },
            { warm, "14-inch old thin hats", 190, Hat { { 14, 0.7, 4600, -5, 230, 0.5 }, 0.3, wood } },
            { warm, "15-inch medium hats with rods", 170, Hat { { 15, 1.0, 4800, -6, 190, 0.7 }, 0.2, rods } },
            { warm, "14-inch unlathed hats, dry", 120, Hat { { 14, 1.5, 5000, -3, 135, 0.25 }, 0.1, wood } },
            { warm, "14-inch hats with a slack pedal", 300, Hat { { 14, 0.9, 5200, -7, 390, 0.6 }, 0.9, shank } },
            { round, "14-inch medium hats, soft tip", 170, Hat { { 14, 1.0, 5500, -6, 200, 0.45 }, 0.2, wood } },
            { round, "13-inch hats, foot chick", 120, Hat { { 13, 1.2, 5700, -4, 130, 0.6 }, 0.8, felt } },
            { round, "13-inch heavy hats near the cup", 210, Hat { { 13, 2.0, 5900, -7, 255, 0.15 }, 0.1, wood } },
            { punchy, "15-inch rock hats, shank", 190, Hat { { 15, 1.6, 6200, -4, 215, 0.55 }, 0.5, shank } },
            { punchy, "14-inch hats clamped hard", 90, Hat { { 14, 1.2, 6500, -3, 100, 0.5 }, 0.0, shank } },
            { punchy, "12-inch trashy stack", 130, Hat { { 12, 0.6, 6500, -5, 150, 0.9 }, 1.2, wood } },
            { punchy, "13-inch funk hats, accent", 150, Hat { { 13, 1.4, 7200, -7, 170, 0.4 }, 0.3, wood } },
            { crisp, "13-inch studio hats, tight", 110, Hat { { 13, 1.0, 7700, -11, 135, 0.55 }, 0.1, wood } },
            { crisp, "14-inch hats with a rippled edge", 170, Hat { { 14, 1.2, 8000, -12, 215, 0.75 }, 0.6, nylon } },
            { crisp, "12-inch hats with rods", 130, Hat { { 12, 0.9, 8400, -12, 160, 0.65 }, 0.2, rods } },
            { bright, "14-inch polished hats, easy pedal", 240, Hat { { 14, 1.1, 8800, -14, 350, 0.6 }, 0.5, nylon } },
            { bright, "12-inch heavy hats, glassy", 170, Hat { { 12, 1.8, 9300, -13, 245, 0.15 }, 0.1, nylon } },
            { bright, "13-inch paper-thin hats, airy", 190, Hat { { 13, 0.5, 9900, -17, 270, 0.95 }, 0.3, wood } },
            { bright, "10-inch mini hats", 130, Hat { { 10, 1.0, 10500, -14, 190, 0.4 }, 0.3, nylon } },
            { sharp, "12-inch hats, clamped, needle tip", 70, Hat { { 12, 1.3, 11200, -14, 90, 0.5 }, 0.0, nylon } },
            { sharp, "10-inch stack, spitting", 120, Hat { { 10, 0.6, 12000, -17, 170, 0.9 }, 1.0, nylon } },
            { sharp, "8-inch micro hats", 85, Hat { { 8, 1.1, 13000, -18, 120, 0.3 }, 0.1, nylon } },
        }
    };
}

// Uses the same model as closedHats, with decays of 440 to 1900 ms where the closed hats have 90
// to 390 ms. Many rows also set a bloom as the seventh plate value.
Kind openHats()
{
    // The lengths are shorter than the decays, so the plates are still ringing when a sample ends.
    // The fade in finish hides this by covering the last 45 percent: the 700 ms row starts to fade
    // at 385 ms. When a length is changed, the fade moves with it.
    return {
        "Open Hat",
        4000.0,
        10500.0,
        {
            { dark, "16-inch thin hats, wide open", 1150, Hat { { 16, 0.7, 3800, -4, 1610, 0.55, 14 }, 0.4, wood } },
            { dark, "17-inch hats, half open and slushy", 700, Hat { { 17, 0.8, 3900, -4, 870, 0.8, 8 }, 1.3, shank } },
            { dark, "15-inch hats, foot splash", 900, Hat { { 15, 1.4, 4300, -3, 1260, 0.25, 10 }, 0.2, felt } },
            { warm, "14-inch old thin hats, open", 900, Hat { { 14, 0.7, 4600, -6, 1260, 0.5, 10 }, 0.6, wood } },
            { warm, "15-inch hats, a quarter open", 430, Hat { { 15, 1.0, 4800, -6, 510, 0.7, 5 }, 1.2, wood } },
            { warm, "14-inch hats with rods", 720, Hat { { 14, 0.9, 5100, -7, 980, 0.75, 8 }, 0.4, rods } },
            { round, "14-inch medium hats, ringing clear", 1050,
              Hat { { 14, 1.2, 5600, -7, 1500, 0.25, 8 }, 0.1, wood } },
            { round, "13-inch hats, soft swell", 620, Hat { { 13, 0.8, 5700, -8, 800, 0.7, 22 }, 0.5, felt } },
            { round, "13-inch heavy hats near the cup", 780, Hat { { 13, 2.0, 6200, -8, 1090, 0.12, 4 }, 0.3, wood } },
            { punchy, "15-inch rock hats, half open", 720, Hat { { 15, 1.6, 6300, -6, 940, 0.6 }, 1.1, shank } },
            { punchy, "14-inch hats, short bark", 300, Hat { { 14, 1.1, 6700, -6, 440, 0.7 }, 0.8, shank } },
            { punchy, "12-inch loose trashy stack", 450, Hat { { 12, 0.6, 6900, -7, 550, 0.9 }, 1.6, wood } },
            { crisp, "13-inch studio hats, off-beat lift", 480,
              Hat { { 13, 1.0, 7600, -12, 710, 0.6, 4 }, 0.6, wood } },
            { crisp, "14-inch rippled hats, sizzling", 850, Hat { { 14, 1.2, 7800, -13, 1210, 0.75, 5 }, 1.5, nylon } },
            { crisp, "12-inch hats, barely open", 340, Hat { { 12, 1.1, 8300, -13, 440, 0.5, 3 }, 1.0, rods } },
            { bright, "14-inch polished hats, wide open", 1200,
              Hat { { 14, 1.1, 9400, -15, 1900, 0.55, 9 }, 0.4, nylon } },
            { bright, "13-inch paper-thin hats, airy", 800,
              Hat { { 13, 0.5, 10000, -18, 1260, 0.95, 12 }, 0.5, wood } },
            { bright, "12-inch heavy hats, glassy", 720, Hat { { 12, 1.8, 10700, -15, 1150, 0.15, 4 }, 0.3, nylon } },
            { sharp, "10-inch mini hats, open", 520, Hat { { 10, 1.0, 11500, -17, 830, 0.45 }, 0.6, nylon } },
            { sharp, "12-inch hats, hissing bark", 320, Hat { { 12, 0.7, 12500, -20, 510, 0.9 }, 1.2, nylon } },
        }
    };
}
} // namespace quenza::samples
