#pragma once

#include "support/Cost.h"
#include "support/Stages.h"

namespace quenza::bench
{
/** One second of noise hits in sixteenths through an effect stage. */
template <typename Stage, typename Settings>
Work sixteenthsThrough (const Settings& settings, int framesPerBlock)
{
    const auto stage = std::make_shared<Stage>();
    stage->prepare (sampleRate, framesPerBlock);
    stage->restart (settings);

    const auto hits = test::noiseHits (test::framesIn (1.0), sixteenthFrames);
    const auto audio = std::make_shared<test::Audio>();

    const auto process = [=]
    {
        const juce::ScopedNoDenormals noDenormals;
        test::inBlocks (*audio, framesPerBlock, [&] (test::Audio& span) { stage->process (span, settings); });
    };

    return { .timed = process, .before = [=] { audio->makeCopyOf (hits); } };
}

/** Returns true, so that it can initialise a static. */
template <typename Stage, typename Settings>
bool addStageRow (const std::string& name, double budgetR, const Settings& settings, int framesPerBlock = blockSize)
{
    return addRow (name, budgetR, [=] { return sixteenthsThrough<Stage> (settings, framesPerBlock); });
}
} // namespace quenza::bench
