#pragma once

#include "engine/fx/FxSettings.h"

#include <algorithm>
#include <array>

namespace quenza
{
/** All that sets one mode of Heat apart from the others. */
struct HeatCharacter
{
    // clang-format off
    enum class Shape { tanh, quadratic, exponential, sine, cubic, clip };
    enum class Band { full, lows, mids, highs };
    enum class Filter { none, peak, highShelf };
    // clang-format on

    struct Curve
    {
        Shape shape;
        double baseGain, gainPerDrive;
        double biasPerDrive = 0.0;
        double trimPerDrive = 0.0;   // takes back some of the loudness that the harmonics add
        bool fixedReference = false; // the make-up gain is matched at half scale whatever the drive
    };

    struct Dynamics
    {
        double attackMs, releaseMs;
        float depth; // how much less a quiet passage is driven
        float ratio = 1.0f;
        float thresholdDb = -24.0f;
    };

    struct Tone
    {
        Filter filter = Filter::none;
        double frequencyHz = 0.0, fullGainDb = 0.0, q = 0.0;
    };

    Band band;
    Curve curve;
    Dynamics dynamics;
    std::array<Tone, 2> tone {};

    /** A mode out of range counts as the nearest one. */
    static const HeatCharacter& of (HeatMode mode) noexcept;
};

inline const HeatCharacter& HeatCharacter::of (HeatMode mode) noexcept
{
    static constexpr std::array<HeatCharacter, 9> characters { {
        // Tape
        { Band::full,
          { Shape::tanh, 0.02, 3.5 },
          { 15.0, 220.0, 0.4f, 1.8f, -24.0f },
          { { { Filter::peak, 60.0, 2.2, 2.0 }, { Filter::highShelf, 9000.0, -4.0 } } } },
        // Tube
        { Band::full,
          { Shape::tanh, 0.02, 3.0, 0.3 },
          { 8.0, 130.0, 0.4f },
          { { {}, { Filter::highShelf, 11000.0, -2.0 } } } },
        // Drive
        { Band::mids, { Shape::quadratic, 1.0 / 3.0, 5.0, 0.0, 0.7, true }, { 3.0, 60.0, 0.45f } },
        // Fuzz
        { Band::full,
          { Shape::exponential, 0.0002, 14.0, 0.25 },
          { 1.0, 40.0, 0.6f },
          { { { Filter::peak, 120.0, -3.0, 0.7 }, { Filter::peak, 1200.0, 2.0, 0.8 } } } },
        // Air
        { Band::highs, { Shape::tanh, 0.02, 6.0, 0.22 }, { 5.0, 90.0, 0.35f } },
        // Console
        { Band::full,
          { Shape::sine, 0.02, 1.35 },
          { 20.0, 260.0, 0.3f },
          { { {}, { Filter::highShelf, 14000.0, -0.8 } } } },
        // Transformer
        { Band::lows,
          { Shape::tanh, 0.02, 5.0, 0.0, 0.12 },
          { 20.0, 260.0, 0.35f, 1.6f, -20.0f },
          { { { Filter::peak, 80.0, 1.6, 1.0 }, { Filter::highShelf, 10000.0, -2.5 } } } },
        // Soft
        { Band::full, { Shape::cubic, 0.01, 4.0 }, { 10.0, 150.0, 0.35f } },
        // Hard
        { Band::full, { Shape::clip, 1.0, 11.0, 0.0, 0.0, true }, { 1.0, 30.0, 0.45f } },
    } };

    const auto last = static_cast<int> (characters.size()) - 1;
    return characters[static_cast<std::size_t> (std::clamp (static_cast<int> (mode), 0, last))];
}

/** At or below this drive Heat leaves out its antialiasing, DC blocker, tone filters and compression. */
inline constexpr float heatIdleDrive = 1.0e-4f;
} // namespace quenza
