#pragma once

#include "engine/Biquad.h"
#include "engine/LinearRamp.h"
#include "engine/fx/HeatDynamics.h"
#include "engine/fx/HeatShaper.h"

namespace quenza
{
/** Saturation in nine characters. */
class HeatStage
{
public:
    struct Settings
    {
        HeatMode mode = HeatMode::tape;
        float drive = 0.0f;
        float mix = 1.0f;
    };

    static Settings settingsFrom (const FxSettings& fx) noexcept { return { fx.heatMode, fx.heatDrive, fx.heatMix }; }

    void prepare (double newSampleRate, int maxBlockSize);

    /** The drive then fades in over 20 ms. */
    void reset() noexcept;

    /** The fade-in is part of the sound, so there is no glide to settle. */
    void restart (const Settings&) noexcept { reset(); }

    void process (juce::AudioBuffer<float>& span, const Settings& settings) noexcept;

private:
    /** What follows the curve, for one channel. */
    struct Channel
    {
        OnePole<> offset;
        std::array<Biquad, 2> tone;
        OnePole<> belowGain;
    };

    void setCharacter (const HeatCharacter& newCharacter) noexcept;
    void designTone (float drive) noexcept;
    void processChunk (Channels samples, std::size_t numFrames) noexcept;

    double sampleRate = 48000.0;
    const HeatCharacter* character = nullptr;
    LinearRamp driveRamp, mixRamp;

    HeatDynamics dynamics;
    HeatShaper shaper;
    std::array<Channel, 2> channels;

    float slowDcCoefficient = 0.0f, fastDcCoefficient = 0.0f;
    std::size_t fastDcFramesLeft = 0;

    std::array<BiquadCoefficients, 2> tone;
    float toneAmount = -1.0f;
    std::size_t framesSinceToneDesign = 0;
};
} // namespace quenza
