#pragma once

#include "engine/SampleData.h"

namespace quenza
{
/** Passes samples to the audio thread, which neither waits for one nor frees one: whatever it may hold is also held
    by `retiredSamples`, until a later `publish` finds that nobody else has it.
*/
class SampleHandOver
{
public:
    /** Any thread but the audio thread, one at a time. Null takes the sample away. */
    void publish (const SampleData::Ptr& sample);

    /** Audio thread. The sample to play, which stays alive until the next call. */
    const SampleData* pickUp() noexcept;

private:
    juce::ReferenceCountedArray<SampleData> retiredSamples;
    SampleData::Ptr activeSample;

    juce::SpinLock sampleSpinLock;
    SampleData::Ptr pendingSample;
    bool samplePending = false;
};
} // namespace quenza
