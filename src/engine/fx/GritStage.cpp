#include "engine/fx/GritStage.h"

namespace quenza
{
namespace
{
constexpr std::size_t framesPerChunk = chunkFrames / 2;

constexpr float blend (float dry, float wet, float level) noexcept
{
    return level * wet + (1.0f - level) * dry;
}

/** Rounds halves away from zero as std::round does, but vectorises. */
float nearestWhole (float value) noexcept
{
    constexpr auto rounder = 0x1p23f; // a sum this large has no bits left for a fraction
    const auto size = std::abs (value);
    const auto even = (size + rounder) - rounder;
    return std::copysign (size - even >= 0.5f ? even + 1.0f : even, value);
}

void crush (std::span<float> samples, float step, float level) noexcept
{
    if (level > 0.0f)
        for (auto& sample : samples)
            sample = blend (sample, step * nearestWhole (sample / step), level);
}
} // namespace

GritStage::Controls GritStage::Controls::from (const Settings& settings) noexcept
{
    return { .fold = limit01 (settings.fold),
             .foldShape = limit01 (settings.foldShape),
             .bits = limit (settings.bits, 2.0f, 16.0f),
             .rateOctaves = static_cast<float> (std::log2 (limit<double> (settings.rateHz, 200.0, 192000.0))),
             .mix = limit01 (settings.mix),
             .foldLevel = settings.foldOn ? 1.0f : 0.0f,
             .crushLevel = settings.bitsOn ? 1.0f : 0.0f,
             .holdLevel = settings.rateOn ? 1.0f : 0.0f };
}

void GritStage::Holder::process (Pair& samples, std::size_t count, double increment, float level) noexcept
{
    // Switched off, it stays due, so that it comes in on the current sample.
    if (level <= 0.0f)
    {
        phase = 1.0;
        return;
    }

    auto [values, clock] = *this;

    for (std::size_t i = 0; i < count; ++i)
    {
        clock += increment;

        if (clock >= 1.0)
        {
            clock -= clock >= 2.0 ? 2.0 : 1.0;
            values = { samples[0][i], samples[1][i] };
        }

        for (std::size_t side = 0; side < 2; ++side)
            samples[side][i] = blend (samples[side][i], values[side], level);
    }

    *this = { values, clock };
}

void GritStage::prepare (double newSampleRate, int)
{
    sampleRate = validSampleRate (newSampleRate);
    glideCoefficient = OnePole<>::coefficientForTime (0.01, sampleRate);
    switchCoefficient = OnePole<>::coefficientForTime (0.003, sampleRate);

    const auto dcCoefficientAt = [] (double rate)
    { return TptOnePole<>::coefficientForCutoff (limit (8.0, 1.0, 0.49 * rate), rate); };
    dcCoefficients = { dcCoefficientAt (sampleRate), dcCoefficientAt (2.0 * sampleRate) };

    GritFolder::prepareGains();
    reset();
}

void GritStage::reset() noexcept
{
    for (auto& resampler : resamplers)
        resampler.reset();

    folders = {};
    holder = {};
    primed = false;
}

void GritStage::process (juce::AudioBuffer<float>& span, const Settings& settings) noexcept
{
    if (! settings.on || span.getNumChannels() < 2)
    {
        reset();
        return;
    }

    const auto numFrames = static_cast<std::size_t> (span.getNumSamples());
    const std::size_t factor = settings.oversampling >= 2 ? 2 : 1;
    const auto target = Controls::from (settings);

    for (std::size_t start = 0, count = 0; start < numFrames; start += count)
    {
        // Frame by frame while a control glides, and in chunks once all have come to rest.
        const auto next = primed ? steppedTowards (target) : target;
        const auto gliding = ! primed || next != controls;
        count = gliding ? 1 : std::min (numFrames - start, framesPerChunk);

        if (gliding)
            setControls (next);

        const std::array frames { span.getWritePointer (0) + start, span.getWritePointer (1) + start };
        Pair samples;

        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t side = 0; side < 2; ++side)
                if (factor == 2)
                    std::ranges::copy (resamplers[side].interpolate (frames[side][i]), &samples[side][2 * i]);
                else
                    samples[side][i] = frames[side][i];

        degrade (samples, factor * count, factor);

        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t side = 0; side < 2; ++side)
                frames[side][i] = factor == 2
                                      ? resamplers[side].decimate (samples[side][2 * i], samples[side][2 * i + 1])
                                      : samples[side][i];
    }
}

GritStage::Controls GritStage::steppedTowards (const Controls& target) const noexcept
{
    auto next = controls;

    for (const auto value :
         { &Controls::fold, &Controls::foldShape, &Controls::bits, &Controls::rateOctaves, &Controls::mix })
        next.*value += (target.*value - next.*value) * glideCoefficient;

    for (const auto level : { &Controls::foldLevel, &Controls::crushLevel, &Controls::holdLevel })
        next.*level += (target.*level - next.*level) * switchCoefficient;

    return next;
}

void GritStage::setControls (const Controls& newControls) noexcept
{
    primed = true;
    controls = newControls;
    foldCurve = GritFolder::Curve::from (controls.fold, controls.foldShape);
    crushStep = std::exp2 (1.0f - controls.bits);
    holdRateHz = std::exp2 (controls.rateOctaves);
}

void GritStage::degrade (Pair& samples, std::size_t count, std::size_t factor) noexcept
{
    Pair dry;

    for (std::size_t side = 0; side < 2; ++side)
    {
        const auto channel = std::span (samples[side]).first (count);
        std::ranges::copy (channel, dry[side].begin());
        folders[side].process (channel, foldCurve, controls.foldLevel, dcCoefficients[factor - 1]);
        crush (channel, crushStep, controls.crushLevel);
    }

    const auto increment =
        holdRateHz >= 0.999 * sampleRate ? 1.0 : holdRateHz / (sampleRate * static_cast<double> (factor));
    holder.process (samples, count, increment, controls.holdLevel);

    for (std::size_t side = 0; side < 2; ++side)
        for (std::size_t i = 0; i < count; ++i)
            samples[side][i] = blend (dry[side][i], samples[side][i], controls.mix);
}
} // namespace quenza
