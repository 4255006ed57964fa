#pragma once

#include "editions/dralo/SnareBody.h"
#include "editions/dralo/SnareDrive.h"
#include "editions/dralo/SnareRing.h"
#include "editions/dralo/SnareSnap.h"
#include "editions/dralo/SnareWires.h"
#include "engine/LayerEnvelope.h"
#include "engine/RateBridge.h"

namespace quenza
{
/** Dralo's layer A.

        body ----------+
                       blend --+-- envelope -- to the session's rate --+-- drive -- output gain
        wires -- ring -+      snap                                   layer B

    The hit is made at the voiced rate; layer B, the drive and the output gain work at the session's.

    Blend, drive, output, noise colour, layer gain and the envelope act on a sounding hit; the rest waits for the next.
*/
class SnareSynth
{
public:
    void prepare (double newSampleRate);
    void applySettings (const SynthSettings& newSettings) noexcept;
    void trigger (float velocity) noexcept;
    void renderBlock (juce::AudioBuffer<float>& span, const float* sampleLayer) noexcept;

private:
    enum class Stage
    {
        idle,
        strike,
        ringTail // body and wires have faded, and only the ring still sounds
    };

    struct Sources
    {
        Chunk body {}, wires {}, snap {};
        std::size_t numFrames = 0;
    };

    void followSettings() noexcept;
    bool isSounding() const noexcept { return stage != Stage::idle || bridge.rings(); }

    // These stop short of `maxFrames` where the stage ends.
    StereoChunk renderHit (std::size_t maxFrames) noexcept;
    Sources renderStrike (std::size_t maxFrames) noexcept;
    Sources renderRingTail (std::size_t maxFrames) noexcept;

    SynthSettings settings;

    SnareBody body;
    SnareWires wires;
    SnareRing ring;
    SnareSnap snap;
    ConstantPowerRamp blend;
    LayerEnvelope layerEnvelope;
    RateBridge bridge;
    SnareDrive drive;
    LinearRamp outputGain;

    Stage stage = Stage::idle;
    float velocityGain = 1.0f;
};
} // namespace quenza
