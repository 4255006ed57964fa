#pragma once

#include "engine/Chunk.h"
#include "engine/SharedSynthSettings.h"

namespace quenza
{
/** The synth envelope and the layer gain of a voice. It keeps only the time, so both act on a sounding hit. */
class LayerEnvelope
{
public:
    void prepare (const EnvelopeClock& newClock) noexcept { clock = newClock; }
    void restart() noexcept { elapsedFrames = 0; }

    /** `hitGain` is the voice's own level for the whole hit. */
    void process (StereoChunk& sound, const SharedSynthSettings& settings, float hitGain = 1.0f) noexcept
    {
        Chunk gains;
        const auto used = std::span (gains).first (sound.numFrames);
        settings.envelope.fill (used, elapsedFrames, clock);
        elapsedFrames += std::ssize (used);

        for (const auto level = hitGain * settings.layerGain; auto& gain : used)
            gain *= level;

        sound.applyGains (gains);
    }

private:
    EnvelopeClock clock;
    std::int64_t elapsedFrames = 0;
};
} // namespace quenza
