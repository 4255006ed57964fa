#pragma once

#include "engine/Chunk.h"
#include "engine/OnePole.h"
#include "engine/fx/HeatCurve.h"

namespace quenza
{
/** Sends the mode's band of a stereo signal through the mode's curve, and joins it to the rest again. */
class HeatShaper
{
public:
    using Input = std::array<const float*, 2>;
    using Output = std::array<Chunk, 2>;

    void prepare (double sampleRate) noexcept;

    /** Starts from silence. */
    void setCharacter (const HeatCharacter& newCharacter) noexcept;

    Output process (Input input, std::span<const float> drive) noexcept;

private:
    struct Channel
    {
        OnePole<> split, midTop, midBottom, fizz;
        float previousCurveInput = 0.0f;
    };

    struct Coefficients
    {
        float lowsSplit, midsSplit, highsSplit, midTop, midBottom, fizz;
    };

    Output saturate (Input input, std::span<const float> drive) noexcept;
    Output saturateLows (Input input, std::span<const float> drive) noexcept;
    Output saturateMids (Input input, std::span<const float> drive) noexcept;
    Output saturateHighs (Input input, std::span<const float> drive) noexcept;

    const HeatCharacter* character = &HeatCharacter::of (HeatMode::tape);
    Coefficients coefficients {};
    HeatCurve curve;
    std::array<Channel, 2> channels;
};
} // namespace quenza
