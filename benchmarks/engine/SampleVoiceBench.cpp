/*
 * Times one second of a sample voice that plays noise through its high-pass and low-pass filters,
 * block by block.
 */
#include "engine/SampleVoice.h"
#include "support/AudioFiles.h"
#include "support/Cost.h"

namespace quenza::bench
{
namespace
{
Work playSample()
{
    // The sample has twice as many frames as the audio to fill, so it does not end early.
    return { [sample = test::makeSample (test::noise (0.5f, test::framesIn (2.0)), 44100.0),
              audio = test::silence (test::framesIn (1.0))]() mutable
             {
                 // A new voice starts each run from the same state, so its preparation is part of
                 // the timed work.
                 SampleVoice voice;
                 voice.prepare (sampleRate);
                 voice.setSample (sample.get());
                 voice.applySettings ({ .envelope = { .sustain = 1.0f }, .highPassHz = 200.0f, .lowPassHz = 9000.0f });
                 voice.trigger (1.0f);
                 test::inBlocks (audio, blockSize,
                                 [&] (test::Audio& span)
                                 { voice.render (span.getWritePointer (0), span.getNumSamples()); });
             } };
}

[[maybe_unused]] const auto added = addRow ("Sample voice, one second, filtered", noBudget, playSample);
} // namespace
} // namespace quenza::bench
