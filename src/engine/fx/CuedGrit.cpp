/*
 * Runs the grit stage in place and decides when to clear it: when grit is switched on, or when a
 * new hit follows 64 frames of silence. That silence is counted across spans, so spans must arrive
 * in order.
 */
#include "engine/fx/CuedGrit.h"

namespace quenza
{
void CuedGrit::prepare (double sampleRate, int maxBlockSize)
{
    stage.prepare (sampleRate, maxBlockSize);
    reset();
}

void CuedGrit::reset() noexcept
{
    // Makes the next `process` with grit on count as switching on, which clears the stage.
    wasOn = false;
    silentFrames = enoughSilentFrames;
}

void CuedGrit::process (juce::AudioBuffer<float>& span, const GritSettings& settings, const HitCue& cue) noexcept
{
    const auto switchedOn = ! std::exchange (wasOn, settings.on);

    if (! settings.on)
        return;

    if (switchedOn || (cue.newHit && silentFrames == enoughSilentFrames))
        stage.reset();

    // Must be measured before the stage overwrites the span.
    const auto inputSilence = trailingSilence (span);
    stage.process (span, settings);
    silentFrames = std::min (inputSilence, trailingSilence (span));
}

int CuedGrit::trailingSilence (const juce::AudioBuffer<float>& span) const noexcept
{
    constexpr auto silenceLevel = 1.0e-5f;
    const auto numFrames = span.getNumSamples();
    const auto *left = span.getReadPointer (0), *right = span.getReadPointer (1);

    for (int count = 0; count < std::min (numFrames, enoughSilentFrames); ++count)
        if (const auto i = numFrames - 1 - count; std::max (std::abs (left[i]), std::abs (right[i])) > silenceLevel)
            return count;

    // An all-silent span extends the earlier count: 40 + 16 gives 56, and 40 + 32 stops at 64.
    return std::min (silentFrames + numFrames, enoughSilentFrames);
}
} // namespace quenza
