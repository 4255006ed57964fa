/*
 * Renders two decaying partials, the upper at a fixed ratio to the lower. Each chunk runs from
 * falling pitch to phases and levels, then through optional phase modulation, and last through the
 * waveform. A hit must be triggered before rendering, since that sets the rates and decays.
 */
#include "editions/dralo/SnareBody.h"

#include "engine/FastMath.h"

namespace quenza
{
namespace
{
constexpr double overtoneRatio = 1.78;
constexpr float overtoneLevel = 0.55f;
constexpr double overtoneDecayShare = 0.62;
constexpr double attackSeconds = 0.0003;
} // namespace

void SnareBody::trigger (const SnareHit& hit) noexcept
{
    inverseRate = static_cast<float> (1.0 / hit.sampleRate);
    highestHz = static_cast<float> (hit.highestHz);
    // The ceiling leaves room for the overtone: with a limit of 17800 Hz the fundamental stops at
    // 10000.
    drop.trigger (hit, static_cast<float> (hit.highestHz / overtoneRatio));

    const auto decayMs = limit (hit.settings.toneDecay, 30.0f, 400.0f);
    // Assigning a whole Partial also returns its phase to 0, so each hit starts at the same point
    // of the cycle.
    fundamental = { Decay::over (decayMs, hit.sampleRate) };
    // The overtone fades sooner, 74.4 ms against 120, which is why hasFaded and framesLeft need to
    // watch only the fundamental.
    overtone = { Decay::over (overtoneDecayShare * decayMs, hit.sampleRate) };
    shape.setShape (hit.settings.bodyShape);

    const double depth = limit01 (hit.settings.bodyFm);
    fm.isOn = depth > 0.0;
    fm.index = static_cast<float> (8.0 * depth * depth);
    // Estimates the highest sideband at the peak pitch. At an index of 8 it is 17.02 times the
    // fundamental; if that fits, no later frame needs the limit in modulate.
    fm.isGuarded = drop.peakHz() * (overtoneRatio * (fm.index + 1.0f) + 1.0f) > highestHz;

    attack.reset();
    attackCoefficient = OnePole<float>::coefficientForTime (attackSeconds, hit.sampleRate);
}

Chunk SnareBody::render (std::size_t numFrames) noexcept
{
    Track low, high;
    Chunk gain;
    drop.fill ({ low.hz.data(), numFrames });

    for (std::size_t i = 0; i < numFrames; ++i)
    {
        high.hz[i] = static_cast<float> (overtoneRatio) * low.hz[i];
        low.harmonicsThatFit[i] = highestHz / low.hz[i];
        high.harmonicsThatFit[i] = highestHz / high.hz[i];
    }

    for (std::size_t i = 0; i < numFrames; ++i)
    {
        fundamental.advance (low, i, inverseRate);
        overtone.advance (high, i, inverseRate);
        gain[i] = attack.process (1.0f, attackCoefficient) * (1.0f / (1.0f + overtoneLevel));
    }

    // Needs the finished phases of both partials, and must precede the wave look-up that reads
    // them.
    if (fm.isOn)
        modulate (low, high, numFrames);

    auto body = shape.wave (low.phase, low.harmonicsThatFit, numFrames);
    const auto upper = shape.wave (high.phase, high.harmonicsThatFit, numFrames);

    for (std::size_t i = 0; i < numFrames; ++i)
        body[i] = (body[i] * low.level[i] + overtoneLevel * upper[i] * high.level[i]) * gain[i];

    return body;
}

void SnareBody::Partial::advance (Track& track, std::size_t frame, float frameSeconds) noexcept
{
    phase += track.hz[frame] * frameSeconds;

    // One subtraction is enough as long as a step is shorter than a cycle.
    if (phase >= 1.0f)
        phase -= 1.0f;

    track.phase[frame] = phase;
    track.level[frame] = decay.next();
}

void SnareBody::modulate (Track& carrier, const Track& modulator, std::size_t numFrames) const noexcept
{
    constexpr auto cyclesPerRadian = static_cast<float> (1.0 / twoPi);

    for (std::size_t i = 0; i < numFrames; ++i)
    {
        auto index = modulator.level[i] * fm.index;

        // Lowers the index until carrier + (index + 1) * modulator fits. With a limit of 10000 Hz,
        // 1000 and 1780 Hz allow about 4.06.
        if (fm.isGuarded)
            index = std::min (index, std::max ((highestHz - carrier.hz[i]) / modulator.hz[i] - 1.0f, 0.0f));

        carrier.phase[i] += index * fastSinCycles (modulator.phase[i]) * cyclesPerRadian;
        // Harmonic n is modulated n times as deeply, so it reaches n * (carrier + index *
        // modulator) + modulator. This solves for n.
        carrier.harmonicsThatFit[i] = (highestHz - modulator.hz[i]) / (carrier.hz[i] + index * modulator.hz[i]);
    }
}
} // namespace quenza
