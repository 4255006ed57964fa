/*
 * Renders the preview trace again when a hash over the watched parameters and the salt changes,
 * and limits how often that happens. The constructor narrows the watched list to match what
 * readSettings hands to the engine.
 */
#include "render/PreviewCache.h"

#include "parameters/ParameterAccess.h"
#include "parameters/SettingsReaders.h"

namespace quenza
{
namespace
{
constexpr juce::uint32 shortestIntervalMs = 8;

// Picks out what readSettings omits for a single layer, so that turning such a parameter does not
// cause a useless render.
bool followsTheVoices (const juce::RangedAudioParameter* parameter)
{
    const auto id = parameter->getParameterID();
    return id.startsWith ("fx") || id.startsWith ("outClip");
}
} // namespace

PreviewCache::PreviewCache (const juce::AudioProcessorValueTreeState& tree, Layer layerToPreview)
    : layer (layerToPreview),
      values (tree),
      watched (rangedParameters (tree.processor))
{
    if (layer != Layer::both)
        std::erase_if (watched, followsTheVoices);
}

bool PreviewCache::renderPreviewIfChanged (const SampleData::Ptr& sample, int salt, juce::uint32 nowMs)
{
    // The sample is not part of the hash, so a new one is noticed only if the caller changes the
    // salt with it.
    const auto hash = hashOfValues (watched) ^ (static_cast<std::uint64_t> (salt) * 0x9e3779b97f4a7c15);

    // A call that comes too early leaves lastHash alone, so the change is still found later. The
    // unsigned difference survives a wrap of the counter: 3 - 0xfffffffe is 5.
    if (renderCount > 0 && (hash == lastHash || nowMs - lastRenderMs < shortestIntervalMs))
        return false;

    lastHash = hash;
    lastRenderMs = nowMs;
    engine.render (readSettings (sample.get()), trace);
    ++renderCount;
    return true;
}

EngineSettings PreviewCache::readSettings (const SampleData* sample) const noexcept
{
    EngineSettings settings { .synth = edition::readSynthSettings (values, 0.0f),
                              .sample = sample,
                              .sampleSettings = readSampleSettings (values),
                              .layer = layer };

    if (layer == Layer::both)
    {
        settings.fx = readFxSettings (values);
        settings.aux = readAuxFxSettings (values);
        settings.guard = readOutputGuardSettings (values);
    }

    return settings;
}
} // namespace quenza
