#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace quenza
{
struct SampleLoadResult;

/** A decoded mono sample, shared between the loader, the audio thread and the editor. Never changed once shared. */
struct SampleData : juce::ReferenceCountedObject
{
    using Ptr = juce::ReferenceCountedObjectPtr<SampleData>;

    static constexpr int maxSeconds = 10;

    /** Decodes the first `maxSeconds` of a file and mixes them to mono. */
    static SampleLoadResult loadFromFile (const juce::String& path);

    int getNumFrames() const noexcept { return audio.getNumSamples(); }

    juce::AudioBuffer<float> audio;
    double sourceSampleRate = 44100.0;
    juce::String path;
    bool truncated = false;
};

/** A sample, or the text that tells the user why there is none. */
struct SampleLoadResult
{
    SampleData::Ptr sample;
    juce::String error;
};
} // namespace quenza
