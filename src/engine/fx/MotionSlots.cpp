/*
 * Runs each hit through a stage of its own and lets the older ones ring out. The active slot
 * processes the span in place; each ringing slot is then fed silence and its output added, until
 * it has been quiet for long enough. Each slot counts the frames since its hit, and its LFO phase
 * follows from that count. prepare must come first, as it sizes the tail buffer.
 */
#include "engine/fx/MotionSlots.h"

namespace quenza
{
namespace
{
// Also the largest chunk given to the stage, so it must not exceed chunkFrames.
constexpr int lfoStepFrames = 32;
constexpr double tailSilenceSeconds = 0.16; // longer than the longest delay
constexpr float tailSilenceLevel = 1.0e-6f;
} // namespace

void MotionSlots::prepare (double newSampleRate, int maxBlockSize)
{
    sampleRate = validSampleRate (newSampleRate);
    tailSilenceFrames = static_cast<int> (sampleRate * tailSilenceSeconds);
    tail.setSize (2, std::max (maxBlockSize, 64));

    for (auto& slot : slots)
        slot.stage.prepare (sampleRate, maxBlockSize);

    reset();
}

void MotionSlots::join (const HitCue& cue) noexcept
{
    for (auto& slot : slots)
        slot.ringing = false;

    activeSlot = 0;
    retrigger (slots[activeSlot], cue.pitchHz, cue.samplesSinceHit);
}

void MotionSlots::startHit (float pitchHz) noexcept
{
    if (auto& previous = slots[activeSlot]; previous.busy)
    {
        previous.ringing = true;
        activeSlot = nextSlot();
    }

    retrigger (slots[activeSlot], pitchHz, 0);
}

std::size_t MotionSlots::nextSlot() const noexcept
{
    const auto first = (activeSlot + 1) % slots.size(), second = (activeSlot + 2) % slots.size();

    if (! slots[first].ringing)
        return first;

    // With both ringing, the one further from its hit gives way: at positions 9000 and 4000 the
    // first is taken.
    return slots[second].ringing && slots[first].position >= slots[second].position ? first : second;
}

void MotionSlots::retrigger (Slot& slot, float pitchHz, std::int64_t position) noexcept
{
    if (std::exchange (slot.busy, false))
        slot.stage.reset();

    slot.pitchHz = pitchHz;
    slot.position = position;
    slot.silentFrames = 0;
    slot.ringing = false;
}

void MotionSlots::process (juce::AudioBuffer<float>& span, const MotionSettings& settings, const HitCue& cue) noexcept
{
    // wasOn is updated even when the effect is off, so that switching it on again joins the
    // current hit instead of carrying on with old tails.
    const auto switchedOn = ! std::exchange (wasOn, settings.on);

    if (! settings.on)
        return;

    if (switchedOn)
        join (cue);
    else if (cue.newHit)
        startHit (cue.pitchHz);

    run (slots[activeSlot], span, span.getNumSamples(), settings);

    for (auto& slot : slots)
        if (slot.ringing)
            addTail (slot, span, settings);
}

void MotionSlots::run (Slot& slot, juce::AudioBuffer<float>& audio, int numFrames,
                       MotionSettings settings) const noexcept
{
    settings.pitchHz = slot.pitchHz;
    slot.busy = true;

    // The LFO steps on a grid that starts with the hit, so it does not depend on where the spans end.
    for (int start = 0; start < numFrames;)
    {
        // At position 70 the step began at 64, so at most 26 frames follow, with the phase of
        // frame 64.
        const auto intoStep = static_cast<int> (slot.position % lfoStepFrames);
        const auto count = std::min (lfoStepFrames - intoStep, numFrames - start);
        settings.phase = static_cast<double> (slot.position - intoStep) * settings.rateHz / sampleRate;
        slot.stage.processChunk (channelsOf (audio, static_cast<std::size_t> (start)), static_cast<std::size_t> (count),
                                 settings);
        slot.position += count;
        start += count;
    }
}

void MotionSlots::addTail (Slot& slot, juce::AudioBuffer<float>& span, const MotionSettings& settings) noexcept
{
    const auto numFrames = span.getNumSamples();
    tail.clear (0, numFrames);
    run (slot, tail, numFrames, settings);

    for (int channel = 0; channel < 2; ++channel)
        span.addFrom (channel, 0, tail, channel, 0, numFrames);

    // One louder span starts the count again, since a quiet stretch may just be the gap before an
    // echo.
    slot.silentFrames = tail.getMagnitude (0, numFrames) < tailSilenceLevel ? slot.silentFrames + numFrames : 0;
    slot.ringing = slot.silentFrames < tailSilenceFrames;
}
} // namespace quenza
