/*
 * Mixes a stereo span from up to one filter per mode, weighted by the gliding mode weights.
 * `process` first calls `beginSpan`, which retargets the glide when the settings differ and
 * decides which slots run, and then goes frame by frame through `advanceControls` and
 * `processFrame`. The targets, the glide and the running flags carry over from span to span.
 */
#include "engine/fx/SweepStage.h"

#include "engine/Chunk.h"
#include "engine/fx/SweepCombFilter.h"
#include "engine/fx/SweepLadderFilter.h"
#include "engine/fx/SweepMs20Filter.h"
#include "engine/fx/SweepTwoPoleFilters.h"

namespace quenza
{
namespace
{
std::unique_ptr<sweep::Filter> createFilter (SweepMode mode)
{
    switch (mode)
    {
        case SweepMode::clean: return std::make_unique<sweep::CleanFilter>();
        case SweepMode::dj: return std::make_unique<sweep::DjFilter>();
        case SweepMode::ladder: return std::make_unique<sweep::LadderFilter>();
        case SweepMode::ms20: return std::make_unique<sweep::Ms20Filter>();
        case SweepMode::comb: return std::make_unique<sweep::CombFilter>();
        // Both modes take the two-pole filter below, each with an instance of its own, so they can
        // crossfade without sharing state.
        case SweepMode::svf:
        case SweepMode::sem: break;
    }

    return std::make_unique<sweep::TwoPoleFilter>();
}
} // namespace

SweepStage::SweepStage()
{
    // A slot's index is its mode's value, and `modeWeights` is read with the same index, so the
    // two orders must agree.
    for (std::size_t mode = 0; mode < numSweepModes; ++mode)
        slots[mode].filter = createFilter (static_cast<SweepMode> (mode));
}

SweepStage::Settings SweepStage::settingsFrom (const FxSettings& fx) noexcept
{
    return { fx.sweepMode, fx.sweepKnob, fx.sweepReso, fx.sweepDrive };
}

void SweepStage::prepare (double sampleRate, int maxBlockSize)
{
    const auto rate = validSampleRate (sampleRate);

    for (auto& slot : slots)
        slot.filter->prepare (rate);

    glide.prepare (rate);
    // With no settings on record, the next `beginSpan` finds a difference and works out the
    // targets.
    targetsFor.reset();
    maxFrames = std::max (maxBlockSize, 1);
    reset();
}

void SweepStage::reset() noexcept
{
    // A filter is cleared as it starts to run.
    for (auto& slot : slots)
        slot.running = false;
}

void SweepStage::restart (const Settings& settings) noexcept
{
    targets = SweepControls::from (settings);
    // Recorded so that a span with the same settings does not start a new glide.
    targetsFor = settings;
    glide.jumpTo (targets);

    // Silent slots are restarted too, since a filter that glides by itself would otherwise fade in
    // later from its old tuning.
    for (auto& slot : slots)
        slot.filter->restart (settings, targets);
}

void SweepStage::process (juce::AudioBuffer<float>& span, const Settings& settings) noexcept
{
    const auto numFrames = span.getNumSamples();

    // An empty span must stop here, because the ladder divides by the number of frames. Until
    // `prepare` has run, `maxFrames` is 0 and every span passes unchanged.
    if (numFrames == 0 || numFrames > maxFrames)
        return;

    beginSpan (settings, numFrames);

    const auto [left, right] = channelsOf (span);

    for (int i = 0; i < numFrames; ++i)
    {
        // Once the glide has settled, the controls handed over in `beginSpan` hold for the rest of
        // the span.
        if (glide.isMoving())
            advanceControls();

        const auto output = processFrame ({ left[i], right[i] });
        left[i] = output[0];
        right[i] = output[1];
    }
}

void SweepStage::beginSpan (const Settings& settings, int numFrames) noexcept
{
    if (settings != targetsFor)
    {
        targets = SweepControls::from (settings);
        targetsFor = settings;
        glide.glideTo (targets);
    }

    for (std::size_t mode = 0; mode < numSweepModes; ++mode)
    {
        auto& [filter, running] = slots[mode];
        const auto wasRunning = running;
        // Either weight is enough: in a change from clean to DJ, clean runs on because its current
        // weight is above 0, and DJ starts at once because its target is. The flag holds for the
        // whole span, so a filter that fades out midway runs to the span's end.
        running = glide.current().modeWeights[mode] > 0.0f || targets.modeWeights[mode] > 0.0f;

        if (! running)
            continue;

        // The states still hold sound from when the filter last ran.
        if (! wasRunning)
            filter->reset();

        // Has to precede `setControls`: the DJ filter picks here which cut-off its band follows,
        // and reads that choice there.
        filter->beginSpan (settings, targets, numFrames);
        filter->setControls (glide.current());
    }
}

void SweepStage::advanceControls() noexcept
{
    glide.advance();

    for (auto& [filter, running] : slots)
        if (running)
            filter->setControls (glide.current());
}

sweep::Frame SweepStage::processFrame (sweep::Frame dry) noexcept
{
    const auto& controls = glide.current();
    sweep::Frame sum {};

    for (std::size_t mode = 0; mode < numSweepModes; ++mode)
    {
        if (! slots[mode].running)
            continue;

        const auto wet = slots[mode].filter->process (dry);
        const auto amount = static_cast<SweepMode> (mode) == SweepMode::comb ? controls.combMix : controls.effectAmount;

        // Each slot blends dry and wet by itself before it is weighted. With dry 1, wet 0.5,
        // amount 0.5 and weight 0.25 it adds 0.25 * 0.75 = 0.1875.
        for (std::size_t channel = 0; channel < 2; ++channel)
            sum[channel] += controls.modeWeights[mode] * (dry[channel] + (wet[channel] - dry[channel]) * amount);
    }

    return sum;
}
} // namespace quenza
