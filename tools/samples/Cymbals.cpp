/*
 * Builds the tables of ride and crash recipes and the two models that render them. A row joins a
 * tone, a description and a length in milliseconds to a Ride or Crash object, which holds nothing
 * but parameters. Nothing sounds until such an object is called with a Take: it then rings its
 * plate, mixes in the plate's bell and a second, altered copy of the plate, and sends the sum
 * through the rattle and last the stick. Row order matters, since a sample's number, seed and
 * target centroid follow from its index.
 */
#include "Plate.h"
#include "Recipe.h"

namespace quenza::samples
{
namespace
{
using enum Tone;
using enum Stick;

/** Played with the tip: a ping that dies quickly over a wash that stays. */
struct Ride
{
    Signal operator() (Take& take) const
    {
        // A copy, because the unaltered plate is still needed for the long wash and the bell.
        auto ping = plate;
        ping.shimmerHz *= 1.15;
        ping.bodyDb -= 12.0;
        // The fixed 150 ms keeps pings closer in length than washes: a plate decay of 3600 ms
        // gives 510 ms, one of 800 ms gives 230 ms.
        ping.decayMs = 150.0 + 0.1 * plate.decayMs;
        ping.washShare *= 0.4;

        auto sound = plate.ring (take);
        mix (sound, plate.ringBell (take), bell);
        // Felt hardly pings, so its gain is a fixed 0.2. For other sticks the gain falls as the
        // wash grows, so a dry ride is mostly ping: a wash of 0.12 gives about 2.06, one of 0.9
        // gives 1.12.
        mix (sound, ping.ring (take), stick == felt ? 0.2 : 2.2 - 1.2 * plate.washShare);
        // The rattle works on the finished ring, and the stick is added after it, so the stick's
        // own noise does not pass through the rattle. The signal is moved from here and must not
        // be read again.
        return withStick (take, withRattle (take, std::move (sound), 260.0, rivets), stick, 0.4);
    }

    Plate plate;
    // The bell is a mix gain against the plate's ring at 1, so 2.0 lets the bell dominate. Rivets
    // are the amount handed to the rattle.
    double bell, rivets;
    Stick stick;
};

/** Struck on the edge, so hard that it roars before it rings. */
struct Crash
{
    Signal operator() (Take& take) const
    {
        // In the first recipe, shimmer falls from 3400 to 1700 Hz, decay from 3200 to 960 ms and
        // bloom from 70 to 21 ms, so the roar is gone while the plate still rings.
        auto roar = plate;
        roar.shimmerHz *= 0.5;
        roar.decayMs *= 0.3;
        // Set outright instead of scaled, so a plate with little wash still roars in full.
        roar.washShare = 1.0;
        roar.bloomMs *= 0.3;

        auto sound = plate.ring (take);
        // Trash 0.0 gives 0.45, well under the plate's own ring; trash 1.0 gives 1.15, just over
        // it.
        mix (sound, roar.ring (take), 0.45 + 0.7 * trash);
        mix (sound, plate.ringBell (take), 0.07);
        return withStick (take, withRattle (take, std::move (sound), 70.0, 0.5 * trash), stick, 0.3);
    }

    Plate plate;
    // Feeds two places: the gain of the roar and, at half strength, the rattle.
    double trash;
    Stick stick;
};
} // namespace

// Plate: inches, weight, shimmer Hz, body dB, decay ms, wash, bloom ms. Then bell, rivets and stick.
Kind rides()
{
    // Values meet their fields by position, and most are plain numbers, so a swapped pair would
    // still compile. The 30 targets rise from 3000 to 9000 Hz in equal ratios, about 4 percent a
    // row. A row inserted in the middle shifts its neighbours' targets and renumbers, and so
    // reseeds, the rows after it.
    return {
        "Ride",
        3000.0,
        9000.0,
        {
            { dark, "24-inch thin ride, deep wash", 1900, Ride { { 24, 0.8, 3200, 0, 3600, 0.55 }, 0.05, 0.0, wood } },
            { dark, "22-inch unlathed ride, dry", 850, Ride { { 22, 1.4, 3200, 2, 1400, 0.15 }, 0.15, 0.0, wood } },
            { dark, "22-inch ride with a mallet", 1500, Ride { { 22, 0.9, 3300, 1, 2900, 0.3, 50 }, 0.1, 0.0, felt } },
            { dark, "22-inch old ride with rivets", 1600, Ride { { 22, 0.7, 3200, -1, 3100, 0.7 }, 0.05, 0.7, wood } },
            { dark, "24-inch ride, low bell", 1300, Ride { { 24, 1.2, 4200, -3, 2400, 0.2 }, 1.5, 0.0, shank } },
            { warm, "22-inch jazz ride", 1600, Ride { { 22, 0.9, 3900, -1, 3100, 0.45 }, 0.12, 0.0, wood } },
            { warm, "20-inch taped ride", 700, Ride { { 20, 1.0, 4000, 0, 1050, 0.25 }, 0.1, 0.0, wood } },
            { warm, "21-inch ride with rods", 1150, Ride { { 21, 0.9, 4100, -3, 2100, 0.65 }, 0.0, 0.1, rods } },
            { warm, "20-inch crash ride, shoulder", 1500,
              Ride { { 20, 0.7, 4300, -3, 2900, 0.85, 40 }, 0.1, 0.0, shank } },
            { round, "20-inch flat ride", 1150, Ride { { 20, 1.1, 4500, -2, 2100, 0.15 }, 0.0, 0.0, wood } },
            { round, "22-inch ride, mellow bell", 1300, Ride { { 22, 1.3, 5400, -5, 2400, 0.2 }, 1.2, 0.0, wood } },
            { round, "21-inch medium ride", 1450, Ride { { 21, 1.1, 4900, -4, 2750, 0.4 }, 0.2, 0.0, wood } },
            { round, "19-inch ride with a chain", 1250, Ride { { 19, 0.9, 4700, -4, 2400, 0.6 }, 0.05, 0.7, wood } },
            { punchy, "22-inch heavy rock ride", 1350, Ride { { 22, 2.0, 5200, -3, 2600, 0.25 }, 0.35, 0.0, wood } },
            { punchy, "20-inch ride, bell with the shank", 1150,
              Ride { { 20, 1.8, 6400, -5, 2100, 0.15 }, 2.0, 0.0, shank } },
            { punchy, "20-inch raw ride, all stick", 600, Ride { { 20, 1.6, 5600, -2, 950, 0.15 }, 0.15, 0.0, wood } },
            { punchy, "19-inch crash ride, accent", 1250, Ride { { 19, 0.9, 6000, -5, 2400, 0.8 }, 0.15, 0.0, shank } },
            { punchy, "18-inch ride with a splash on top", 520,
              Ride { { 18, 1.0, 5700, -4, 800, 0.75 }, 0.1, 1.2, wood } },
            { crisp, "20-inch studio ride", 1300, Ride { { 20, 1.3, 6400, -7, 2600, 0.35 }, 0.2, 0.0, nylon } },
            { crisp, "18-inch flat ride", 950, Ride { { 18, 1.2, 6700, -7, 1800, 0.12 }, 0.0, 0.0, nylon } },
            { crisp, "20-inch sizzle ride", 1500, Ride { { 20, 1.0, 6000, -6, 3100, 0.7 }, 0.08, 0.9, wood } },
            { crisp, "19-inch ride with rods", 950, Ride { { 19, 1.2, 7300, -9, 1800, 0.55 }, 0.1, 0.0, rods } },
            { bright, "21-inch polished ride", 1750, Ride { { 21, 1.4, 7900, -10, 3750, 0.45 }, 0.2, 0.0, nylon } },
            { bright, "18-inch ride, silvery bell", 1150, Ride { { 18, 1.9, 9500, -11, 2400, 0.2 }, 1.1, 0.0, nylon } },
            { bright, "18-inch thin ride, airy wash", 1350,
              Ride { { 18, 0.7, 8700, -12, 2900, 0.9, 20 }, 0.05, 0.2, wood } },
            { bright, "20-inch ping ride", 1400, Ride { { 20, 2.3, 9000, -10, 3000, 0.12 }, 0.4, 0.0, nylon } },
            { sharp, "20-inch very heavy ride", 1100, Ride { { 20, 2.8, 9200, -10, 2300, 0.2 }, 0.3, 0.0, nylon } },
            { sharp, "16-inch ride, piercing bell", 900,
              Ride { { 16, 2.4, 11000, -13, 1800, 0.15 }, 1.3, 0.0, nylon } },
            { sharp, "17-inch dry ride, needle tip", 560,
              Ride { { 17, 1.5, 10200, -11, 1000, 0.3 }, 0.1, 0.0, nylon } },
            { sharp, "18-inch ride with fine rivets", 1150,
              Ride { { 18, 1.2, 10500, -14, 2500, 0.7 }, 0.1, 1.2, nylon } },
        }
    };
}

// The plate as above, then trash and stick.
Kind crashes()
{
    // With 15 rows, the heavy rock crash at index 7 is the middle one and aims at the geometric
    // mean of the limits, about 4960 Hz. Shimmer climbs down the table as the targets do, which
    // leaves the equaliser less to correct.
    return {
        "Crash",
        3000.0,
        8200.0,
        {
            { dark, "20-inch thin crash", 2500, Crash { { 20, 0.7, 3400, 0, 3200, 0.8, 70 }, 0.1, shank } },
            { dark, "20-inch china", 1500, Crash { { 20, 0.8, 3500, 2, 1800, 0.7, 20 }, 1.0, shank } },
            { dark, "19-inch crash with a mallet", 2200, Crash { { 19, 0.9, 4000, 0, 2900, 0.55, 170 }, 0.0, felt } },
            { warm, "18-inch old thin crash", 2000, Crash { { 18, 0.7, 4300, -2, 2600, 0.8, 55 }, 0.15, shank } },
            { warm, "18-inch crash with holes", 1300, Crash { { 18, 0.6, 4900, -3, 1550, 0.95, 25 }, 0.7, shank } },
            { round, "18-inch orchestral cymbal", 2300, Crash { { 18, 1.4, 5000, -3, 3100, 0.5, 90 }, 0.0, felt } },
            { round, "16-inch medium crash", 1700, Crash { { 16, 1.0, 5400, -4, 2200, 0.7, 45 }, 0.1, wood } },
            { punchy, "19-inch heavy rock crash", 2000, Crash { { 19, 1.7, 6000, -4, 2700, 0.65, 8 }, 0.3, shank } },
            { punchy, "16-inch china, choked short", 700, Crash { { 16, 0.9, 7000, -3, 850, 0.8 }, 1.0, shank } },
            { crisp, "16-inch fast crash", 1350, Crash { { 16, 0.7, 7200, -8, 1750, 0.9, 25 }, 0.1, wood } },
            { crisp, "12-inch splash", 950, Crash { { 12, 0.7, 7800, -7, 1150, 0.7, 14 }, 0.15, wood } },
            { bright, "17-inch polished crash", 2200, Crash { { 17, 1.1, 8600, -10, 3200, 0.8, 50 }, 0.0, shank } },
            { bright, "15-inch paper-thin crash", 1550, Crash { { 15, 0.5, 9600, -12, 2200, 1.0, 30 }, 0.0, wood } },
            { sharp, "14-inch heavy crash, cutting", 1400, Crash { { 14, 1.6, 10500, -12, 2000, 0.6 }, 0.1, nylon } },
            { sharp, "8-inch splash", 650, Crash { { 8, 0.6, 11500, -12, 850, 0.7 }, 0.2, nylon } },
        }
    };
}
} // namespace quenza::samples
