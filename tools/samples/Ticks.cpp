/*
 * Builds the "Tick" kind of sound: a name, two figures and a table of struck-object presets. Each
 * row pairs a tone and a label with a Hit that describes the strike by material, pitch and decay,
 * so adding or retuning a sound means editing data only. Rows are grouped by tone, running from
 * dark to sharp.
 */
#include "Body.h"
#include "Recipe.h"

namespace quenza::samples
{
namespace
{
using enum Tone;
using namespace bodies;
using namespace rooms;

// Internal to this file and shared by the keyboard key, wall switch, relay and pen click rows, so
// a change here alters all four.
const Body plastic { { { 1, 1, 1 }, { 1.42, 0.7, 0.8 }, { 2.05, 0.5, 0.7 } },
                     { 6, 1.1, 0.8 },
                     { { 1500, 12000 }, 7, 0.9 } };
} // namespace

// Material, pitch Hz, decay ms, then the room and any bounces with their spacing in ms.
Kind ticks()
{
    // Values are matched by position, so a row that needs bounces must also name its room. For
    // example, the small ratchet is steel at 3600 Hz with a 20 ms decay, in the dead room, with 3
    // bounces spaced 9 ms; the bamboo tap stops after its decay and leaves the rest to Hit's
    // defaults.
    return { "Tick",
             1100.0,
             11500.0,
             {
                 { dark, "long-case clock", 130, Hit { woodBlock, 820, 60, booth, 1, 14 } },
                 { dark, "knuckle on a wooden box", 80, Hit { woodBlock, 980, 35 } },
                 { dark, "heavy keyboard key", 85, Hit { plastic, 900, 28, dead, 1, 9 } },
                 { dark, "bamboo tap", 95, Hit { woodBar, 1400, 70 } },
                 { warm, "wooden metronome", 100, Hit { woodBlock, 1450, 50, booth } },
                 { warm, "pencil on a desk", 65, Hit { sticks, 1250, 30 } },
                 { warm, "wall switch", 75, Hit { plastic, 1450, 22, dead, 1, 6 } },
                 { warm, "clay tile", 90, Hit { stone, 1850, 60 } },
                 { round, "table-tennis ball", 90, Hit { woodBar, 2350, 45, booth } },
                 { round, "two pebbles", 60, Hit { stone, 2200, 26 } },
                 { round, "china cup, held", 125, Hit { glass, 2400, 110 } },
                 { punchy, "drumsticks crossed", 80, Hit { sticks, 1900, 32 } },
                 { punchy, "billiard balls", 60, Hit { stone, 2700, 16 } },
                 { punchy, "relay closing", 55, Hit { plastic, 2400, 15 } },
                 { punchy, "stick on a cymbal stand", 75, Hit { steel, 2700, 34 } },
                 { crisp, "pen click", 70, Hit { plastic, 3300, 16, dead, 1, 11 } },
                 { crisp, "small ratchet", 95, Hit { steel, 3600, 20, dead, 3, 9 } },
                 { crisp, "glass marbles", 70, Hit { glass, 4500, 40 } },
                 { bright, "coin on a counter", 150, Hit { steel, 4600, 130, dead, 2, 17 } },
                 { bright, "pocket watch", 80, Hit { steel, 5300, 30, dead, 1, 7 } },
                 { bright, "triangle, held", 120, Hit { glass, 6400, 110 } },
                 { bright, "scissors closing", 90, Hit { stone, 6500, 40, booth, 2, 4 } },
                 { sharp, "nail on a steel rule", 65, Hit { steel, 7200, 34 } },
                 { sharp, "spark", 52, Hit { stone, 8800, 10 } },
                 { sharp, "pin on glass", 58, Hit { glass, 10800, 26 } },
             } };
}
} // namespace quenza::samples
