#pragma once

#include "editions/dralo/BodyShape.h"
#include "editions/dralo/PitchDrop.h"
#include "engine/OnePole.h"

namespace quenza
{
/** The tone of the drum: a fundamental and an overtone, which can also modulate the fundamental's phase. */
class SnareBody
{
public:
    void prepare() { shape.prepare(); }
    void trigger (const SnareHit& hit) noexcept;
    Chunk render (std::size_t numFrames) noexcept;

    bool hasFaded() const noexcept { return fundamental.decay.level < snareFadedLevel; }
    std::size_t framesLeft (std::size_t most) const noexcept
    {
        return fundamental.decay.framesAbove (snareFadedLevel, most);
    }

private:
    /** One partial over one chunk. */
    struct Track
    {
        Chunk hz, phase, level, harmonicsThatFit;
    };

    struct Partial
    {
        void advance (Track& track, std::size_t frame, float frameSeconds) noexcept;

        Decay decay;
        float phase = 0.0f;
    };

    struct Modulation
    {
        float index = 0.0f;
        bool isOn = false;
        bool isGuarded = false; // the sidebands would alias at the full index
    };

    void modulate (Track& carrier, const Track& modulator, std::size_t numFrames) const noexcept;

    PitchDrop drop;
    Partial fundamental, overtone;
    BodyShape shape;
    Modulation fm;
    OnePole<float> attack;
    float attackCoefficient = 1.0f, inverseRate = 0.0f, highestHz = 0.0f;
};
} // namespace quenza
