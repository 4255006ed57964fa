#pragma once

#include "engine/SharedSynthSettings.h"

namespace quenza
{
/** What ClapSynth is told once per block. Amounts without a unit are fractions. */
struct SynthSettings : SharedSynthSettings
{
    SynthSettings() noexcept
    {
        drive = 0.1f;
        velocitySens = 0.7f;
    }

    bool operator== (const SynthSettings&) const = default;

    int taps = 4;
    float spread = 12.0f; // ms
    float tone = 1800.0f; // Hz
    float toneWidth = 0.5f;
    float tapDecay = 12.0f;   // ms
    float tailDecay = 180.0f; // ms
    float tailLevel = 0.5f;
    float humanize = 0.3f;
    float handWidth = 0.0f;
    float accent = 0.0f;
    float toneSweep = 0.0f;  // semitones
    float sweepTime = 60.0f; // ms
    float sweepCurve = 0.0f; // -1..1
    float dirt = 0.0f;
};
} // namespace quenza
