/*
 * Picks an opener by the file's extension, after stepping over any ID3 tags in front so that the
 * opener starts at the container's own signature. The stream is moved into the opener, which owns
 * it from then on. The two helpers at the end serve the openers: one reads no more than the stream
 * has left, the other wraps bytes in memory for a JUCE decoder.
 */
#include "engine/files/AudioFile.h"

namespace quenza
{
namespace
{
/** Tag editors put these in front of any compressed format. */
void skipId3Tags (juce::InputStream& stream)
{
    for (;;)
    {
        const auto start = stream.getPosition();
        const auto header = readBytes (stream, 10);

        if (header.size() < 10 || ! header.starts_with ("ID3"))
        {
            stream.setPosition (start);
            return;
        }

        // The size is four bytes of seven bits each, highest first: 0, 0, 2, 1 gives 2 * 128 + 1 =
        // 257.
        auto numBytes = 0;

        for (const auto digit : header.substr (6))
            numBytes = numBytes << 7 | (digit & 0x7f);

        stream.setPosition (stream.getPosition() + numBytes);
    }
}
} // namespace

AudioFile openAudioFile (const juce::File& file, int secondsWanted)
{
    // A pipe or a device has no size either, and opening one can block for ever.
    AudioStream stream = file.getSize() > 0 ? file.createInputStream() : nullptr;

    if (stream == nullptr)
        return {};

    skipId3Tags (*stream);

    if (file.hasFileExtension ("wav;bwf"))
        return openWav (std::move (stream));

    if (file.hasFileExtension ("aif;aiff"))
        return openAiff (std::move (stream));

    if (file.hasFileExtension ("flac"))
        return openFlac (std::move (stream), secondsWanted);

    if (file.hasFileExtension ("ogg"))
        return openOgg (std::move (stream));

#if JUCE_USE_MP3AUDIOFORMAT
    if (file.hasFileExtension ("mp3"))
        return openMp3 (std::move (stream), secondsWanted);
#endif

    // These open the file again by its path, from the first byte, and `promisesMore` stays false.
    juce::AudioFormatManager systemDecoders;
    systemDecoders.registerBasicFormats();
    return { std::unique_ptr<juce::AudioFormatReader> (systemDecoders.createReaderFor (file)) };
}

std::string readBytes (juce::InputStream& stream, juce::int64 numBytes)
{
    // A negative size gives an empty string, and a huge one from a damaged file allocates no more
    // than is left.
    std::string bytes (
        static_cast<std::size_t> (std::max<juce::int64> (std::min (numBytes, stream.getNumBytesRemaining()), 0)), 0);
    bytes.resize (static_cast<std::size_t> (std::max (stream.read (bytes.data(), static_cast<int> (bytes.size())), 0)));
    return bytes;
}

std::unique_ptr<juce::AudioFormatReader> createReaderFor (juce::AudioFormat&& format, std::string_view bytes)
{
    return std::unique_ptr<juce::AudioFormatReader> (
        format.createReaderFor (new juce::MemoryInputStream (bytes.data(), bytes.size(), true), true));
}
} // namespace quenza
