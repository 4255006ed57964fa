/*
 * Splits off the band that the mode saturates, runs it through the curve and adds the untouched
 * remainder back. process() picks the route by band, and all four routes end up in saturate(),
 * which owns the curve and rebuilds it when the drive changes. The one-pole filters and the last
 * curve input are kept per channel and carry over from call to call until setCharacter() clears
 * them. Input and drive must cover the same frames, no more than a chunk holds.
 */
#include "engine/fx/HeatShaper.h"

namespace quenza
{
namespace
{
/** Frame by frame, so that the two channels' filters run side by side. */
template <typename Visit>
void forEachSample (std::size_t numFrames, Visit visit) noexcept
{
    for (std::size_t i = 0; i < numFrames; ++i)
    {
        visit (0u, i);
        visit (1u, i);
    }
}
} // namespace

void HeatShaper::prepare (double sampleRate) noexcept
{
    const auto at = [=] (double cutoffHz) { return OnePole<>::coefficientForCutoff (cutoffHz, sampleRate); };

    coefficients = { .lowsSplit = at (200.0),
                     .midsSplit = at (300.0),
                     .highsSplit = at (3500.0),
                     .midTop = at (1500.0),
                     .midBottom = at (350.0),
                     .fizz = at (4000.0) };
}

void HeatShaper::setCharacter (const HeatCharacter& newCharacter) noexcept
{
    // Kept as a pointer, so the character must outlive its use here; those from
    // HeatCharacter::of() are static.
    character = &newCharacter;
    // A default curve has drive -1, which no drive from 0 to 1 equals, so the first run builds a
    // curve from the new law even if the drive has not moved.
    curve = {};
    channels = {};
}

HeatShaper::Output HeatShaper::process (Input input, std::span<const float> drive) noexcept
{
    switch (character->band)
    {
        case HeatCharacter::Band::lows: return saturateLows (input, drive);
        case HeatCharacter::Band::mids: return saturateMids (input, drive);
        case HeatCharacter::Band::highs: return saturateHighs (input, drive);
        case HeatCharacter::Band::full: break;
    }

    return saturate (input, drive);
}

HeatShaper::Output HeatShaper::saturate (Input input, std::span<const float> drive) noexcept
{
    Output output;

    // One run for each stretch of equal drive.
    for (std::size_t start = 0, end = 0; start < drive.size(); start = end)
    {
        // `end` equals `start` on entry and is raised before the test, so a run has at least one
        // frame. Drives of 0.5, 0.5, 0.6 give runs of two and one.
        while (++end < drive.size() && juce::exactlyEqual (drive[end], drive[start]))
            continue;

        if (! juce::exactlyEqual (drive[start], curve.getDrive()))
            curve = { character->curve, drive[start] };

        // What carries over is the input, not the curve's output, so a run with a new curve can
        // apply its own gain and bias to it.
        for (std::size_t side = 0; side < 2; ++side)
            curve.process ({ input[side] + start, end - start }, &output[side][start],
                           channels[side].previousCurveInput);
    }

    return output;
}

HeatShaper::Output HeatShaper::saturateLows (Input input, std::span<const float> drive) noexcept
{
    Output low;
    forEachSample (drive.size(), [&] (std::size_t side, std::size_t i)
                   { low[side][i] = channels[side].split.process (input[side][i], coefficients.lowsSplit); });

    auto output = saturate ({ low[0].data(), low[1].data() }, drive);
    // Input minus low is the exact complement of the split, so the two parts would sum to the
    // input if the curve changed nothing.
    forEachSample (drive.size(),
                   [&] (std::size_t side, std::size_t i) { output[side][i] += input[side][i] - low[side][i]; });
    return output;
}

HeatShaper::Output HeatShaper::saturateMids (Input input, std::span<const float> drive) noexcept
{
    Output low, boosted;

    const auto boostMids = [&] (std::size_t side, std::size_t i)
    {
        auto& channel = channels[side];
        low[side][i] = channel.split.process (input[side][i], coefficients.midsSplit);
        const auto high = input[side][i] - low[side][i];
        // The difference of two low-passes leaves roughly 350 to 1500 Hz. At full drive 1.6 times
        // that band is added ahead of the curve, so the mids distort first.
        const auto mid = channel.midTop.process (high, coefficients.midTop)
                         - channel.midBottom.process (high, coefficients.midBottom);
        boosted[side][i] = high + mid * 1.6f * drive[i];
    };

    forEachSample (drive.size(), boostMids);
    auto output = saturate ({ boosted[0].data(), boosted[1].data() }, drive);

    const auto softenAndJoin = [&] (std::size_t side, std::size_t i)
    {
        auto& sample = output[side][i];
        // Fades towards the 4 kHz low-pass as drive rises, then adds the lows, which skip both the
        // curve and the softening.
        sample = sample + drive[i] * (channels[side].fizz.process (sample, coefficients.fizz) - sample) + low[side][i];
    };

    forEachSample (drive.size(), softenAndJoin);
    return output;
}

HeatShaper::Output HeatShaper::saturateHighs (Input input, std::span<const float> drive) noexcept
{
    Output high;
    forEachSample (
        drive.size(), [&] (std::size_t side, std::size_t i)
        { high[side][i] = input[side][i] - channels[side].split.process (input[side][i], coefficients.highsSplit); });

    auto output = saturate ({ high[0].data(), high[1].data() }, drive);
    forEachSample (drive.size(),
                   [&] (std::size_t side, std::size_t i) {
                       // Adds only what the curve changed in the highs, at 0.2 of its size without
                       // drive and 0.7 at full drive; the dry signal stays whole.
                       output[side][i] = input[side][i] + (0.5f * drive[i] + 0.2f) * (output[side][i] - high[side][i]);
                   });
    return output;
}
} // namespace quenza
