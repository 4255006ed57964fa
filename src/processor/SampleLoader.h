#pragma once

#include "processor/SampleHandOver.h"

namespace quenza
{
/** What the editor shows of the current sample. */
struct SampleInfo
{
    bool operator== (const SampleInfo&) const = default;

    juce::String fileName;
    juce::String notice;
    bool isError = false;
};

/** Owns the choice of layer B's sample, and decodes files on a thread of its own. The newest request always wins.
    For any thread but the audio thread, which only calls `pickUpSample`.
*/
class SampleLoader
{
public:
    ~SampleLoader();

    /** When the load fails, the current sample stays unless `clearOnFailure`; then there is none, but the path is
        kept, so that a project whose drive is missing today does not forget its sample.
    */
    void loadSampleAsync (const juce::String& path, bool clearOnFailure);

    /** A message is shown as an error. */
    void clearUserSample (const juce::String& message = {});

    /** Installs a sample that is already decoded; null clears. */
    void applyLoadedSample (const SampleData::Ptr& sample);

    SampleData::Ptr getCurrentSample() const;
    SampleInfo getSampleInfo() const;

    /** The path to store with a project or a preset. */
    juce::String getSamplePath() const;

    /** True until the newest request has succeeded or failed. */
    bool isLoading() const;

    /** Changes whenever the sample or its info does. */
    int getSampleGeneration() const noexcept { return sampleGeneration; }

    /** Audio thread. The sample to play, which stays alive until the next call. */
    const SampleData* pickUpSample() noexcept { return handOver.pickUp(); }

private:
    struct Request
    {
        juce::String path;
        bool clearOnFailure = false;
        int number = 0;
    };

    void runLoadJob (const Request& request);
    void installSample (const SampleData::Ptr& sample, const juce::String& path, const SampleInfo& info);

    SampleHandOver handOver;

    // A job checks that it is still wanted and installs its result under this one lock, so nothing comes between.
    juce::CriticalSection sampleLock;
    SampleData::Ptr currentSample;
    juce::String samplePath;
    SampleInfo sampleInfo;
    std::optional<Request> requestInFlight;

    std::atomic<int> loadRequest { 0 }, sampleGeneration { 0 };

    juce::ThreadPool loaderPool { juce::ThreadPoolOptions().withNumberOfThreads (1) };
};
} // namespace quenza
