/*
 * Builds two tables of percussion recipes, one for the drum kit and one for hand percussion, by
 * pairing a vibrating body with a pitch, a decay and a room. A body holds ratios with relative
 * gains and decays rather than absolute values, so one body serves many rows: tom covers 71.2 to
 * 261.6 Hz. The bodies defined here join those that the bodies namespace supplies, such as
 * woodBlock and cowbell. Each row stores its Hit as the recipe's model, which takes a Take when it
 * is called. The rows of both tables follow the order in which Tone declares its values.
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

// Partials (ratio, gain, decay); overtones (highest ratio, gain, decay); contact (band, ms, gain); glide.
const Body tom { { { 1, 1, 1 }, { 1.07, 0.2, 0.7 }, { 1.62, 0.45, 0.55 }, { 2.14, 0.3, 0.4 }, { 2.65, 0.2, 0.35 } },
                 { 30, 0.5, 0.3 },
                 { { 900, 7000 }, 22, 0.6 },
                 0.2 };
// The first partial lies below the pitch: for a hit at 98 Hz it is near 61 Hz, and it fades in a
// fifth of the time. The pitch of a hit names the entry with the ratio 1, which need not be the
// lowest.
const Body timpano { { { 0.62, 0.7, 0.2 }, { 1, 1, 1 }, { 1.5, 0.7, 0.95 }, { 1.98, 0.45, 0.8 }, { 2.44, 0.25, 0.7 } },
                     { 14, 0.4, 0.35 },
                     { { 150, 1800 }, 30, 0.4 },
                     0.025 };
// The longest decay belongs to the 1.59 partial and not to the fundamental. With a hit of 650 ms
// the fundamental takes 455 ms, so the sound ends on its second partial.
const Body frameDrum { { { 1, 1, 0.7 }, { 1.59, 0.7, 1 }, { 2.14, 0.5, 0.8 }, { 2.3, 0.3, 0.5 }, { 2.92, 0.25, 0.5 } },
                       { 24, 0.5, 0.45 },
                       { { 300, 4000 }, 28, 0.4 },
                       0.09 };
const Body handDrum {
    { { 0.55, 0.25, 0.35 }, { 1, 1, 1 }, { 1.51, 0.35, 0.55 }, { 1.98, 0.3, 0.45 }, { 2.5, 0.15, 0.35 } },
    { 14, 0.4, 0.25 },
    { { 500, 5000 }, 18, 0.45 },
    0.05
};
// The ratios 1, 1.51, 1.98 and 2.5 are those of handDrum, which keeps a slap and an open tone
// related. The balance differs: the strongest partial is now 1.98 instead of the fundamental, and
// the one at 0.55 is absent.
const Body slappedDrum {
    { { 1, 0.7, 0.8 }, { 1.51, 0.7, 0.9 }, { 1.98, 0.9, 1 }, { 2.5, 0.7, 0.8 }, { 3.1, 0.6, 0.7 } },
    { 11, 0.9, 0.6 },
    { { 700, 4200 }, 26, 0.8 },
    0.06
};
// Shares its first three ratios with frameDrum, but the upper partials stay nearly as strong as
// the fundamental and the contact reaches up to 10 kHz.
const Body timbale { { { 1, 1, 0.7 }, { 1.59, 0.8, 1 }, { 2.14, 0.8, 0.9 }, { 2.65, 0.7, 0.9 }, { 3.16, 0.6, 0.8 } },
                     { 20, 1.1, 0.7 },
                     { { 1500, 10000 }, 14, 0.8 },
                     0.04 };
// The whole-number ratios make this a harmonic sound with a clear note. Its second partial is the
// strongest and longest, so a hit at 277.2 Hz is loudest at 554.4 Hz.
const Body tabla { { { 1, 0.8, 0.9 }, { 2, 1, 1 }, { 3, 0.7, 0.8 }, { 4, 0.4, 0.6 }, { 5, 0.2, 0.5 } },
                   { 14, 0.4, 0.12 },
                   { { 1000, 7000 }, 10, 0.6 },
                   0.012 };
// The negative glide starts the sound below its pitch and lets it rise. The two upper partials are
// weak and far away, so the sliding fundamental dominates.
const Body clayPot {
    { { 1, 1, 1 }, { 7.3, 0.1, 0.2 }, { 11.6, 0.07, 0.15 } }, { 30, 0.15, 0.2 }, { { 200, 3000 }, 20, 0.25 }, -0.25
};
// The contact lasts 110 ms, more than twice as long as for any other body defined here, but its
// gain is low, so it trails behind the knock.
const Body cajon { { { 1, 1, 1 }, { 1.9, 0.6, 0.6 }, { 2.9, 0.5, 0.5 }, { 4.3, 0.4, 0.4 } },
                   { 24, 0.9, 0.55 },
                   { { 1500, 6000 }, 110, 0.25 },
                   0.04 };
// No glide is given, so that member keeps its default. The 0.42 partial outlasts the rest: with a
// decay of 85 ms it takes about 110 ms.
const Body sideStick { { { 0.42, 0.45, 1.3 }, { 1, 1, 1 }, { 1.7, 0.7, 0.8 }, { 2.76, 0.8, 0.7 }, { 4.1, 0.5, 0.5 } },
                       { 13, 0.9, 0.6 },
                       { { 1000, 6000 }, 14, 0.6 } };
const Body hoop { { { 0.3, 0.3, 0.9 }, { 1, 0.9, 0.8 }, { 1.55, 0.8, 1 }, { 2.4, 0.9, 0.9 }, { 3.3, 0.6, 0.7 } },
                  { 9, 1.0, 0.6 },
                  { { 2000, 13000 }, 9, 0.9 } };
// The highest overtone ratio is small because the pitch is already in the kilohertz: 4.8 times
// 4400 Hz is 21.1 kHz, past the 20 kHz at which addMode leaves a mode out.
const Body jingles { { { 1, 0.7, 1 }, { 1.33, 0.9, 0.9 }, { 1.7, 1, 1 }, { 2.1, 0.7, 0.8 } },
                     { 4.8, 1.8, 0.9 },
                     { { 4500, 16000 }, 45, 0.5 } };
} // namespace

// Body, pitch Hz, decay ms, then the room and any bounces with their spacing in ms.

Kind kitPercussion()
{
    // A row inserted in the middle renumbers those after it. The arguments of Hit go by position,
    // so a row with bounces has to name its room first: the castanets give wooden, 1, 22 for one
    // bounce after 22 ms. Rows that stop at the decay leave the room to Hit's default.
    return { "Perc",
             0.0,
             0.0,
             {
                 { dark, "18-inch floor tom", 600, Hit { tom, 71.2, 680, studio } },
                 { dark, "timpano with a felt mallet", 600, Hit { timpano, 98, 950, hall } },
                 { dark, "16-inch floor tom, damped", 340, Hit { tom, 87.3, 330, booth } },
                 { dark, "field drum, wires off", 440, Hit { frameDrum, 110, 470, wooden } },
                 { warm, "13-inch rack tom", 500, Hit { tom, 130.8, 560, studio } },
                 { warm, "small timpano", 580, Hit { timpano, 174.6, 850, wooden } },
                 { warm, "10-inch rack tom", 400, Hit { tom, 174.6, 430, booth } },
                 { warm, "conga, open tone", 340, Hit { handDrum, 220, 360, studio } },
                 { round, "6-inch concert tom", 330, Hit { tom, 261.6, 340, wooden } },
                 { round, "low bongo", 220, Hit { handDrum, 349.2, 210, booth } },
                 { round, "large temple block", 220, Hit { woodBlock, 440, 170, studio } },
                 { punchy, "snare drum, wires off, rim shot", 200, Hit { timbale, 246.9, 160, booth } },
                 { punchy, "conga, closed slap", 150, Hit { slappedDrum, 311.1, 100, booth } },
                 { punchy, "side stick on a deep maple snare", 160, Hit { sideStick, 440, 85, booth } },
                 { punchy, "side stick in a live room", 260, Hit { sideStick, 523.3, 70, studio } },
                 { crisp, "high timbale", 400, Hit { timbale, 523.3, 430, studio } },
                 { crisp, "rock cowbell", 330, Hit { cowbell, 830.6, 350, booth } },
                 { crisp, "orchestral wood block", 240, Hit { woodBlock, 1396.9, 110, wooden } },
                 { bright, "stick on a steel hoop", 190, Hit { hoop, 1046.5, 140, booth } },
                 { bright, "rosewood claves", 230, Hit { woodBar, 2349.3, 150, studio } },
                 { bright, "brake drum", 480, Hit { steel, 1661.2, 560, studio } },
                 { bright, "orchestral castanets, flam", 220, Hit { sticks, 1975.5, 40, wooden, 1, 22 } },
                 { sharp, "piccolo rim click", 100, Hit { hoop, 1760, 45 } },
                 { sharp, "count-in sticks", 130, Hit { sticks, 2637, 42, booth } },
                 { sharp, "mounted tambourine, struck", 260, Hit { jingles, 4400, 240, dead, 2, 2 } },
             } };
}

Kind handPercussion()
{
    // Close bounces merge into one gesture: the guiro's 8 bounces at 9 ms cover about 72 ms, and
    // since each lasts 28 ms it overlaps the next.
    return { "Perc",
             0.0,
             0.0,
             {
                 { dark, "clay pot, palm on the hole", 420, Hit { clayPot, 89.7, 440, booth } },
                 { dark, "large frame drum", 560, Hit { frameDrum, 73.4, 650, wooden } },
                 { dark, "cajon, bass stroke", 260, Hit { cajon, 82.4, 210, booth } },
                 { dark, "small clay pot, rising gulp", 460, Hit { clayPot, 130.8, 560 } },
                 { warm, "tumba, open tone", 400, Hit { handDrum, 164.8, 440, booth } },
                 { warm, "goblet drum, centre stroke", 420, Hit { frameDrum, 146.8, 450, studio } },
                 { warm, "conga, muffled tone", 170, Hit { handDrum, 196, 130 } },
                 { warm, "quinto, open tone", 330, Hit { handDrum, 261.6, 320, wooden } },
                 { round, "slit drum with a rubber mallet", 330, Hit { woodBar, 329.6, 340, booth } },
                 { round, "high bongo, fingertip", 190, Hit { handDrum, 466.2, 170, studio } },
                 { round, "tabla, ringing rim stroke", 480, Hit { tabla, 277.2, 600, booth } },
                 { punchy, "cajon, corner slap", 170, Hit { cajon, 233.1, 95, booth } },
                 { punchy, "djembe slap", 210, Hit { slappedDrum, 293.7, 130, studio } },
                 { punchy, "coconut shells", 120, Hit { woodBlock, 698.5, 70 } },
                 { punchy, "bongo slap", 120, Hit { slappedDrum, 440, 80 } },
                 { crisp, "low agogo bell", 380, Hit { cowbell, 698.5, 440, studio } },
                 { crisp, "goblet drum, rim stroke", 240, Hit { timbale, 659.3, 210, tiled } },
                 { crisp, "guiro, short scrape", 200, Hit { woodBlock, 1480, 28, booth, 8, 9 } },
                 { bright, "high agogo bell", 340, Hit { cowbell, 1108.7, 380, booth } },
                 { bright, "bottle tapped with a coin", 300, Hit { glass, 1864.7, 320, booth } },
                 { bright, "ebony claves in a hall", 380, Hit { woodBar, 2793.8, 120, hall } },
                 { bright, "tambourine on the palm", 360, Hit { jingles, 3900, 280, studio, 5, 9 } },
                 { sharp, "wooden spoons", 95, Hit { stone, 3136, 30, booth } },
                 { sharp, "iron hand clappers", 150, Hit { steel, 3520, 85, booth } },
                 { sharp, "small frame-drum jingles, dry", 160, Hit { jingles, 5300, 120, dead, 1, 2 } },
             } };
}
} // namespace quenza::samples
