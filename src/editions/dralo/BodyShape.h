#pragma once

#include "editions/dralo/BandLimitedWavetables.h"
#include "engine/Chunk.h"

namespace quenza
{
/** The waveform of the body's partials: a sine at 0, a triangle at 0.5, a sawtooth at 1. */
class BodyShape
{
public:
    /** Not for the audio thread. */
    void prepare() { tables = &BandLimitedWavetables::shared(); }

    void setShape (float shape) noexcept;

    /** The wave at each phase, in cycles, with no more harmonics than there is room for. */
    Chunk wave (const Chunk& phases, const Chunk& harmonicsThatFit, std::size_t numFrames) const noexcept;

private:
    void addTables (Chunk& sum, const Chunk& phases, const Chunk& harmonicsThatFit,
                    std::size_t numFrames) const noexcept;

    const BandLimitedWavetables* tables = nullptr;
    float sineWeight = 1.0f, triangleWeight = 0.0f, sawtoothWeight = 0.0f;
};
} // namespace quenza
