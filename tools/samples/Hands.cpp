/*
 * Models claps and finger snaps and lists the recipes that use them. Clap and Snap wrap slap, the
 * sound of one player, in a function of size; together calls it once per player and staggers the
 * results; inRoom then saturates the sum and places it in a room. Random variation and hardness
 * come from the Take passed down through these calls, so the order in which they draw from it is
 * part of a sample's sound.
 */
#include "Recipe.h"
#include "Room.h"

namespace quenza::samples
{
namespace
{
using enum Tone;
using namespace rooms;

/** Skin meeting skin: a crack, and a jet of air that sounds the cavity between. */
Signal slap (Take& take, double cavityHz, double q, double jetMs, double crack)
{
    // Two bursts over the same band make the jet: a longer one that feeds the cavity, and one of
    // 0.8 ms at twice the gain that gives it a sharp start.
    auto jet = take.silence();
    mix (jet, burst (take, { 200.0, 12000.0 }, jetMs));
    mix (jet, burst (take, { 200.0, 12000.0 }, 0.8), 2.0);

    // Levelled before mixing, because a resonator's output depends on its frequency and Q;
    // otherwise the gains below would mean something different from one recipe to the next.
    auto sound = withPeak (resonated (jet, cavityHz, q));

    // The gaps between the fingers.
    for (const auto ratio : { 1.75, 2.8 })
        mix (sound, withPeak (resonated (jet, cavityHz * ratio * take.random.octaves (0.15), q)), 0.8 / ratio);

    // A cavity of 1000 Hz gives a crack from 1000 to 7000 Hz. Hardness scales it: Dark, at 0.25,
    // gets 0.75 times the crack value, and Sharp, at 1.0, gets 1.5 times.
    mix (sound, burst (take, { cavityHz, 7.0 * cavityHz }, 0.7 * jetMs), crack * (0.5 + take.hardness));
    // A faint low mode whose pitch does not follow the cavity. The high-pass below is set under
    // its nominal 210 Hz, so it is not filtered away.
    addMode (sound, { 210.0 * take.random.octaves (0.3), 0.5 * jetMs, 0.08 });
    return highPassed (std::move (sound), 130.0);
}

/** Adds up players who aim for the same beat. In a hard stroke the first leads; otherwise they crowd in after. */
Signal together (Take& take, int players, double spreadMs, const std::function<Signal (double size)>& play)
{
    auto sound = play (1.0);

    // Starting at 1 keeps a lone player away from the division by players - 1.
    for (int player = 1; player < players; ++player)
    {
        // Jitter of at most 0.3 of a step cannot swap two players, as neighbours stay at least 0.4
        // of a step apart. With four players and 26 ms, the second enters between 6.1 and 11.3 ms
        // and the last between 23.4 and 28.6 ms, so the spread can be slightly overrun.
        const auto delayMs = spreadMs * (player + take.random.between (-0.3, 0.3)) / (players - 1);
        // Followers get 0.76 to 1.16 for Dark but 0.39 to 0.6 for Sharp, against a leader at 1.
        // The draw has its own statement because C++ leaves the order of argument evaluation open,
        // and drawing in another order would change the sound for the same seed.
        const auto gain = take.random.between (0.65, 1.0) * (1.35 - 0.75 * take.hardness);
        mix (sound, play (take.random.octaves (0.35)), gain, delayMs);
    }

    return sound;
}

/** Hands are recorded from further away than drums: the players' own bodies reflect, and the room counts for more. */
Signal inRoom (Take& take, const Signal& hands, Room room, double drive)
{
    // The room is passed by value, so this raise does not reach the recipe.
    room.levelDb += 2.5;
    // Saturation comes twice: here on the hands alone, and below on hands and reflections
    // together. A drive of 3.0 becomes 1.8 here and 2.1 there.
    const auto close = dead.around (take, saturated (hands, 0.6 * drive));
    return highPassed (saturated (room.around (take, close), 0.7 * drive), 120.0);
}

// One or more pairs of hands, with cupping as the single control that moves Q, jet length and
// crack together.
struct Clap
{
    Signal operator() (Take& take) const
    {
        // Cupping 0.0 gives Q 2.0, a 42 ms jet and crack 0.8; cupping 1.0 gives Q 6.5, 62 ms and
        // 0.25, so a hollow clap rings longer and cracks less. Size multiplies the frequency, so a
        // size above 1 sounds higher.
        const auto pairOfHands = [&] (double size)
        { return slap (take, cavityHz * size, 2.0 + 4.5 * cupping, 42.0 + 20.0 * cupping, 0.8 - 0.55 * cupping); };

        return inRoom (take, together (take, players, spreadMs, pairOfHands), room, drive);
    }

    int players;
    // The spread has no effect with one player, so those rows give 0. The tables keep cupping
    // between 0 and 1.
    double spreadMs, cavityHz, cupping;
    Room room;
    double drive;
};

/** The finger lands on the ball of the thumb and closes a far smaller cavity. */
struct Snap
{
    Signal operator() (Take& take) const
    {
        // The square root halves the players' differences in octaves: a size of 1.21 raises the
        // pitch by a factor of only 1.1.
        const auto finger = [&] (double size) { return slap (take, cavityHz * std::sqrt (size), q, 16.0, 0.45); };
        return inRoom (take, together (take, players, spreadMs, finger), room, 1.6);
    }

    int players;
    double spreadMs, cavityHz, q;
    Room room;
};
} // namespace

// Players, spread ms, cavity Hz, cupping, room and drive.

/** Dense and driven, to sit on a snare. */
Kind backbeatClaps()
{
    // Cavities rise down the table by and large because the centroid targets do, from 950 to 3900
    // Hz. A row far out of order would be tilted harder, up to the limit in steered.
    return { "Clap",
             950.0,
             3900.0,
             {
                 { dark, "four cupped pairs, thick tape", 380, Clap { 4, 26, 680, 0.9, wooden, 3.0 } },
                 { dark, "two big pairs, close and dry", 170, Clap { 2, 12, 660, 1.0, booth, 2.4 } },
                 { dark, "seven pairs in a cellar", 480, Clap { 7, 36, 780, 0.7, cellar, 2.2 } },
                 { warm, "three pairs, soul backbeat", 300, Clap { 3, 21, 830, 0.7, studio, 2.6 } },
                 { warm, "five lazy pairs", 280, Clap { 5, 48, 880, 0.6, booth, 2.2 } },
                 { warm, "four pairs with a wall echo", 300, Clap { 4, 18, 930, 0.8, yard, 2.8 } },
                 { round, "six pairs, evenly stacked", 360, Clap { 6, 28, 1000, 0.7, wooden, 2.4 } },
                 { round, "two pairs, wide flam", 200, Clap { 2, 24, 1080, 0.9, booth, 2.0 } },
                 { round, "nine pairs on a stage", 520, Clap { 9, 40, 1100, 0.5, hall, 2.2 } },
                 { punchy, "three pairs as one, crushed", 160, Clap { 3, 4, 1100, 0.6, booth, 3.4 } },
                 { punchy, "five tight pairs in a studio", 280, Clap { 5, 8, 1200, 0.5, studio, 2.6 } },
                 { punchy, "one hard pair, no room", 90, Clap { 1, 0, 1300, 0.6, dead, 3.0 } },
                 { crisp, "four pairs, dance-floor stack", 280, Clap { 4, 30, 1400, 0.4, studio, 2.6 } },
                 { crisp, "three flat pairs, dry", 120, Clap { 3, 17, 1500, 0.2, dead, 2.2 } },
                 { crisp, "six pairs with a wall echo", 290, Clap { 6, 24, 1600, 0.3, yard, 2.4 } },
                 { bright, "five pairs on tiles", 400, Clap { 5, 25, 1750, 0.3, tiled, 2.4 } },
                 { bright, "twelve pairs, splashy", 500, Clap { 12, 44, 1900, 0.1, hall, 2.0 } },
                 { bright, "three finger claps", 190, Clap { 3, 22, 2100, 0.3, booth, 2.2 } },
                 { sharp, "two flat pairs, whip crack", 130, Clap { 2, 3, 2200, 0.0, booth, 2.8 } },
                 { sharp, "four stinging pairs", 260, Clap { 4, 6, 2500, 0.2, studio, 2.4 } },
             } };
}

/** Cleaner and more varied, from one pair of hands to a crowd. */
Kind ensembleClaps()
{
    // Shares the name "Clap" with backbeatClaps; the edition put before it keeps file names and
    // seeds apart.
    return { "Clap",
             780.0,
             4500.0,
             {
                 { dark, "one deeply cupped pair", 200, Clap { 1, 0, 600, 1.0, booth, 1.2 } },
                 { dark, "five cupped pairs in a cellar", 560, Clap { 5, 38, 620, 0.9, cellar, 1.5 } },
                 { dark, "three gloved pairs", 130, Clap { 3, 20, 620, 0.6, dead, 1.3 } },
                 { dark, "distant crowd", 600, Clap { 18, 75, 680, 0.8, hall, 1.2 } },
                 { dark, "two muted flamenco pairs", 320, Clap { 2, 14, 720, 1.0, wooden, 1.4 } },
                 { dark, "six low pairs, overdriven", 340, Clap { 6, 27, 700, 0.8, studio, 3.6 } },
                 { warm, "three friends in a living room", 250, Clap { 3, 29, 790, 0.7, booth, 1.4 } },
                 { warm, "eight pairs in a wooden chapel", 480, Clap { 8, 46, 820, 0.7, wooden, 1.5 } },
                 { warm, "one relaxed pair in a studio", 300, Clap { 1, 0, 880, 0.8, studio, 1.8 } },
                 { warm, "four pairs dragging", 340, Clap { 4, 58, 880, 0.6, studio, 1.6 } },
                 { warm, "five pairs in a courtyard", 350, Clap { 5, 31, 920, 0.7, yard, 1.5 } },
                 { warm, "two pairs on old tape", 160, Clap { 2, 10, 950, 0.8, dead, 3.2 } },
                 { round, "four even pairs", 340, Clap { 4, 32, 1000, 0.8, studio, 1.8 } },
                 { round, "one hollow pair in a hall", 560, Clap { 1, 0, 1100, 1.0, hall, 1.8 } },
                 { round, "choir of fourteen", 500, Clap { 14, 55, 1050, 0.6, wooden, 1.3 } },
                 { round, "three pairs, slow triple flam", 240, Clap { 3, 42, 1120, 0.9, booth, 1.6 } },
                 { round, "six pairs, close and dry", 150, Clap { 6, 25, 1150, 0.6, dead, 1.7 } },
                 { round, "seven pairs in a stairwell", 560, Clap { 7, 30, 1250, 0.6, cellar, 1.7 } },
                 { punchy, "one hard pair, close", 110, Clap { 1, 0, 1150, 0.7, dead, 2.2 } },
                 { punchy, "four pairs dead on the beat", 200, Clap { 4, 5, 1200, 0.6, booth, 2.4 } },
                 { punchy, "eight tight pairs in a wooden room", 420, Clap { 8, 10, 1280, 0.5, wooden, 2.0 } },
                 { punchy, "two pairs with a wall echo", 300, Clap { 2, 4, 1350, 0.6, yard, 2.4 } },
                 { punchy, "three pairs, crushed", 320, Clap { 3, 7, 1350, 0.4, studio, 3.6 } },
                 { crisp, "two dry flamenco pairs", 220, Clap { 2, 11, 1550, 0.5, booth, 1.4 } },
                 { crisp, "five pairs, pop overdub", 330, Clap { 5, 24, 1550, 0.4, studio, 1.8 } },
                 { crisp, "four pairs, no room at all", 120, Clap { 4, 33, 1600, 0.3, dead, 1.6 } },
                 { crisp, "ten pairs outdoors", 360, Clap { 10, 50, 1650, 0.3, yard, 1.4 } },
                 { crisp, "one pair on tiles", 400, Clap { 1, 0, 1750, 0.5, tiled, 1.8 } },
                 { crisp, "three pairs in a hall", 560, Clap { 3, 19, 1850, 0.3, hall, 1.9 } },
                 { bright, "six flat pairs on tiles", 460, Clap { 6, 34, 1850, 0.2, tiled, 1.7 } },
                 { bright, "arena crowd", 600, Clap { 24, 85, 2000, 0.2, hall, 1.3 } },
                 { bright, "three children", 260, Clap { 3, 37, 2250, 0.6, booth, 1.4 } },
                 { bright, "five finger claps", 330, Clap { 5, 21, 2250, 0.3, studio, 1.6 } },
                 { bright, "two light pairs, wide flam", 130, Clap { 2, 27, 2350, 0.1, dead, 1.5 } },
                 { bright, "nine pairs, sizzling", 400, Clap { 9, 29, 2400, 0.0, tiled, 3.0 } },
                 { sharp, "one flamenco crack", 260, Clap { 1, 0, 2500, 0.5, studio, 1.8 } },
                 { sharp, "three stinging pairs, dry", 85, Clap { 3, 4, 2550, 0.1, dead, 2.0 } },
                 { sharp, "five tight pairs on tiles", 400, Clap { 5, 7, 2700, 0.2, tiled, 1.9 } },
                 { sharp, "two pairs off a far wall", 280, Clap { 2, 3, 2900, 0.0, yard, 2.2 } },
                 { sharp, "fingertips on a flat palm", 160, Clap { 1, 0, 3200, 0.2, booth, 1.8 } },
             } };
}

// Players, spread ms, cavity Hz and Q, room.
Kind snaps()
{
    // With ten rows, the woody pop at index 3 aims at 1500 times 3.2 to the power 3/9, about 2210
    // Hz, not far above its 2050 Hz cavity.
    return { "Snap",
             1500.0,
             4800.0,
             {
                 { dark, "big hand, fleshy", 170, Snap { 1, 0, 1350, 7, booth } },
                 { dark, "three snaps in a cellar", 440, Snap { 3, 26, 1500, 8, cellar } },
                 { warm, "two hands in a wooden room", 340, Snap { 2, 13, 1750, 9, wooden } },
                 { round, "hollow, woody pop", 240, Snap { 1, 0, 2050, 16, studio } },
                 { round, "vocal group of five", 300, Snap { 5, 36, 2200, 10, studio } },
                 { punchy, "one hard snap, close", 80, Snap { 1, 0, 2400, 8, dead } },
                 { crisp, "both hands, slight flam", 170, Snap { 2, 9, 2750, 11, booth } },
                 { crisp, "one snap in a hall", 500, Snap { 1, 0, 3100, 12, hall } },
                 { bright, "four light snaps on tiles", 360, Snap { 4, 22, 3400, 9, tiled } },
                 { sharp, "dry fingertip crack", 110, Snap { 1, 0, 3900, 6, booth } },
             } };
}
} // namespace quenza::samples
