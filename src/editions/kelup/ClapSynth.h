#pragma once

#include "editions/kelup/ClapDrive.h"
#include "editions/kelup/ClapHands.h"
#include "editions/kelup/ClapTone.h"
#include "engine/LayerEnvelope.h"
#include "engine/LinearRamp.h"

namespace quenza
{
/** Kelup's layer A.

        taps and tail -- noise colour -- tone -- envelope --+-- drive -- output gain
                                                         layer B

    Decays, tone, colour, drive, output, layer gain and the envelope act on a sounding hit; the rest waits for the next.
*/
class ClapSynth
{
public:
    void prepare (double newSampleRate);
    void applySettings (const SynthSettings& newSettings) noexcept;
    void trigger (float velocity) noexcept;
    void renderBlock (juce::AudioBuffer<float>& span, const float* sampleLayer) noexcept;

private:
    void followSettings() noexcept;

    /** Stops short of `maxFrames` where the hit ends. */
    StereoChunk renderHit (std::size_t maxFrames) noexcept;
    void applyColour (StereoChunk& sound) noexcept;

    SynthSettings settings;

    ClapHands hands;
    std::array<NoiseColourGenerator, 2> colours;
    ClapTone tone;
    LayerEnvelope layerEnvelope;
    ClapDrive drive;
    LinearRamp outputGain;

    bool stereo = false;
};
} // namespace quenza
