#pragma once

#include "engine/HitEnvelope.h"
#include "engine/NoiseColourGenerator.h"

namespace quenza
{
/** The part of `SynthSettings` that every edition has, and the only part that shared code touches. */
struct SharedSynthSettings
{
    bool operator== (const SharedSynthSettings&) const = default;

    NoiseColour noiseType = NoiseColour::white;
    float drive = 0.0f;
    float velocitySens = 0.0f;
    float output = 0.0f; // dB
    float pitch = 0.0f;  // semitones: the bend plus the hit's own offset
    float layerGain = 1.0f;
    HitEnvelope envelope { .sustain = 1.0f };
};
} // namespace quenza
