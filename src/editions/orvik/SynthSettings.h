#pragma once

#include "engine/SharedSynthSettings.h"

namespace quenza
{
enum class MetalBank
{
    six,
    pair
};

/** The pitch of the lowest oscillator at tune 0. */
inline constexpr double metalBaseHz = 205.3;

/** What MetalSynth is told once per block. Amounts without a unit are fractions. */
struct SynthSettings : SharedSynthSettings
{
    SynthSettings() noexcept
    {
        drive = 0.15f;
        velocitySens = 0.6f;
    }

    bool operator== (const SynthSettings&) const = default;

    float tone = 0.4f;
    float decay = 80.0f;        // ms
    float tune = 0.0f;          // semitones
    float toneFilter = 7000.0f; // Hz
    float metallicSpread = 0.6f;
    float noiseColor = 0.5f;
    float holdLevel = 0.0f;
    float holdTime = 2000.0f; // ms
    float lowBand = 0.0f;
    float lowBandHz = 1000.0f;
    MetalBank metalBank = MetalBank::six;
    float stereoWidth = 0.0f;
    float xmod = 0.0f;
    float toneReso = 0.0f;
    float noiseRing = 0.0f; // -1..1
    float noiseRingHz = 5000.0f;
    float filterTrack = 0.0f;
};
} // namespace quenza
