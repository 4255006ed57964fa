#pragma once

#include "editions/kelup/ClapDrive.h"
#include "editions/kelup/ClapHands.h"
#include "editions/kelup/ClapTone.h"
#include "engine/LayerEnvelope.h"
#include "engine/LinearRamp.h"
#include "engine/RateBridge.h"

namespace quenza
{
/** Kelup's layer A.

        taps and tail -- noise colour -- tone -- envelope -- to the session's rate --+-- drive -- output gain
                                                                                  layer B

    The hit is made at the voiced rate; layer B, the drive and the output gain work at the session's.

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
    /** Until the taps and the tail are over and the tone filter has died away. */
    bool hitSounds() const noexcept { return hands.isPlaying() || tone.rings(); }

    bool isSounding() const noexcept { return hitSounds() || bridge.rings(); }

    void followSettings() noexcept;

    /** Silent after the frame on which the hit ends. */
    StereoChunk renderHit (std::size_t numFrames) noexcept;
    void applyColour (StereoChunk& sound) noexcept;

    SynthSettings settings;

    ClapHands hands;
    std::array<NoiseColourGenerator, 2> colours;
    ClapTone tone;
    LayerEnvelope layerEnvelope;
    RateBridge bridge;
    ClapDrive drive;
    LinearRamp outputGain;

    bool stereo = false;
};
} // namespace quenza
