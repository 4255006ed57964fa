#pragma once

#include "engine/fx/HeatCharacter.h"

#include <span>

namespace quenza
{
/** A mode's saturation curve at one amount of drive, with the gain that keeps the level. */
class HeatCurve
{
public:
    HeatCurve() = default;
    HeatCurve (const HeatCharacter::Curve& law, float driveAmount) noexcept;

    float getDrive() const noexcept { return drive; }

    /** Shapes up to a chunk of one channel; the harder it is driven, the more it is antialiased.
        `previous` is the input before these, and is moved on.
    */
    void process (std::span<const float> input, float* output, float& previous) const noexcept;

private:
    HeatCharacter::Shape shape {};
    float drive = -1.0f;
    double gain = 1.0, bias = 0.0, offset = 0.0, makeup = 1.0;
};
} // namespace quenza
