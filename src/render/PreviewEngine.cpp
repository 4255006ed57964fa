/*
 * Renders one hit block by block and folds each block into a trace, until the hit has died away or
 * the trace is full. Starting the hit sets up the voices, effects and guard, so it comes before
 * the first block. Each block runs from sample and synth through the effects to the guard, and its
 * peak decides whether the loop goes on.
 */
#include "render/PreviewEngine.h"

#include "engine/NoteDivision.h"

namespace quenza
{
namespace
{
constexpr auto sampleRate = PreviewTrace::sampleRate;

/** For how many samples a hit must be quiet before it counts as over: long enough for an echo to come back. */
int tailLimit (const FxSettings& fx) noexcept
{
    const auto isSynced = fx.relaySync && fx.tempo > 0.0;
    const auto echoMs = isSynced ? divisionMs (relayDivisions, fx.relayDivision, fx.tempo) : fx.relayTimeMs;
    // With echoes 400 ms apart the limit is 2.5 * 400 = 1000 ms, or 44100 samples; with the relay
    // off it is 300 ms.
    return static_cast<int> (std::max (fx.relayOn ? 2.5 * echoMs : 0.0, 300.0) * 0.001 * sampleRate);
}
} // namespace

PreviewEngine::PreviewEngine()
{
    fxChain.prepare (sampleRate, blockSize, buffer.getNumChannels());
}

void PreviewEngine::render (const EngineSettings& settings, PreviewTrace& trace)
{
    const juce::ScopedNoDenormals noDenormals;
    trace.clear();
    startHit (settings);

    const auto quietLimit = tailLimit (settings.fx);
    auto quietSamples = 0;

    for (int start = 0; start < PreviewTrace::numSamples; start += blockSize)
    {
        // The last block is short: 232 full blocks cover 118784 samples, which leaves 286.
        const auto count = std::min (PreviewTrace::numSamples - start, blockSize);
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), count);
        renderNextBlock (settings, block);

        const auto blockPeak = trace.reduceIntoTrace (block, start);
        // The trace's peak already includes this block. A peak of 1 gives a threshold of 0.004,
        // capped to 0.0015, so quiet means at most 0.000375.
        const auto isQuiet = blockPeak <= 0.25f * std::min (trace.visibleThreshold(), 0.0015f);
        quietSamples = isQuiet ? quietSamples + count : 0;

        // A sample that is still playing may be in a quiet gap, so it keeps the loop going.
        if (quietSamples >= quietLimit && ! sampleVoice.isPlaying())
            break;
    }

    trace.updateVisibleLength();
}

void PreviewEngine::startHit (const EngineSettings& settings)
{
    synth.prepare (sampleRate);
    synth.applySettings (settings.synth);
    synth.trigger (settings.velocity);

    sampleVoice.prepare (sampleRate);
    sampleVoice.setSample (settings.layer == Layer::synth ? nullptr : settings.sample);
    sampleVoice.applySettings (settings.sampleSettings);
    sampleVoice.trigger (settings.velocity);

    fxChain.restart (settings.fx, settings.aux);
    fxChain.cueHit (edition::hitFrequencyHz (settings.synth));
    guard.prepare (sampleRate);
}

void PreviewEngine::renderNextBlock (const EngineSettings& settings, juce::AudioBuffer<float>& block) noexcept
{
    // Asked before rendering, because a sample that ends within this block still has audio in the
    // scratch buffer.
    const auto hasSampleLayer = sampleVoice.isPlaying();
    scratch.fill (0.0f);
    sampleVoice.render (scratch.data(), block.getNumSamples());
    block.clear();

    if (settings.layer == Layer::sample)
    {
        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            block.copyFrom (channel, 0, scratch.data(), block.getNumSamples());
    }
    else
    {
        synth.renderBlock (block, hasSampleLayer ? scratch.data() : nullptr);
    }

    fxChain.process (block, settings.fx, settings.aux);
    guard.process (block, settings.guard);
}
} // namespace quenza
