#pragma once

#include "editions/orvik/LoudnessModel.h"
#include "editions/orvik/MetalEnvelope.h"
#include "editions/orvik/MetalFilter.h"
#include "editions/orvik/MetalNoise.h"
#include "editions/orvik/OscillatorBank.h"
#include "editions/orvik/SynthSettings.h"
#include "engine/LayerEnvelope.h"
#include "engine/RateBridge.h"

namespace quenza
{
/** Orvik's layer A, a `SynthVoice`: metal and noise, blended, driven, filtered and shaped by two envelopes.

    The hit is made at the voiced rate and carried to the session's, where the output gain and layer B, through its own
    copy of the drive, join it.
*/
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

    bool isSounding() const noexcept { return envelope.isActive() || bridge.rings(); }

    /** Stops short where the hit ends. */
    StereoChunk renderHit (std::size_t maxFrames) noexcept;
    void renderSources (StereoChunk& sound) noexcept;
    void finish (StereoChunk& sound, const float* sampleLayer) noexcept;
    void renderIdle (juce::AudioBuffer<float>& span, std::size_t start, std::size_t numFrames,
                     const float* sampleLayer) noexcept;

    SynthSettings settings;
    Hit hit;

    OscillatorBank oscillators;
    MetalNoise noise;
    ConstantPowerRamp blend;
    LinearRamp driveAmount;
    MetalFilter filter;
    MetalEnvelope envelope;
    LayerEnvelope layerEnvelope;
    LoudnessModel loudness;

    RateBridge bridge;
    LinearRamp sampleLayerDrive, outputGain; // at the session's rate
};
} // namespace quenza
