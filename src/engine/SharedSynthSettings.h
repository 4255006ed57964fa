#pragma once

#include "engine/HitEnvelope.h"
#include "engine/NoiseColourGenerator.h"

namespace quenza
{
/** No oscillator or filter of a voice is tuned above this. */
constexpr double highestVoiceHz (double sampleRate) noexcept
{
    return 0.45 * sampleRate;
}

/** The part of `SynthSettings` that every edition has, and the only part that shared code touches. */
struct SharedSynthSettings
{
    bool operator== (const SharedSynthSettings&) const = default;

    /** 0 at full velocity, and up to 1 for the softest hit. */
    double softnessAt (float velocity) const noexcept { return (1.0 - limit01 (velocity)) * limit01 (velocitySens); }

    double heldPitchSt() const noexcept { return limit (pitch, -48.0f, 48.0f); }
    double outputGain() const noexcept { return std::pow (10.0, limit (output, -24.0f, 12.0f) * 0.05); }

    NoiseColour noiseType = NoiseColour::white;
    float drive = 0.0f;
    float velocitySens = 0.0f;
    float output = 0.0f; // dB
    float pitch = 0.0f;  // semitones: the bend plus the hit's own offset
    float layerGain = 1.0f;
    HitEnvelope envelope { .sustain = 1.0f };
};
} // namespace quenza
