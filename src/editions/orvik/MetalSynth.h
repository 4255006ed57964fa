#pragma once

#include "editions/orvik/LoudnessModel.h"
#include "editions/orvik/MetalEnvelope.h"
#include "editions/orvik/MetalFilter.h"
#include "editions/orvik/MetalNoise.h"
#include "editions/orvik/OscillatorBank.h"
#include "editions/orvik/SynthSettings.h"
#include "engine/LayerEnvelope.h"

namespace quenza
{
/** Orvik's layer A, a `SynthVoice`: metal and noise, blended, driven, filtered and shaped by two envelopes. */
class MetalSynth
{
public:
    void prepare (double newSampleRate);
    void applySettings (const SynthSettings& newSettings) noexcept;
    void trigger (float velocity) noexcept;
    void renderBlock (juce::AudioBuffer<float>& span, const float* sampleLayer) noexcept;

private:
    /** What is fixed at the trigger. A softer hit is quieter, cleaner and has a lower tone filter. */
    struct Hit
    {
        float gain = 1.0f;
        float cutoffFactor = 1.0f;
        float driveOffset = 0.0f;
        bool stereo = false;
    };

    void followSettings() noexcept;
    LoudnessModel::Mix updateSources (double pitchRatio, double tracking) noexcept;
    void updateRing (const BiquadCoefficients& noiseBand) noexcept;
    void updateToneFilter (const LoudnessModel::Mix& mix, double tracking) noexcept;
    void updateLowBand (const LoudnessModel::Mix& mix, double tracking) noexcept;
    double prewarpedAt (double cutoffHz, double lowestHz) const noexcept;
    void snapSmoothers() noexcept;

    std::size_t renderHit (juce::AudioBuffer<float>& span, std::size_t start, std::size_t maxFrames,
                           const float* sampleLayer) noexcept;
    void renderSources (StereoChunk& sound) noexcept;
    void renderIdle (juce::AudioBuffer<float>& span, std::size_t start, std::size_t numFrames,
                     const float* sampleLayer) noexcept;

    double sampleRate = 48000.0;
    SynthSettings settings;
    Hit hit;

    OscillatorBank oscillators;
    MetalNoise noise;
    ConstantPowerRamp blend;
    LinearRamp driveAmount, outputGain;
    MetalFilter filter;
    MetalEnvelope envelope;
    LayerEnvelope layerEnvelope;
    LoudnessModel loudness;
};
} // namespace quenza
