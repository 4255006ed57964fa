#pragma once

#include "engine/LinearRamp.h"
#include "engine/NoiseColourGenerator.h"
#include "engine/RingResonator.h"
#include "engine/Svf.h"
#include "engine/Xorshift.h"

namespace quenza
{
/** Coloured noise through a band-pass and an optional ring. In stereo, a second such noise is the side signal. */
class MetalNoise
{
public:
    static constexpr float bandDamping = 1.3333334f;

    struct Ring
    {
        float frequencyHz = 0.0f;
        float feedback = 0.0f;
        bool oddOnly = false;
    };

    /** Allocates. Takes the rate as the voice was given it, because the colours have a fallback of their own. */
    void prepare (double givenSampleRate);

    /** Fixes the width, and whether the noise rings, for the whole hit. Every hit plays the same noise. */
    void start (float newWidth, bool ring) noexcept;

    void setColour (NoiseColour colour) noexcept;
    void setBand (double prewarpedCentre) noexcept { band.setTarget (prewarpedCentre); }
    void setRing (const Ring& ring, double compensation) noexcept;
    void setLevel (double gain) noexcept { level.setTarget (gain); }
    void snap() noexcept;

    bool isRinging() const noexcept { return ringing; }

    void render (StereoChunk& output) noexcept;

private:
    struct Source
    {
        Xorshift random;
        NoiseColourGenerator colour;
        Svf bandPass;
        RingResonator ring;
    };

    void renderSource (Source& source, const Chunk& centres, Chunk& output, std::size_t numFrames) const noexcept;
    void spread (StereoChunk& midAndSide) const noexcept;

    double sampleRate = 48000.0;
    std::array<Source, 2> sources; // mid and side
    LinearRamp band, level;
    float width = 0.0f, widthGain = 1.0f, ringOutputGain = 1.0f;
    bool ringing = false;
};
} // namespace quenza
