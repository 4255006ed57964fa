#pragma once

#include "engine/Chunk.h"
#include "engine/fx/FxSettings.h"

namespace quenza
{
/** Glides Grit's settings, and turns them into what its sections need for each sample of a chunk. */
class GritControls
{
public:
    /** A level is a section's switch on its way between 0 and 1. */
    struct Values
    {
        Chunk foldLevel, foldDrive, foldShape, foldGain;
        Chunk crushLevel, crushStep;
        Chunk holdLevel, holdRateHz;
        Chunk mix;
    };

    void prepare (double sampleRate) noexcept;

    /** The next settings are taken at once. */
    void reset() noexcept { primed = false; }

    void setTarget (const GritSettings& settings) noexcept;

    /** The glides take one step a frame, which lasts for `oversampling` samples. */
    const Values& next (std::size_t numFrames, std::size_t oversampling) noexcept;

private:
    struct Position
    {
        bool operator== (const Position&) const = default;

        float fold, foldShape, bits, rateOctaves, mix;
        float foldLevel, crushLevel, holdLevel;
    };

    Position nextPosition() const noexcept;
    void write (std::size_t start, std::size_t count) noexcept;

    float glideCoefficient = 0.0f, switchCoefficient = 0.0f;
    Position position {}, target {};
    Values values {};
    bool primed = false;
    bool valuesAreLevel = false; // all of `values` stand at `position`
};
} // namespace quenza
