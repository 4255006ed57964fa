#pragma once

#include "engine/LinearRamp.h"
#include "engine/Svf.h"

namespace quenza
{
/** The resonant tone high-pass, crossfaded with a band-pass that lets a low band of the same input through. */
class MetalFilter
{
public:
    static constexpr float lowBandDamping = 0.71428573f;

    void prepare (double sampleRate) noexcept;
    void reset() noexcept;

    /** Clears the filters that a hit begins with. */
    void start (bool withLowBand, bool stereo) noexcept;

    void setHighPass (double prewarpedCutoff, float newDamping, double compensation) noexcept;
    void setLowBand (float amount, double prewarpedCentre, double gain) noexcept;
    void snap() noexcept;

    bool isLowBandHeard() const noexcept { return ! balance.restsAtStart(); }

    /** A low band that fades out during a span keeps running to the end of it. */
    void beginSpan() noexcept { lowBandRuns = isLowBandHeard(); }

    void process (StereoChunk& sound) noexcept;

private:
    using Filters = std::array<Svf, 2>;

    void applyHighPass (StereoChunk& sound) noexcept;
    void mixInLowBand (const StereoChunk& input, StereoChunk& sound) noexcept;

    Filters highPass, lowBand;
    LinearRamp cutoff, damping, highPassGain, lowBandCentre, lowBandGain;
    ConstantPowerRamp balance;
    bool lowBandRuns = false;
};
} // namespace quenza
