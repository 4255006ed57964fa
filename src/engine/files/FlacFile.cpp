#include "engine/files/AudioFile.h"

namespace quenza
{
AudioFile openFlac (AudioStream stream, int secondsWanted)
{
    // The signature and the first block of metadata, which describes the stream.
    constexpr auto headerBytes = 42, firstBlockAt = 4, formatAt = 18, lastBlockFlag = 0x80;
    auto bytes = readBytes (*stream, headerBytes);

    if (bytes.size() < headerBytes || ! bytes.starts_with ("fLaC"))
        return {};

    for (int flags = static_cast<unsigned char> (bytes[firstBlockAt]);
         (flags & lastBlockFlag) == 0 && stream->getNumBytesRemaining() > 0;)
    {
        const auto blockHeader = stream->readIntBigEndian();
        stream->setPosition (stream->getPosition() + (blockHeader & 0xffffff));
        flags = blockHeader != 0 ? blockHeader >> 24 : lastBlockFlag;
    }

    const auto format = juce::ByteOrder::bigEndianInt64 (&bytes[formatAt]);
    const auto field = [=] (int shift, int numBits)
    { return static_cast<juce::int64> (format >> shift & ((1ull << numBits) - 1)); };
    const auto rawBytesPerSecond = field (44, 20) * (field (41, 3) + 1) * (field (36, 5) / 8 + 1);
    const auto promisedFrames = field (0, 36);

    // Told no length, the reader counts the frames that decode. They take hardly more room than raw samples.
    constexpr auto largestBlockBytes = 1 << 21;
    bytes[firstBlockAt] = static_cast<char> (lastBlockFlag);
    bytes[formatAt + 3] &= static_cast<char> (0xf0);
    bytes.replace (formatAt + 4, 4, 4, 0);
    bytes += readBytes (*stream, rawBytesPerSecond * (secondsWanted + 1) + largestBlockBytes);

    auto reader = createReaderFor (juce::FlacAudioFormat(), bytes);
    const auto promisesMore = reader != nullptr && promisedFrames > reader->lengthInSamples;
    return { std::move (reader), promisesMore };
}
} // namespace quenza
