#pragma once

#include "editions/dralo/Flam.h"
#include "engine/Svf.h"
#include "engine/Xorshift.h"

namespace quenza
{
/** The rattle: coloured noise through a bright band-pass. Noise and filter run on from one hit to the next. */
class SnareWires
{
public:
    /** Takes the rate as the voice was given it, because the colours have a fallback of their own. */
    void prepare (double givenSampleRate)
    {
        *this = {};
        colour.prepare (givenSampleRate, 4500.0, 1.0);
    }

    void setColour (NoiseColour newColour) noexcept { colour.setColour (newColour); }

    void trigger (const SnareHit& hit) noexcept
    {
        constexpr auto damping = 1.1111112f;
        const auto decayMs = limit (hit.settings.noiseDecay, 40.0f, 500.0f);

        tuning = SvfCoefficients::design (toneHz (hit), damping, hit.sampleRate);
        flam.trigger (hit);
        decay = Decay::over (decayMs, hit.sampleRate, flam.isPending() ? 0.0f : 1.0f);
    }

    float next() noexcept
    {
        decay.next();

        if (flam.advance())
            decay.raiseTo (1.0f);

        const auto filtered = filter.process (colour.process (noise.nextSigned()), tuning);
        return (0.45f * filtered.high + filtered.band) * 1.35f * (decay.level + flam.getLevel());
    }

    bool hasFaded() const noexcept { return ! flam.isPending() && decay.level < snareFadedLevel; }

    /** For a `most` that is shorter than the shortest decay. */
    std::size_t framesLeft (std::size_t most) const noexcept
    {
        return flam.isPending() ? most : decay.framesAbove (snareFadedLevel, most);
    }

private:
    static double toneHz (const SnareHit& hit) noexcept
    {
        constexpr auto untrackedPitchHz = 180.0;
        const auto hz = limit<double> (hit.settings.noiseTone, 500.0, std::min (8000.0, hit.highestHz));
        const auto tracking = std::pow (hit.pitchHz / untrackedPitchHz, limit01 (hit.settings.wireTrack));
        return limit (hz * tracking, 200.0, std::min (16000.0, hit.highestHz));
    }

    Xorshift noise { 0x6f1bd4a3 };
    NoiseColourGenerator colour;
    SvfCoefficients tuning;
    Svf filter;
    Flam flam;
    Decay decay;
};
} // namespace quenza
