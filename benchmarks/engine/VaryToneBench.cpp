#include "engine/fx/VaryTone.h"
#include "support/StageCost.h"

namespace quenza::bench
{
namespace
{
/** One second of noise hits in sixteenths, each a new hit for the tone's random tilt. */
Work sixteenthsThroughVaryTone (float amount)
{
    const auto varyTone = std::make_shared<VaryTone>();
    varyTone->prepare (sampleRate);

    const auto hits = test::noiseHits (test::framesIn (1.0), sixteenthFrames);
    const auto audio = std::make_shared<test::Audio>();

    const auto process = [=]
    {
        const juce::ScopedNoDenormals noDenormals;
        HitCue cue;
        auto frame = 0;

        test::inBlocks (*audio, blockSize,
                        [&] (test::Audio& span)
                        {
                            // A hit starts in the span that holds its first frame.
                            if (frame % sixteenthFrames == 0
                                || frame % sixteenthFrames + span.getNumSamples() > sixteenthFrames)
                                cue.begin (0.0f);

                            varyTone->process (span, amount, cue);
                            cue.advance (span.getNumSamples());
                            frame += span.getNumSamples();
                        });
    };

    return { .timed = process, .before = [=] { audio->makeCopyOf (hits); } };
}

[[maybe_unused]] const auto added = addRow ("Vary tone", noBudget, [] { return sixteenthsThroughVaryTone (0.8f); });
} // namespace
} // namespace quenza::bench
