/*
 * Runs the voice's tone filter: a high-pass that works in place, and a band-pass fed with the same
 * input and crossfaded over it. The setters only move targets; the ramps advance in process(), or
 * jump to their targets in snap(). Whether the low band runs is latched by beginSpan(), which must
 * therefore be called before the first process() of a span.
 */
#include "editions/orvik/MetalFilter.h"

namespace quenza
{
void MetalFilter::prepare (double sampleRate) noexcept
{
    for (auto* ramp : { &cutoff, &damping, &highPassGain, &lowBandCentre, &lowBandGain })
        ramp->prepare (sampleRate);

    balance.setPosition (0.0f);
    balance.prepare (sampleRate);
    reset();
}

void MetalFilter::reset() noexcept
{
    highPass = lowBand = {};
}

// The high-pass always starts from rest, so nothing of the previous hit's ringing leaks into the
// new one.
void MetalFilter::start (bool withLowBand, bool stereo) noexcept
{
    highPass = {};

    if (withLowBand)
        lowBand[0].reset();

    if (stereo)
        lowBand[1].reset();
}

void MetalFilter::setHighPass (double prewarpedCutoff, float newDamping, double compensation) noexcept
{
    cutoff.setTarget (prewarpedCutoff);
    damping.setTarget (newDamping);
    highPassGain.setTarget (compensation);
}

void MetalFilter::setLowBand (float amount, double prewarpedCentre, double gain) noexcept
{
    balance.setPosition (amount);
    lowBandCentre.setTarget (prewarpedCentre);
    lowBandGain.setTarget (gain);
}

void MetalFilter::snap() noexcept
{
    for (auto* ramp : { &cutoff, &damping, &highPassGain, &lowBandCentre, &lowBandGain })
        ramp->snap();

    balance.snap();
}

void MetalFilter::process (StereoChunk& sound) noexcept
{
    if (! lowBandRuns)
        return applyHighPass (sound);

    // The high-pass overwrites its input, so the low band needs a copy taken first.
    const auto input = sound;
    applyHighPass (sound);
    mixInLowBand (input, sound);
}

void MetalFilter::applyHighPass (StereoChunk& sound) noexcept
{
    // Each ramp is read once per chunk, outside the loop over the sides; reading it per side would
    // advance it twice and give the two sides different settings.
    const auto cutoffs = cutoff.next (sound.numFrames);
    const auto dampings = damping.next (sound.numFrames);
    const auto gains = highPassGain.next (sound.numFrames);

    for (std::size_t side = 0; side < sound.numSides; ++side)
    {
        auto filter = highPass[side]; // a local copy stays in registers

        for (std::size_t i = 0; i < sound.numFrames; ++i)
            sound[side][i] = filter.process (sound[side][i], { cutoffs[i], dampings[i] }).high * gains[i];

        highPass[side] = filter;
    }
}

void MetalFilter::mixInLowBand (const StereoChunk& input, StereoChunk& sound) noexcept
{
    const auto centres = lowBandCentre.next (sound.numFrames);
    const auto gains = lowBandGain.next (sound.numFrames);
    const auto weights = balance.next (sound.numFrames);

    for (std::size_t side = 0; side < sound.numSides; ++side)
    {
        auto filter = lowBand[side];

        for (std::size_t i = 0; i < sound.numFrames; ++i)
        {
            // The band output peaks at 1 / damping, here 1.4, so multiplying by the damping brings
            // the centre back to unity before the levelling gain.
            const auto band = lowBandDamping * filter.process (input[side][i], { centres[i], lowBandDamping }).band;
            sound[side][i] = band * gains[i] * weights.to[i] + sound[side][i] * weights.from[i];
        }

        lowBand[side] = filter;
    }
}
} // namespace quenza
