/*
 * Makes the hiss of a hit: white noise is coloured, band-passed, optionally sent through a ring,
 * and then levelled. A mono hit uses only the first source; a stereo hit renders a second one as
 * the side signal, and spread() turns the pair into left and right. start() fixes width and
 * ringing, and setRing() and the other setters can follow while the hit sounds.
 */
#include "editions/orvik/MetalNoise.h"

#include "engine/SharedSynthSettings.h"
#include "engine/StereoSpread.h"

namespace quenza
{
namespace
{
// The two seeds differ so that mid and side are different noises.
constexpr std::array<std::uint32_t, 2> seeds { 0x9e3779b9, 0x85ebca6b };
constexpr double calibrationHz = 9000.0;
constexpr float ringInputGain = 0.1f; // keeps the ring clear of its soft limit

/** Uniform, with a variance of 1. */
float nextWhite (Xorshift& random) noexcept
{
    // Maps a draw of 0 to -1.732 and one of 2^31 to 0. A uniform value in -1 to 1 has a variance
    // of 1/3, which the factor of root 3 raises to 1.
    return (static_cast<float> (random.next()) * 0x1p-31f - 1.0f) * 1.7320508f;
}
} // namespace

void MetalNoise::prepare (double givenSampleRate)
{
    sampleRate = validSampleRate (givenSampleRate);
    band.prepare (sampleRate);
    level.prepare (sampleRate);

    for (auto& source : sources)
    {
        source.colour.prepare (givenSampleRate, calibrationHz, 1.0);
        source.ring.prepare (sampleRate);
    }
}

void MetalNoise::start (float newWidth, bool ring) noexcept
{
    width = newWidth;
    widthGain = static_cast<float> (stereoSpreadGain (width));
    ringing = ring;

    for (std::size_t i = 0; i < sources.size(); ++i)
    {
        sources[i].random = { seeds[i] };
        sources[i].colour.reset();
        sources[i].bandPass.reset();

        // A hit without ring leaves old contents here. They stay unheard, because renderSource()
        // skips the ring, and the next ringing hit clears them.
        if (ringing)
            sources[i].ring.reset();
    }
}

void MetalNoise::setColour (NoiseColour colour) noexcept
{
    for (auto& source : sources)
        source.colour.setColour (colour);
}

void MetalNoise::setRing (const Ring& ring, double compensation) noexcept
{
    // Undoes the input gain as well: a compensation of 1 gives 10, which cancels the 0.1 on the
    // way in.
    ringOutputGain = static_cast<float> (compensation) / ringInputGain;

    for (auto& source : sources)
        source.ring.setTuning (ring.frequencyHz, ring.feedback, ring.oddOnly, highestVoiceHz (sampleRate));
}

void MetalNoise::snap() noexcept
{
    band.snap();
    level.snap();
}

void MetalNoise::render (StereoChunk& output) noexcept
{
    // Read once and shared, so that both sources sweep together.
    const auto centres = band.next (output.numFrames);

    for (std::size_t side = 0; side < output.numSides; ++side)
        renderSource (sources[side], centres, output[side], output.numFrames);

    output.applyGains (level.next (output.numFrames));

    if (output.isStereo())
        spread (output);
}

void MetalNoise::renderSource (Source& source, const Chunk& centres, Chunk& output,
                               std::size_t numFrames) const noexcept
{
    auto bandPass = source.bandPass; // a local copy stays in registers

    for (std::size_t i = 0; i < numFrames; ++i)
    {
        const auto coloured = source.colour.process (nextWhite (source.random));
        output[i] = bandDamping * bandPass.process (coloured, { centres[i], bandDamping }).band;
    }

    source.bandPass = bandPass;

    if (ringing)
        for (std::size_t i = 0; i < numFrames; ++i)
            output[i] = ringOutputGain * source.ring.process (ringInputGain * output[i]);
}

void MetalNoise::spread (StereoChunk& midAndSide) const noexcept
{
    // Both inputs are read before either is overwritten. With a mid of 0.5, a side of 0.2, a width
    // of 0.5 and a gain of 1, left is 0.6 and right 0.4; the side cancels in their sum.
    for (std::size_t i = 0; i < midAndSide.numFrames; ++i)
    {
        const auto mid = midAndSide[0][i];
        const auto side = midAndSide[1][i] * width;
        midAndSide[0][i] = (mid + side) * widthGain;
        midAndSide[1][i] = (mid - side) * widthGain;
    }
}
} // namespace quenza
