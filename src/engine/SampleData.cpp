/*
 * Turns a stored path into a short mono sample, or into a message for the user. The file is opened
 * and its header checked before any memory is sized from it; then the audio is read piece by
 * piece, cleaned and mixed down. A failure at any stage returns a null sample with a text, so
 * callers can tell the outcome from the pointer.
 */
#include "engine/SampleData.h"

#include "engine/files/AudioFile.h"
#include "platform/StoredPath.h"

namespace quenza
{
namespace
{
// These texts follow the file's name directly, so each starts with a space.
constexpr auto notFound = " could not be found - it may have been moved or renamed.";
constexpr auto unknownFormat = " isn't an audio format this build can read. WAV, AIFF, FLAC and Ogg always work; "
                               "MP3 and M4A depend on a decoder the operating system provides.";
constexpr auto noSampleRate = " reports no sample rate.";
constexpr auto noAudio = " contains no audio.";
constexpr auto cutShort = " could not be read all the way through - it may be truncated.";

// A header that claims more than this is damaged.
constexpr double highestSampleRate = 1536000.0;
constexpr unsigned mostChannels = 256;
constexpr double highestCompression = 65536.0; // frames per byte

// A float file can hold values that would overflow the filters. This is 60 dB above full scale.
constexpr float largestSample = 1000.0f;

/** The error text for a file that cannot be used, or null. */
const char* findFault (const AudioFile& audio, const juce::File& file)
{
    const auto* reader = audio.reader.get();

    if (reader == nullptr || reader->numChannels > mostChannels)
        return unknownFormat;

    // Written as a negated range so that a NaN rate, which fails both comparisons, is refused too.
    if (! (reader->sampleRate >= 1.0 && reader->sampleRate <= highestSampleRate))
        return noSampleRate;

    const auto numFrames = static_cast<double> (reader->lengthInSamples);

    // With `promisesMore` set, less than the full `maxSeconds` counts as cut short: at 44.1 kHz
    // that is below 441000 frames. The second test refuses a length out of proportion to the file:
    // 1000 bytes may claim at most 65536000 frames.
    if ((audio.promisesMore && numFrames < reader->sampleRate * SampleData::maxSeconds)
        || numFrames > highestCompression * static_cast<double> (file.getSize()))
        return cutShort;

    return numFrames <= 1.0 ? noAudio : nullptr;
}

float usable (float sample)
{
    // NaN and infinities become silence first, as a clamp would let NaN through.
    return std::isfinite (sample) ? std::clamp (sample, -largestSample, largestSample) : 0.0f;
}

/** Reads in pieces, so that the memory needed does not grow with the number of channels. */
bool readAsMono (juce::AudioFormatReader& reader, juce::AudioBuffer<float>& mono)
{
    // At least one channel, so that the weight never divides by zero. With the most channels
    // allowed, a piece takes 4 MB.
    juce::AudioBuffer<float> piece (std::max (static_cast<int> (reader.numChannels), 1), 4096);
    const auto weight = 1.0f / static_cast<float> (piece.getNumChannels());
    // The channels are added up below, so the buffer has to start from zero.
    mono.clear();

    for (int start = 0; start < mono.getNumSamples(); start += piece.getNumSamples())
    {
        const auto count = std::min (piece.getNumSamples(), mono.getNumSamples() - start);

        if (! reader.read (piece.getArrayOfWritePointers(), piece.getNumChannels(), start, count))
            return false;

        for (int channel = 0; channel < piece.getNumChannels(); ++channel)
        {
            auto* samples = piece.getWritePointer (channel);
            std::transform (samples, samples + count, samples, usable);
            mono.addFrom (0, start, samples, count, weight);
        }
    }

    return true;
}
} // namespace

SampleLoadResult SampleData::loadFromFile (const juce::String& path)
{
    if (path.isEmpty())
        return { nullptr, "No sample was chosen." };

    const auto failure = [&] (const char* text) { return SampleLoadResult { nullptr, storedFileName (path) + text }; };
    const auto file = fileForStoredPath (path);

    if (! file.existsAsFile())
        return failure (notFound);

    const auto audio = openAudioFile (file, maxSeconds);
    // `audio` keeps ownership, and the pointer may be null until findFault() has passed it.
    auto* reader = audio.reader.get();

    if (const auto* fault = findFault (audio, file))
        return failure (fault);

    const auto cap = static_cast<juce::int64> (reader->sampleRate * maxSeconds);

    const Ptr sample = new SampleData;
    // The smaller length is picked in 64 bits before the cast. The cap is at most 15360000 frames,
    // so the result fits an int.
    sample->audio.setSize (1, static_cast<int> (std::min (cap, reader->lengthInSamples)));
    sample->sourceSampleRate = reader->sampleRate;
    sample->path = path;
    sample->truncated = cap < reader->lengthInSamples || audio.promisesMore;

    // If the read fails, the half-filled sample is released with its last reference and never
    // reaches the caller.
    return readAsMono (*reader, sample->audio) ? SampleLoadResult { sample, {} } : failure (cutShort);
}
} // namespace quenza
