/*
 * Synthesises cymbals from dense random modes and filtered noise, then adds the stick and any
 * loose metal. The full ring is built one third-octave band at a time, with level and decay taken
 * from the plate's size, weight and brightness, while the bell is a short list of fixed ratios.
 * Both return a peak of 1, and withStick and withRattle then take such a signal and layer more on
 * it. The random draws come from the one generator in the Take, so changing their number or order
 * changes what follows.
 */
#include "Plate.h"

#include <array>

namespace quenza::samples
{
namespace
{
/** A plate's modes lie evenly along the frequency axis, and its pitch goes with thickness over area. */
double modeSpacingHz (const Plate& plate)
{
    // A 20-inch plate of weight 1 gets a mode every 20 Hz, a 14-inch one every 41 Hz. The weight
    // must be above zero, because modesIn advances by this spacing and would otherwise never reach
    // the end of its band.
    return 8000.0 * plate.weight / (plate.inches * plate.inches);
}

double levelAt (const Plate& plate, double hz)
{
    // The hum is at 375 Hz for a medium 20-inch plate. Two humps, each a high-pass times a
    // low-pass, are joined by hypot because they add as powers.
    const auto humHz = 7500.0 * std::sqrt (plate.weight) / plate.inches;
    const auto shimmer = rollOff (0.62 * plate.shimmerHz / hz, 1.8) * rollOff (hz / (1.45 * plate.shimmerHz), 1.7);
    const auto body = rollOff (0.8 * humHz / hz, 3.0) * rollOff (hz / (1.6 * humHz), 1.0);
    return std::hypot (shimmer, fromDb (plate.bodyDb) * body);
}

double decayMsAt (const Plate& plate, double hz)
{
    // Lows ring for 1.3 times decayMs, 11 kHz for 0.65 times, and decayMs itself holds near 4.4
    // kHz.
    return plate.decayMs * 1.3 / (1.0 + std::pow (hz / 11000.0, 1.3));
}

/** With the same power as `noise` in that band. */
Signal modesIn (Take& take, const Plate& plate, Band band)
{
    auto modes = take.silence();
    const auto spacingHz = modeSpacingHz (plate);
    // The gain grows with the root of the spacing, so a plate with few modes has as much power per
    // kilohertz as one with many.
    const auto meanGain = std::sqrt (spacingHz / 1000.0) * 0.65;

    // A random offset keeps modes from lining up at the band edges.
    auto hz = band.lowHz + spacingHz * take.random.between (0.0, 1.0);

    while (hz < band.highHz)
    {
        // As bell stays within 3, a mode strays at most 19.5 dB from the mean.
        const auto gain = meanGain * fromDb (6.5 * take.random.bell());
        const auto decayMs = decayMsAt (plate, hz) * take.random.octaves (0.55);

        // Hammering splits each mode into two, which beat.
        for (int twin = 0; twin < 2; ++twin)
            addMode (modes, { hz + take.random.between (-4.0, 4.0), decayMs, gain * take.random.between (0.5, 1.2),
                              take.random.between (0.0, twoPi) });

        hz += spacingHz * take.random.between (0.2, 1.8);
    }

    return modes;
}

// The click is a filtered noise burst, repeated for each touch; the knock is a short three-mode
// tone at knockHz.
struct StickSound
{
    Band click;
    double clickMs, knockHz, knock;
    int touches;
};

// withStick indexes this by the value of Stick, so the rows must keep the order of that enum.
constexpr std::array<StickSound, 5> stickSounds { {
    { { 2000.0, 10000.0 }, 12.0, 950.0, 0.2, 1 },  // wood
    { { 5000.0, 17000.0 }, 8.0, 1500.0, 0.1, 1 },  // nylon
    { { 700.0, 7000.0 }, 24.0, 480.0, 0.2, 1 },    // shank
    { { 150.0, 1200.0 }, 30.0, 210.0, 0.3, 1 },    // felt
    { { 2500.0, 13000.0 }, 10.0, 1200.0, 0.08, 6 } // rods
} };
} // namespace

Signal Plate::ring (Take& take) const
{
    auto sum = take.silence();

    for (const auto band : thirdOctaves())
    {
        const auto hz = band.centreHz();
        const auto height = hz / (hz + 2500.0);
        // This is a share of power, hence the square roots: modes and noise together keep the same
        // power at any split. It must not exceed 1, or the root of the modes' share becomes NaN.
        const auto noisy = washShare * height;

        auto part = shaped (modesIn (take, *this, band), [noisy] (double) { return std::sqrt (1.0 - noisy); });
        mix (part, decayed (noise (take, band), decayMsAt (*this, hz)), std::sqrt (noisy));

        // At 10 kHz the height is 0.8, so the band starts at 0.32 and climbs to 1 with a time
        // constant of 0.8 times bloomMs. A bloomMs of 0 must skip this, as it would divide by
        // zero.
        if (bloomMs > 0.0)
            part = shaped (std::move (part),
                           [&] (double ms) { return 1.0 - 0.85 * height * std::exp (-ms / (bloomMs * height)); });

        // The profile and the lathing favour some regions: this is what tells two cymbals of one size apart.
        mix (sum, part, levelAt (*this, hz) * fromDb (2.2 * take.random.bell()));
    }

    return withPeak (std::move (sum));
}

Signal Plate::ringBell (Take& take) const
{
    auto sum = take.silence();
    const auto pitchHz = 15000.0 * std::sqrt (weight) / inches;

    for (const auto ratio : { 1.0, 1.93, 2.71, 3.18, 3.62, 4.25, 4.8, 5.5, 6.3, 7.1, 7.9, 8.8, 9.9, 11.2, 12.7, 14.5 })
    {
        const auto hz = pitchHz * ratio * take.random.octaves (0.06);
        const auto gain = rollOff (1500.0 / hz, 1.0) * rollOff (hz / shimmerHz, 1.5) * take.random.between (0.4, 1.0);

        // The draws sit inside braces, where C++ evaluates from left to right, so several in one
        // statement still have a fixed order.
        for (int twin = 0; twin < 2; ++twin)
            addMode (sum, { hz + take.random.between (-5.0, 5.0), 0.9 * decayMsAt (*this, hz), gain / (1 + twin),
                            take.random.between (0.0, twoPi) });
    }

    return withPeak (std::move (sum));
}

Signal withStick (Take& take, Signal cymbal, Stick stick, double level)
{
    const auto& sound = stickSounds[static_cast<std::size_t> (stick)];
    const auto gain = level * (0.3 + take.hardness);
    cymbal = withPeak (std::move (cymbal));

    for (int touch = 0; touch < sound.touches; ++touch)
    {
        // For rods the sixth touch lands 5 to 12.5 ms after the first, at a third of its gain.
        const auto delayMs = touch * take.random.between (1.0, 2.5);
        mix (cymbal, burst (take, sound.click, sound.clickMs), gain / (1.0 + 0.4 * touch), delayMs);
    }

    const auto knockHz = sound.knockHz * take.random.octaves (0.25);

    for (const auto ratio : { 1.0, 2.76, 5.4 })
        addMode (cymbal, { knockHz * ratio, 35.0 / std::sqrt (ratio), gain * sound.knock / std::sqrt (ratio) });

    return cymbal;
}

Signal withRattle (Take& take, Signal cymbal, double contactsPerSecond, double depth)
{
    const auto contact = decayed (Signal (framesIn (25.0), 1.0f), 18.0);
    auto contacts = take.silence();

    // The steps average 1000 / contactsPerSecond, so a rate of 20 gives gaps of 15 to 85 ms. The
    // rate must be above zero.
    for (auto ms = 3.0; framesIn (ms) < contacts.size(); ms += take.random.between (300.0, 1700.0) / contactsPerSecond)
        mix (contacts, contact, take.random.between (0.3, 1.0), ms);

    // Each contact throws the energy that the cymbal still has into its highs.
    auto buzz = highPassed (cymbal, 3500.0);
    std::ranges::transform (buzz, lowPassed (contacts, 1500.0), buzz.begin(), std::multiplies());
    mix (cymbal, buzz, 2.0 * depth);
    return cymbal;
}
} // namespace quenza::samples
