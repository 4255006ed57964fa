/*
 * Compresses the sound with one of two compressors, then applies make-up gain, trim, a soft
 * clipper and the dry/wet mix. process picks the compressor, hands the ramps their targets and
 * works chunk by chunk, so make-up, trim, depth and mix glide while the mode and the ceiling
 * change at once. prepare must come first, since it gives the ramps and compressors their rate;
 * restart settles the ramps without a glide.
 */
#include "engine/fx/PressStage.h"

#include "engine/FastMath.h"

namespace quenza
{
namespace
{
constexpr float fullAmountThresholdDb = -40.0f;
constexpr float clipKnee = 0.35f; // the part of the ceiling in which the clipper bends

double makeUpGain (const PressStage::Settings& settings) noexcept
{
    // Multi gets no make-up here, only the output gain.
    const auto makeUpDb =
        settings.mode == PressMode::multi ? 0.0 : SingleBandCompressor::makeUpDb (settings.mode, settings.thresholdDb);
    return juce::Decibels::decibelsToGain (makeUpDb + settings.outputGainDb);
}

// Up to 65% of the ceiling the input passes unchanged; beyond that, tanh bends the excess towards
// the ceiling. With a ceiling of 1, an input of 1 becomes 0.65 + 0.35 * tanh (1), about 0.92. The
// ceiling must be above zero, because the excess is divided by the headroom.
float softClip (float input, float ceiling) noexcept
{
    const auto threshold = ceiling * (1.0f - clipKnee);
    const auto headroom = ceiling - threshold;
    const auto straight = limit (input, -threshold, threshold);
    return straight + headroom * fastTanh ((input - straight) * (1.0f / headroom));
}
} // namespace

PressStage::Settings PressStage::settingsFrom (const FxSettings& fx) noexcept
{
    // The one amount drives either the threshold or the depth, and the other rests at zero: 0.5
    // means -20 dB in the single-band modes.
    const auto multi = fx.pressMode == PressMode::multi;

    return { .mode = fx.pressMode,
             .thresholdDb = multi ? 0.0f : fx.pressAmount * fullAmountThresholdDb,
             .multiAmount = multi ? fx.pressAmount : 0.0f,
             .mix = fx.pressMix,
             .ceilingDb = fx.outClipOn ? -0.3f : 24.0f };
}

void PressStage::prepare (double sampleRate, int) noexcept
{
    const auto rate = validSampleRate (sampleRate);
    singleBand.prepare (rate);
    multiband.prepare (rate);

    makeUp.prepare (rate, 0.05);
    makeUp.jumpTo (1.0);
    trim.prepare (rate, 0.02);
    trim.jumpTo (1.0);
    multiAmount.prepare (rate, 0.05);
    multiAmount.jumpTo (0.0);
    mix.prepare (rate, 0.02);
}

void PressStage::reset() noexcept
{
    singleBand.reset();
    multiband.reset();
}

void PressStage::restart (const Settings& settings) noexcept
{
    reset();
    setTargets (settings);

    // Snapping goes to the target, so the targets have to be set first.
    for (auto* ramp : { &makeUp, &trim, &multiAmount, &mix })
        ramp->snap();
}

void PressStage::process (juce::AudioBuffer<float>& span, const Settings& settings) noexcept
{
    selectMode (settings.mode);
    setTargets (settings);

    const auto ceiling = juce::Decibels::decibelsToGain (settings.ceilingDb);
    forEachChunk (span, chunkFrames,
                  [&] (Channels channels, std::size_t numFrames)
                  { processChunk (channels, numFrames, settings, ceiling); });
}

void PressStage::setTargets (const Settings& settings) noexcept
{
    makeUp.setTarget (makeUpGain (settings));
    trim.setTarget (juce::Decibels::decibelsToGain (settings.trimGainDb));
    multiAmount.setTarget (limit01 (settings.multiAmount));
    mix.setTarget (limit01 (settings.mix));
}

void PressStage::selectMode (PressMode newMode) noexcept
{
    // A change between two single-band modes clears nothing, so the detector carries on.
    const auto oldMode = std::exchange (mode, newMode);

    // The compressor that takes over has not heard the recent past.
    if (newMode != oldMode && newMode == PressMode::multi)
        multiband.reset();
    else if (newMode != oldMode && oldMode == PressMode::multi)
        singleBand.reset();
}

void PressStage::processChunk (Channels channels, std::size_t numFrames, const Settings& settings,
                               float ceiling) noexcept
{
    // All four ramps advance in every mode, so that none lags behind after a switch.
    const auto depth = multiAmount.next (numFrames);
    const auto gain = makeUp.next (numFrames);
    const auto trimGain = trim.next (numFrames);
    const auto wet = mix.next (numFrames);

    StereoChunk sound (channels, numFrames);

    if (mode == PressMode::multi)
        multiband.process (sound, depth, settings.bandAmounts);
    else
        singleBand.process (sound, mode, settings.thresholdDb);

    // The compressors work on sound, so channels still holds the dry signal for the mix.
    for (std::size_t side = 0; side < channels.size(); ++side)
        for (std::size_t i = 0; i < numFrames; ++i)
            channels[side][i] =
                blend (channels[side][i], softClip (sound[side][i] * gain[i] * trimGain[i], ceiling), wet[i]);
}
} // namespace quenza
