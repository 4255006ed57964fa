#pragma once

#include "engine/DspMath.h"

namespace quenza
{
/** One draggable point of an envelope view. */
struct EnvelopeHandle
{
    enum class Kind
    {
        parameter,
        sampleAttack,
        sampleDecay,
        sampleLength
    };

    const char* timeId = nullptr;
    const char* levelId = nullptr; // null: the height edits nothing
    Kind kind = Kind::parameter;
    const char* label = nullptr;
    bool mirrored = false; // below the centre line

    // Where the view last placed it.
    float timeMs = 0.0f;
    float level = 0.0f;
    float scale = 1.0f; // timeMs over the parameter's value
};

/** A point of the curve that an envelope view draws for a layer, with that layer's whole length. */
struct LayerAmplitude
{
    float amplitude = 0.0f;
    float lengthMs = 0.0f;
};

/** A decay that starts at time 0 and falls by 60 dB over `decayMs`. */
inline float decayAt (float timeMs, float decayMs) noexcept
{
    return timeMs < 0.0f || decayMs <= 0.0f ? 0.0f : std::exp (static_cast<float> (-ln1000) * timeMs / decayMs);
}
} // namespace quenza
