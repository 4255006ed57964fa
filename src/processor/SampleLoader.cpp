/*
 * Decodes requested files on a single background thread and keeps the current sample, its path and
 * its info together under one lock. Requests and installs both raise loadRequest, so a job whose
 * number no longer matches has been overtaken and drops its result. Loads, failures and clears all
 * end in installSample, which also passes the sample on to the audio thread.
 */
#include "processor/SampleLoader.h"

#include "platform/StoredPath.h"
#include "presets/SamplePaths.h"

namespace quenza
{
namespace
{
SampleInfo describe (const SampleData& sample)
{
    SampleInfo info { storedFileName (sample.path), {}, false };

    if (sample.truncated)
        info.notice << "Using the first " << SampleData::maxSeconds << " s of " << info.fileName
                    << " - this layer is for the attack.";

    return info;
}
} // namespace

SampleLoader::~SampleLoader()
{
    // The pool's own destructor would kill a job that a slow drive holds up for more than a few seconds.
    ++loadRequest;
    // A negative time-out waits for as long as it takes, since a running job still uses the
    // members through `this`.
    loaderPool.removeAllJobs (true, -1);
}

void SampleLoader::loadSampleAsync (const juce::String& path, bool clearOnFailure)
{
    const juce::ScopedLock lock (sampleLock);
    requestInFlight = { path, clearOnFailure, ++loadRequest };
    // The job gets its own copy, because a newer request overwrites requestInFlight.
    loaderPool.addJob ([this, request = *requestInFlight] { runLoadJob (request); });
}

void SampleLoader::clearUserSample (const juce::String& message)
{
    installSample (nullptr, {}, { {}, message, message.isNotEmpty() });
}

void SampleLoader::applyLoadedSample (const SampleData::Ptr& sample)
{
    if (sample != nullptr)
        installSample (sample, sample->path, { storedFileName (sample->path), {}, false });
    else
        clearUserSample();
}

SampleData::Ptr SampleLoader::getCurrentSample() const
{
    const juce::ScopedLock lock (sampleLock);
    return currentSample;
}

SampleInfo SampleLoader::getSampleInfo() const
{
    const juce::ScopedLock lock (sampleLock);
    return sampleInfo;
}

juce::String SampleLoader::getSamplePath() const
{
    // A restored path replaces the old one however its load ends, and the host may save before it has.
    const juce::ScopedLock lock (sampleLock);
    return requestInFlight && requestInFlight->clearOnFailure ? requestInFlight->path : samplePath;
}

bool SampleLoader::isLoading() const
{
    const juce::ScopedLock lock (sampleLock);
    return requestInFlight.has_value();
}

void SampleLoader::runLoadJob (const Request& request)
{
    // Spares the decoding of a file that a newer request has already replaced.
    if (request.number != loadRequest)
        return;

    const auto [sample, error] = SampleData::loadFromFile (resolveSamplePath (request.path));
    const juce::ScopedLock lock (sampleLock);

    // Checked again because the decoding ran without the lock, so that the getters need not wait
    // for a slow drive.
    if (request.number != loadRequest)
        return;

    // A failure that keeps the old sample is installed too: that ends the loading state and shows
    // the error beside the old file name.
    if (sample != nullptr)
        installSample (sample, sample->path, describe (*sample));
    else if (request.clearOnFailure)
        installSample (nullptr, request.path, { {}, error, true });
    else
        installSample (currentSample, samplePath, { sampleInfo.fileName, error, true });
}

void SampleLoader::installSample (const SampleData::Ptr& sample, const juce::String& path, const SampleInfo& info)
{
    // runLoadJob already holds this lock, which works because a CriticalSection can be entered
    // again by the same thread.
    const juce::ScopedLock lock (sampleLock);
    // Also overtakes a load that is still decoding: if job 5 is running when a clear raises the
    // number to 6, the job finds the mismatch and returns.
    ++loadRequest;
    requestInFlight.reset();

    currentSample = sample;
    samplePath = path;
    sampleInfo = info;
    handOver.publish (sample);
    ++sampleGeneration;
}
} // namespace quenza
