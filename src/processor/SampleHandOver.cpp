/*
 * Passes a sample through a pending slot under a spin lock, while a list of extra references puts
 * off its release until a later publish.
 */
#include "processor/SampleHandOver.h"

namespace quenza
{
void SampleHandOver::publish (const SampleData::Ptr& sample)
{
    // Listed before the audio thread can see it.
    if (sample != nullptr)
        retiredSamples.addIfNotAlreadyThere (sample);

    {
        const juce::SpinLock::ScopedLockType lock (sampleSpinLock);
        pendingSample = sample;
        samplePending = true;
    }

    // A count of 1 means that only this list still holds the sample. Counting down keeps removals
    // from skipping entries.
    for (int i = retiredSamples.size(); --i >= 0;)
        if (retiredSamples.getObjectPointerUnchecked (i)->getReferenceCount() == 1)
            retiredSamples.remove (i);
}

const SampleData* SampleHandOver::pickUp() noexcept
{
    // A busy lock only means that the new sample arrives one block later.
    const juce::SpinLock::ScopedTryLockType lock (sampleSpinLock);

    if (lock.isLocked() && std::exchange (samplePending, false))
        activeSample = pendingSample;

    return activeSample.get();
}
} // namespace quenza
