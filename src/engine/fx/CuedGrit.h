#pragma once

#include "engine/fx/GritStage.h"
#include "engine/fx/HitCue.h"

namespace quenza
{
/** Grit as the chain plays it: a hit out of silence starts it afresh, so that equal hits are crushed alike, while a
    hit on a ringing tail leaves it running. */
class CuedGrit
{
public:
    void prepare (double sampleRate, int maxBlockSize);

    /** Costs nothing: the stage is cleared when it is next used. */
    void reset() noexcept;

    void process (juce::AudioBuffer<float>& span, const GritSettings& settings, const HitCue& cue) noexcept;

private:
    static constexpr int enoughSilentFrames = 64;

    int trailingSilence (const juce::AudioBuffer<float>& span) const noexcept;

    GritStage stage;
    bool wasOn = false;
    int silentFrames = enoughSilentFrames; // of both input and output; counts no further than is enough
};
} // namespace quenza
