/*
 * Passes each span through nine stages in a fixed order, in place. `prepare` sizes them, `restart`
 * settles them, and `process` picks the stereo or the mono path before it advances the hit cue
 * that three of the stages read.
 */
#include "engine/fx/FxChain.h"

namespace quenza
{
namespace
{
// Lets the auxiliary low cut replace the one in `fx`, but only above zero; at zero the value in
// `fx` stands.
FxSettings withLowCut (FxSettings fx, const AuxFxSettings& aux) noexcept
{
    if (aux.lowCutHz > 0.0f)
        fx.spaceLowCutHz = aux.lowCutHz;

    return fx;
}
} // namespace

void FxChain::prepare (double sampleRate, int maxBlockSize, int numChannels)
{
    const auto rate = validSampleRate (sampleRate);
    stereo = numChannels > 1;
    spareSide.setSize (1, std::max (maxBlockSize, 1));
    cue = {};

    varyTone.prepare (rate);
    heat.prepare (rate, maxBlockSize);
    grit.prepare (rate, maxBlockSize);
    sculpt.prepare (rate, maxBlockSize);
    sweep.prepare (rate, maxBlockSize);
    press.prepare (rate, maxBlockSize);
    motion.prepare (rate, maxBlockSize);
    relay.prepare (rate, maxBlockSize);
    space.prepare (rate, maxBlockSize);
}

void FxChain::restart (const FxSettings& fx, const AuxFxSettings& aux) noexcept
{
    cue = {};

    varyTone.reset();
    heat.restart (fx);
    grit.reset();
    sculpt.restart (fx);
    sweep.restart (fx);
    press.restart (fx);
    motion.reset();
    relay.restart (fx);
    space.restart (withLowCut (fx, aux));
}

void FxChain::process (juce::AudioBuffer<float>& span, const FxSettings& fx, const AuxFxSettings& aux) noexcept
{
    // A chain prepared for one channel matches neither case, so its span stays untouched.
    if (stereo && span.getNumChannels() > 1)
        processStereo (span, fx, aux);
    else if (stereo && span.getNumChannels() == 1)
        processMono (span, fx);

    // Advances on every path, so that the cue keeps time with the audio even when no stage ran.
    cue.advance (span.getNumSamples());
}

void FxChain::processStereo (juce::AudioBuffer<float>& span, const FxSettings& fx, const AuxFxSettings& aux) noexcept
{
    varyTone.process (span, aux.varyTone, cue);
    heat.process (span, fx);
    grit.process (span, aux.grit, cue);
    sculpt.process (span, fx);
    sweep.process (span, fx);
    press.process (span, fx);
    motion.process (span, aux.motion, cue);
    relay.process (span, fx);
    space.process (span, withLowCut (fx, aux));
}

/** A span without a right side gets the left half of what the six main stages make of it on both sides. */
void FxChain::processMono (juce::AudioBuffer<float>& span, FxSettings fx) noexcept
{
    // The spare side holds one block, which is why a span may not be longer.
    spareSide.copyFrom (0, 0, span, 0, 0, span.getNumSamples());
    // The left pointer is the span's own, so the stages write the result straight into it and the
    // spare side is dropped.
    const std::array sides { span.getWritePointer (0), spareSide.getWritePointer (0) };
    juce::AudioBuffer<float> bothSides (sides.data(), 2, span.getNumSamples());

    fx.relayPingPong = false;
    fx.relayOffset = 0.0f;
    // Default auxiliary settings leave Grit and Motion off and Space's low cut as `fx` has it.
    processStereo (bothSides, fx, {});
}
} // namespace quenza
