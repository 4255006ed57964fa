#include "engine/SampleData.h"

#include "platform/StoredPath.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace quenza
{
namespace
{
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

/** JUCE's readers pad a file with silence up to the length that its header claims, and call that success. */
bool claimsMoreThanItHolds (const juce::AudioFormatReader& reader, const juce::File& file)
{
    const auto isUncompressed = reader.getFormatName() == "WAV file" || reader.getFormatName() == "AIFF file";
    const auto bytesPerFrame =
        isUncompressed ? reader.numChannels * (reader.bitsPerSample / 8.0) : 1.0 / highestCompression;
    return static_cast<double> (reader.lengthInSamples) * bytesPerFrame > static_cast<double> (file.getSize());
}

/** The error text for a header that cannot be used, or null. */
const char* findHeaderFault (const juce::AudioFormatReader* reader, const juce::File& file)
{
    if (reader == nullptr || reader->numChannels > mostChannels)
        return unknownFormat;

    if (! (reader->sampleRate >= 1.0 && reader->sampleRate <= highestSampleRate))
        return noSampleRate;

    if (reader->lengthInSamples <= 1)
        return noAudio;

    return claimsMoreThanItHolds (*reader, file) ? cutShort : nullptr;
}

/** Reads in pieces, so that the memory needed does not grow with the number of channels. */
bool readAsMono (juce::AudioFormatReader& reader, juce::AudioBuffer<float>& mono)
{
    juce::AudioBuffer<float> piece (std::max (static_cast<int> (reader.numChannels), 1), 4096);
    const auto weight = 1.0f / static_cast<float> (piece.getNumChannels());
    mono.clear();

    for (int start = 0; start < mono.getNumSamples(); start += piece.getNumSamples())
    {
        const auto count = std::min (piece.getNumSamples(), mono.getNumSamples() - start);

        if (! reader.read (piece.getArrayOfWritePointers(), piece.getNumChannels(), start, count))
            return false;

        for (int channel = 0; channel < piece.getNumChannels(); ++channel)
        {
            auto* samples = piece.getWritePointer (channel);
            std::replace_if (
                samples, samples + count, [] (float sample) { return ! std::isfinite (sample); }, 0.0f);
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

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    if (const auto* fault = findHeaderFault (reader.get(), file))
        return failure (fault);

    const auto cap = static_cast<juce::int64> (reader->sampleRate * maxSeconds);

    const Ptr sample = new SampleData;
    sample->audio.setSize (1, static_cast<int> (std::min (cap, reader->lengthInSamples)));
    sample->sourceSampleRate = reader->sampleRate;
    sample->path = path;
    sample->truncated = cap < reader->lengthInSamples;

    return readAsMono (*reader, sample->audio) ? SampleLoadResult { sample, {} } : failure (cutShort);
}
} // namespace quenza
