#pragma once

#include "support/Signals.h"

/** Drives an effect stage: anything with `prepare`, `reset`, `restart` and `process`. */
namespace quenza::test
{
inline constexpr int stageBlockSize = 256;

/** Bursts of noise, each falling by 60 dB until the next. The default spacing is sixteenths at 120 BPM. */
inline Audio noiseHits (int numFrames, int framesPerHit = 6000, float level = 0.5f, int seed = 1)
{
    auto audio = noise (level, numFrames, seed);

    for (int i = 0; i < numFrames; ++i)
    {
        const auto gain = std::pow (0.001f, static_cast<float> (i % framesPerHit) / static_cast<float> (framesPerHit));
        audio.applyGain (i, 1, gain);
    }

    return audio;
}

/** Runs audio through a stage in whatever state it is. */
template <typename Stage, typename Settings>
Audio through (Stage& stage, const Settings& settings, Audio audio, int blockSize = stageBlockSize)
{
    const juce::ScopedNoDenormals noDenormals;
    inBlocks (audio, blockSize, [&] (Audio& span) { stage.process (span, settings); });
    return audio;
}

/** Runs audio through a new stage whose glides are settled on the settings. */
template <typename Stage, typename Settings>
Audio throughNew (const Settings& settings, Audio audio, double sampleRate = testRate, int blockSize = stageBlockSize)
{
    const auto stage = std::make_unique<Stage>();
    stage->prepare (sampleRate, blockSize);
    stage->restart (settings);
    return through (*stage, settings, std::move (audio), blockSize);
}

inline float randomBetween (juce::Random& random, float lowest, float highest)
{
    // The ends of a range are where faults hide, so they come up often.
    return std::clamp (std::lerp (lowest, highest, 1.2f * random.nextFloat() - 0.1f), lowest, highest);
}

/** Plays hits in spans of random length, and now and then takes new settings from `draw (juce::Random&)`. */
template <typename Stage, typename Draw>
Audio underChangingSettings (Stage& stage, Draw&& draw, int numFrames = 24000)
{
    juce::Random random (numFrames);
    auto audio = noiseHits (numFrames, 3000, 1.0f);
    auto settings = draw (random);
    const juce::ScopedNoDenormals noDenormals;

    for (int start = 0; start < numFrames;)
    {
        if (random.nextInt (4) == 0)
            settings = draw (random);

        Audio span (audio.getArrayOfWritePointers(), 2, start,
                    std::min (1 + random.nextInt (stageBlockSize), numFrames - start));
        stage.process (span, settings);
        start += span.getNumSamples();
    }

    return audio;
}

/** The highest peak under changing settings, at rates from 8 to 384 kHz; infinite if a sample is not finite. */
template <typename Stage, typename Draw>
float worstPeakUnderChangingSettings (Draw&& draw)
{
    auto worst = 0.0f;
    auto numFrames = 24000;

    for (const auto sampleRate : { 8000.0, 22050.0, 44100.0, 96000.0, 192000.0, 384000.0 })
    {
        const auto stage = std::make_unique<Stage>();
        stage->prepare (sampleRate, stageBlockSize);
        const auto audio = underChangingSettings (*stage, draw, ++numFrames);

        if (! isFinite (audio))
            return std::numeric_limits<float>::infinity();

        worst = std::max (worst, audio.getMagnitude (0, numFrames));
    }

    return worst;
}

/** Whether a stage with a past, once restarted, gives the very samples of a new one. */
template <typename Stage, typename Draw>
bool restartForgetsThePast (Draw&& draw)
{
    const auto stage = std::make_unique<Stage>();
    stage->prepare (testRate, stageBlockSize);
    juce::Random random (1);
    const auto hits = noiseHits (12000);

    for (int trial = 0; trial < 12; ++trial)
    {
        underChangingSettings (*stage, draw, 6000 + trial);
        const auto settings = draw (random);
        stage->restart (settings);

        if (through (*stage, settings, hits) != throughNew<Stage> (settings, hits))
            return false;
    }

    return true;
}
} // namespace quenza::test
