#pragma once

#include "Edition.h"
#include "engine/Layer.h"
#include "engine/OutputGuard.h"
#include "engine/SampleVoice.h"
#include "engine/fx/FxChain.h"
#include "render/PreviewTrace.h"

namespace quenza
{
/** Everything that one previewed hit depends on. */
struct EngineSettings
{
    SynthSettings synth;
    FxSettings fx;
    AuxFxSettings aux;
    OutputGuardSettings guard;
    const SampleData* sample = nullptr;
    SampleSettings sampleSettings;
    Layer layer = Layer::both;
    float velocity = 1.0f;
};

/** A private copy of the signal path, which renders a hit into a trace. The same settings give the same trace. */
class PreviewEngine
{
public:
    PreviewEngine();

    void render (const EngineSettings& settings, PreviewTrace& trace);

private:
    static constexpr int blockSize = 512;

    void startHit (const EngineSettings& settings);
    void renderNextBlock (const EngineSettings& settings, juce::AudioBuffer<float>& block) noexcept;

    edition::Synth synth;
    SampleVoice sampleVoice;
    FxChain fxChain;
    OutputGuard guard;
    std::array<float, blockSize> scratch {};
    juce::AudioBuffer<float> buffer { 2, blockSize };
};
} // namespace quenza
