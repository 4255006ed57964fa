/*
 * Models a snare drum as struck heads, a ringing shell and rattling wires, mixed, saturated and
 * placed in a room. The heads come first because their low swing drives the loudness of the wires.
 * Each layer is brought to a peak of 1 before mixing, so the gains in a row are relative levels.
 * Rim shots and brushes add a noise burst of their own and change the balance. The table holds one
 * Snare per recipe, in the order of rising Tone.
 */
#include "Body.h"
#include "Recipe.h"

#include "engine/OnePole.h"

namespace quenza::samples
{
namespace
{
using enum Tone;
using namespace rooms;

struct Shell
{
    // The lowest mode of the shell, its decay before ring scales it, and its level against heads
    // that peak at 1.
    double lowestHz, decayMs, gain;
};

// The metal shells brass and steel ring about four times as long as maple, at a slightly lower
// level. These are starting values that ringShell varies by up to 0.15 octaves for each mode.
constexpr Shell maple { 520, 70, 0.16 }, birch { 700, 55, 0.16 }, brass { 760, 260, 0.13 }, steel { 1050, 300, 0.14 },
    alloy { 900, 140, 0.13 };

enum class Stroke
{
    centre,
    rimShot,
    brush
};

using enum Stroke;

/** Two heads on a shell, and wires that the lower head throws off and catches again. */
struct Snare
{
    Signal operator() (Take& take) const
    {
        // Kept apart from the mix because rattleWires needs the heads alone. The order of the
        // layers also fixes which random numbers each one gets, so moving a call changes every
        // snare.
        const auto heads = strikeHeads (take);

        auto sound = take.silence();
        mix (sound, heads, stroke == brush ? 0.55 : 1.0);
        // A rim shot hits the shell directly, so its ring is tripled: steel goes from 0.14 to 0.42
        // against the heads.
        mix (sound, ringShell (take), shell.gain * (stroke == rimShot ? 3.0 : 1.0));
        // The wires enter 0.7 ms late, as the stroke has to reach the lower head first.
        mix (sound, rattleWires (take, heads), wireGain, 0.7);

        if (stroke == rimShot)
            mix (sound, burst (take, { 1100.0, 7500.0 }, 28.0), 0.75);

        // The brush burst decays over 170 ms, against 28 ms for the rim shot's crack, which gives
        // a swish instead of a snap. The heads are lowered to 0.55 to match.
        if (stroke == brush)
            mix (sound, burst (take, { 1200.0, 9000.0 }, 170.0), 0.4);

        // saturated first scales the whole mix to its drive, so only the ratios of the layers
        // matter and a wireGain above 1 cannot overload. The lower drive leaves a rim shot more of
        // its attack.
        return room.around (take, saturated (std::move (sound), stroke == rimShot ? 1.7 : 2.3));
    }

    /** The fundamental radiates well and is soon gone; the modes with nodal lines are the ring that tape removes. */
    Signal strikeHeads (Take& take) const
    {
        // The level of the partials that ring, from 0.18 on a damped head to 0.48 on an open one.
        const auto edge = 0.18 + 0.3 * ring;
        // How long those partials last against the fundamental, from 0.6 to 2.6 times. The
        // partials at 1.8 and 2.36 keep fixed values, so ring does not affect them.
        const auto rings = 0.6 + 2.0 * ring;

        const Body heads { { { 1.0, 1.0, 1.0 },
                             { 1.52, 1.1 * edge, rings },
                             { 1.8, 0.45, 0.55 },
                             { 2.1, edge, rings },
                             { 2.36, 0.25, 0.4 },
                             { 2.65, 0.7 * edge, 0.9 * rings },
                             { 3.16, 0.5 * edge, 0.7 * rings },
                             { 3.65, 0.4 * edge, 0.6 * rings } },
                           { 22.0, 0.6, 0.35 + 0.5 * ring },
                           { { 700.0, 8000.0 }, 14.0, 0.6 },
                           0.13 };

        // The decay shortens as the pitch rises and lengthens with ring: at 196 Hz it is 143 ms
        // with a ring of 0 and 214 ms with a ring of 1.
        return withPeak (heads.strike (take, pitchHz, (28000.0 + 14000.0 * ring) / pitchHz));
    }

    Signal ringShell (Take& take) const
    {
        auto sound = take.silence();

        // Higher modes are weaker and shorter by the root of their ratio. The gain comes from bell
        // and may be negative, which just flips the mode's sign, so each take favours other modes.
        for (const auto ratio : { 1.0, 1.41, 1.93, 2.6, 3.3, 4.2, 5.3, 6.6 })
            addMode (sound,
                     { shell.lowestHz * ratio * take.random.octaves (0.15),
                       shell.decayMs * (0.5 + ring) / std::sqrt (ratio), take.random.bell() / std::sqrt (ratio) });

        return withPeak (std::move (sound));
    }

    Signal rattleWires (Take& take, const Signal& heads) const
    {
        auto wires = wash (
            take,
            [&] (double hz)
            {
                // Drawn once per band, which tilts each take's wires by at most 5.4 dB either way.
                const auto colour = fromDb (1.8 * take.random.bell());
                // The wires span 500 Hz to wireHz, and the last factor halves them well below 1800
                // Hz to leave room for the heads.
                return colour * rollOff (500.0 / hz, 1.5) * rollOff (hz / wireHz, 1.8)
                       * (1.0 - 0.5 * rollOff (hz / 1800.0, 2.0));
            },
            [&] (double hz) { return wireDecayMs * 1.3 / (1.0 + hz / 20000.0); });

        // They slap once in each swing of the head while it swings wide, and only hiss when it has calmed down.
        const auto swing = withPeak (lowPassed (heads, 1.5 * pitchHz));
        // A time of 1.2 ms rounds the corners of the swing so that the gain does not click.
        const auto coefficient = OnePole<>::coefficientForTime (0.0012, modelRate);
        OnePole<> speed;

        // The gain rests at 0.5 and reaches up to 2.1 when the head swings fully negative;
        // positive swings add nothing, hence one slap per cycle. The heads must be at least as
        // long as the wires, since both are read at the same index.
        for (std::size_t i = 0; i < wires.size(); ++i)
            wires[i] *= speed.process (0.5f + 1.6f * std::max (0.0f, -swing[i]), coefficient);

        return withPeak (std::move (wires));
    }

    // The rows fill these by position, so the order of the members is part of the table's format.
    // A ring of 0 is fully damped and 1 wide open.
    double pitchHz, ring;
    Shell shell;
    // wireHz is where the wires start to roll off, and wireDecayMs is their decay at low
    // frequencies before a factor of 1.3, falling to 0.65 of it at 20 kHz.
    double wireHz, wireDecayMs, wireGain;
    Stroke stroke;
    Room room;
};
} // namespace

// Pitch Hz, ring, shell; the wires' top Hz, decay ms and level; stroke and room.
Kind snares()
{
    // Across the rows wireHz climbs from 3200 to 13000 Hz and wireGain from 0.5 to 2.15, which
    // does much of the brightening. A new row belongs with its Tone, and it shifts the number of
    // the rows below.
    return {
        "Snare",
        600.0,
        3900.0,
        {
            { dark, "14x8 maple, slack and fat", 420, Snare { 151, 0.1, maple, 4200, 380, 0.7, centre, booth } },
            { dark, "14x6 under a tea towel", 210, Snare { 155.6, 0.0, maple, 3600, 170, 0.8, centre, dead } },
            { dark, "15-inch field drum, gut snares", 560, Snare { 130.8, 0.5, maple, 3200, 420, 0.9, centre, hall } },
            { dark, "14x7 brass in a cellar", 540, Snare { 164.8, 0.3, brass, 4200, 330, 0.8, centre, cellar } },
            { dark, "14x6 ballad snare, loose wires", 520,
              Snare { 146.8, 0.15, birch, 4500, 560, 0.7, centre, studio } },
            { warm, "14x5 old mahogany, calf head", 340, Snare { 174.6, 0.3, maple, 4800, 300, 0.85, centre, booth } },
            { warm, "14x6 with a wallet on the head", 220, Snare { 164.8, 0.0, alloy, 5400, 200, 0.95, centre, dead } },
            { warm, "14x5 jazz snare, brush slap", 400, Snare { 196, 0.5, maple, 4200, 380, 0.5, brush, booth } },
            { warm, "14x6 bronze in a wooden room", 480, Snare { 185, 0.45, brass, 5400, 350, 0.9, centre, wooden } },
            { round, "14x5 maple, wide open", 460, Snare { 196, 0.9, maple, 5800, 340, 1, centre, studio } },
            { round, "13x7 birch, damped", 260, Snare { 207.7, 0.15, birch, 6000, 230, 1.05, centre, booth } },
            { round, "14x6 concert snare in a hall", 580, Snare { 220, 0.4, brass, 5600, 300, 1.05, centre, hall } },
            { round, "14x5 aluminium, soft stroke", 350, Snare { 185, 0.35, alloy, 6400, 350, 1.05, centre, booth } },
            { punchy, "14x6 brass, rock rim shot", 440, Snare { 196, 0.5, brass, 6500, 330, 1.15, rimShot, studio } },
            { punchy, "14x5 maple, taped, dry rim shot", 200,
              Snare { 207.7, 0.05, maple, 6800, 180, 1.2, rimShot, dead } },
            { punchy, "14x8 steel, big room", 540, Snare { 174.6, 0.3, steel, 7000, 360, 1.2, rimShot, wooden } },
            { punchy, "13x6 birch, tight funk", 230, Snare { 233.1, 0.2, birch, 7200, 190, 1.3, centre, booth } },
            { punchy, "14x5 alloy, ringing break", 380, Snare { 220, 0.8, alloy, 7400, 290, 1.25, rimShot, booth } },
            { crisp, "14x5 aluminium studio snare", 310, Snare { 220, 0.25, alloy, 7800, 290, 1.4, centre, studio } },
            { crisp, "14-inch marching snare, very tight", 260,
              Snare { 329.6, 0.15, birch, 7500, 140, 1.45, centre, yard } },
            { crisp, "13x5 maple with wide wires", 380, Snare { 246.9, 0.3, maple, 8200, 400, 1.45, centre, dead } },
            { crisp, "13x4 with a wire brush", 300, Snare { 261.6, 0.4, alloy, 8500, 290, 0.9, brush, studio } },
            { bright, "14x5 steel, open ring", 470, Snare { 246.9, 1.0, steel, 9000, 390, 1.65, centre, studio } },
            { bright, "13x3 brass piccolo", 290, Snare { 293.7, 0.5, brass, 9500, 270, 1.65, centre, booth } },
            { bright, "14x4 in a tiled room", 480, Snare { 261.6, 0.3, alloy, 10000, 300, 1.7, centre, tiled } },
            { bright, "12x5 side snare, sizzling", 400, Snare { 311.1, 0.35, birch, 10500, 460, 1.7, centre, booth } },
            { sharp, "13x3 steel piccolo, rim shot", 270,
              Snare { 329.6, 0.6, steel, 11000, 230, 1.85, rimShot, booth } },
            { sharp, "10x5 popcorn snare", 170, Snare { 392, 0.25, maple, 11500, 150, 1.9, rimShot, dead } },
            { sharp, "14x4 cranked, reggae crack", 360,
              Snare { 349.2, 1.0, brass, 12000, 220, 2.05, rimShot, studio } },
            { sharp, "12x4 choked, whip-like", 130, Snare { 370, 0.0, alloy, 13000, 110, 2.15, rimShot, dead } },
        }
    };
}
} // namespace quenza::samples
