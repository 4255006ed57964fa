#pragma once

#include "engine/SharedSynthSettings.h"

namespace quenza
{
/** What SnareSynth is told once per block. Amounts without a unit are fractions. */
struct SynthSettings : SharedSynthSettings
{
    SynthSettings() noexcept
    {
        drive = 0.15f;
        velocitySens = 0.65f;
    }

    bool operator== (const SynthSettings&) const = default;

    float blend = 0.55f;
    float tonePitch = 180.0f; // Hz
    float pitchDrop = 0.4f;
    float toneDecay = 120.0f;  // ms
    float noiseTone = 3000.0f; // Hz
    float noiseDecay = 180.0f; // ms
    float snap = 0.5f;
    float ringAmount = 0.0f;
    float ringTune = 24.0f; // semitones
    float ringDamp = 0.3f;
    float wireTrack = 0.0f;
    float bodyShape = 0.0f;
    float bodyFm = 0.0f;
    float dropCurve = 0.0f; // -1..1
    int flamTaps = 0;
    float flamSpread = 18.0f; // ms
};
} // namespace quenza
