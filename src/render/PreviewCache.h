#pragma once

#include "render/PreviewEngine.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace quenza
{
/** Keeps the trace of the current sound up to date. One layer alone is previewed without effects and guard.
    Message thread.
*/
class PreviewCache
{
public:
    PreviewCache (const juce::AudioProcessorValueTreeState& tree, Layer layerToPreview);

    /** Renders, and returns true, when a parameter that matters or the salt has changed, but never twice within
        8 ms: a later call picks that change up.
    */
    bool renderPreviewIfChanged (const SampleData::Ptr& sample, int salt,
                                 juce::uint32 nowMs = juce::Time::getMillisecondCounter());

    const PreviewTrace& getTrace() const noexcept { return trace; }
    int getRenderCount() const noexcept { return renderCount; }

private:
    EngineSettings readSettings (const SampleData* sample) const noexcept;

    const Layer layer;
    const ParameterValues values;
    std::vector<juce::RangedAudioParameter*> watched;

    PreviewEngine engine;
    PreviewTrace trace;
    std::uint64_t lastHash = 0;
    juce::uint32 lastRenderMs = 0;
    int renderCount = 0;
};
} // namespace quenza
