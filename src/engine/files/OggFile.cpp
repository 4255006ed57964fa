#include "engine/files/AudioFile.h"

namespace quenza
{
namespace
{
struct Page
{
    bool endsStream = false;
    std::optional<char> numChannels; // on the page that begins a Vorbis stream
};

/** No value unless a whole page follows. */
std::optional<Page> readPage (juce::InputStream& stream)
{
    constexpr auto headerBytes = 27, flagsAt = 5, beginsStream = 2, endsStream = 4, channelsAt = 11;
    const auto header = readBytes (stream, headerBytes);

    if (header.size() < headerBytes || ! header.starts_with ("OggS"))
        return std::nullopt;

    const auto numSegments = static_cast<juce::uint8> (header.back());
    auto end = stream.getPosition() + numSegments;

    for (const auto segmentBytes : readBytes (stream, numSegments))
        end += static_cast<juce::uint8> (segmentBytes);

    if (end > stream.getTotalLength())
        return std::nullopt;

    Page page { .endsStream = (header[flagsAt] & endsStream) != 0 };

    if ((header[flagsAt] & beginsStream) != 0)
        if (const auto packet = readBytes (stream, channelsAt + 1); packet.starts_with ("\1vorbis"))
            page.numChannels = packet.back();

    stream.setPosition (end);
    return page;
}
} // namespace

AudioFile openOgg (AudioStream stream)
{
    const auto start = stream->getPosition();
    auto end = start;
    auto hasEnded = false;
    std::optional<char> numChannels;

    while (const auto page = readPage (*stream))
    {
        if (! numChannels)
            numChannels = page->numChannels;

        // Streams can be chained, and the reader would expect of each the channels of the first.
        if (page->numChannels && page->numChannels != numChannels)
            break;

        end = stream->getPosition();
        hasEnded = page->endsStream;
    }

    // Not every encoder marks the end, so a file that stops between two pages is taken as whole.
    const auto promisesMore = ! hasEnded && end < stream->getTotalLength();
    auto* pages = new juce::SubregionStream (stream.release(), start, end - start, true);
    return { std::unique_ptr<juce::AudioFormatReader> (juce::OggVorbisAudioFormat().createReaderFor (pages, true)),
             promisesMore };
}
} // namespace quenza
