#pragma once

#include "engine/LinearRamp.h"
#include "engine/fx/PressCompressors.h"

namespace quenza
{
/** The compressor: one band or three, then make-up gain, a soft clipper and the mix. */
class PressStage
{
public:
    struct Settings
    {
        PressMode mode = PressMode::drum;
        float thresholdDb = 0.0f; // of the single-band modes
        float multiAmount = 0.0f;
        float mix = 1.0f;
        float ceilingDb = -0.3f;

        // No parameter reaches these.
        float outputGainDb = 0.0f, trimGainDb = 0.0f;
        MultibandCompressor::Amounts bandAmounts;
    };

    static Settings settingsFrom (const FxSettings& fx) noexcept;

    void prepare (double sampleRate, int maxBlockSize) noexcept;

    /** Clears the compressors; the glides go on from where they are. */
    void reset() noexcept;

    /** Clears the compressors and settles every glide on these settings. */
    void restart (const Settings& settings) noexcept;

    void process (juce::AudioBuffer<float>& span, const Settings& settings) noexcept;

private:
    void setTargets (const Settings& settings) noexcept;
    void selectMode (PressMode newMode) noexcept;
    void processChunk (Channels channels, std::size_t numFrames, const Settings& settings, float ceiling) noexcept;

    PressMode mode = PressMode::drum;
    SingleBandCompressor singleBand;
    MultibandCompressor multiband;
    LinearRamp makeUp, trim, multiAmount, mix;
};
} // namespace quenza
