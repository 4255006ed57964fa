#pragma once

#include "engine/SampleData.h"
#include "support/Signals.h"

namespace quenza::test
{
/** Writes the audio, in the format that the extension names, below the sandbox's home folder. */
juce::File writeAudioFile (const juce::String& relativePath, const Audio& audio, double sampleRate = testRate,
                           int bitDepth = 24);

/** The first channel as a sample that never was a file. */
inline SampleData::Ptr makeSample (const Audio& audio, double sampleRate = testRate)
{
    SampleData::Ptr sample = new SampleData;
    sample->audio.setSize (1, audio.getNumSamples());
    sample->audio.copyFrom (0, 0, audio, 0, 0, audio.getNumSamples());
    sample->sourceSampleRate = sampleRate;
    return sample;
}
} // namespace quenza::test
