/*
 * Reads uncompressed audio out of WAV and AIFF files. Both openers list the chunks, fill in a
 * `PcmFormat` from the chunk that describes the audio, and hand it to `openPcm` with the place of
 * the samples. The reader made there takes over the stream and decodes frames as they are asked
 * for. A WAV file that holds Vorbis goes to `openOgg` instead.
 */
#include "engine/files/AudioFile.h"

namespace quenza
{
namespace
{
enum class Endian
{
    little,
    big
};

struct Chunk
{
    juce::int64 start = 0, numBytes = 0;
};

/** The first chunk of each name in a RIFF or IFF file, whose first twelve bytes have been read. */
std::map<std::string, Chunk> findChunks (juce::InputStream& stream, Endian endian)
{
    // Bounds the work on a damaged file that looks like an endless row of tiny chunks.
    constexpr auto mostChunks = 1000;
    std::map<std::string, Chunk> chunks;

    for (auto i = 0; i < mostChunks && stream.getNumBytesRemaining() >= 8; ++i)
    {
        const auto name = readBytes (stream, 4);
        const auto size =
            static_cast<juce::uint32> (endian == Endian::big ? stream.readIntBigEndian() : stream.readInt());
        chunks.insert ({ name, { stream.getPosition(), size } });
        // Chunks start at even distances, so a size of 5 moves on by 6. The position comes first
        // in the sum, which makes it 64-bit, so the largest size can't wrap round.
        stream.setPosition (stream.getPosition() + size + size % 2);
    }

    return chunks;
}

struct PcmFormat
{
    // Rounds up to whole bytes: 12 bits take 2 and 20 bits take 3.
    int bytesPerSample() const { return (bitsPerSample + 7) / 8; }
    int bytesPerFrame() const { return numChannels * bytesPerSample(); }

    // Has to hold before anything divides by `bytesPerFrame`, which could otherwise be 0. The
    // limit of 32 bits also keeps the shift in `decode` from going negative.
    bool isSupported() const
    {
        return numChannels > 0 && bitsPerSample > 0 && (isFloat ? bitsPerSample == 32 : bitsPerSample <= 32);
    }

    /** Aligned to the top of 32 bits, which is also how a reader passes on a float. */
    int decode (const char* bytes) const
    {
        juce::uint32 word = 0;

        // Takes the highest byte first in either order. The little-endian bytes 0x34, 0x12 become
        // 0x12 << 24 | 0x34 << 16 = 0x12340000.
        for (auto i = 0, count = bytesPerSample(); i < count; ++i)
            word |= juce::uint32 { static_cast<juce::uint8> (bytes[endian == Endian::big ? i : count - 1 - i]) }
                    << (24 - 8 * i);

        // Flipping the top bit moves the middle of the unsigned range to zero: the byte 0x80
        // decodes to 0, and 0x00 to the lowest int.
        return static_cast<int> (isUnsigned ? word ^ 0x80000000 : word);
    }

    double sampleRate = 0.0;
    int numChannels = 0, bitsPerSample = 0;
    Endian endian = Endian::little;
    bool isFloat = false, isUnsigned = false;
};

class PcmReader final : public juce::AudioFormatReader
{
public:
    // The base class deletes the stream, hence the release.
    PcmReader (AudioStream stream, const PcmFormat& pcm, Chunk audio)
        : AudioFormatReader (stream.release(), "PCM"),
          format (pcm),
          firstByte (audio.start)
    {
        sampleRate = format.sampleRate;
        numChannels = static_cast<unsigned> (format.numChannels);
        bitsPerSample = static_cast<unsigned> (format.bitsPerSample);
        usesFloatingPointData = format.isFloat;
        // The size in the file counts only as far as there are bytes for it. A frame cut short is
        // dropped: 1003 bytes of 4-byte frames make 250.
        lengthInSamples = std::min (audio.numBytes, input->getTotalLength() - firstByte) / format.bytesPerFrame();
    }

    bool readSamples (int* const* channels, int numToFill, int offset, juce::int64 firstFrame, int numFrames) override
    {
        const juce::int64 frameBytes = format.bytesPerFrame();
        input->setPosition (firstByte + firstFrame * frameBytes);
        const auto bytes = readBytes (*input, numFrames * frameBytes);

        // A short read fails before any channel has been written to.
        if (std::ssize (bytes) < numFrames * frameBytes)
            return false;

        for (auto channel = 0; channel < numToFill; ++channel)
            for (auto i = 0; i < numFrames && channels[channel] != nullptr; ++i)
                channels[channel][offset + i] = format.decode (
                    bytes.data() + i * frameBytes + channel * static_cast<std::ptrdiff_t> (format.bytesPerSample()));

        return true;
    }

private:
    const PcmFormat format;
    const juce::int64 firstByte;
};

AudioFile openPcm (AudioStream stream, const PcmFormat& format, Chunk audio)
{
    if (! format.isSupported())
        return {};

    auto reader = std::make_unique<PcmReader> (std::move (stream), format, audio);
    // Compares whole frames, so a few odd bytes at the end of the chunk don't count as missing
    // audio.
    const auto promisesMore = audio.numBytes / format.bytesPerFrame() > reader->lengthInSamples;
    return { std::move (reader), promisesMore };
}

/** The whole part of an 80-bit float. */
double readExtended (juce::InputStream& stream)
{
    // The mantissa has its leading 1 in bit 63, hence the extra 63. For 44100 the exponent is
    // 16398 and the mantissa 0xac44 << 48, which is scaled by 2 to the power of -48.
    const auto exponent = stream.readShortBigEndian();
    const auto mantissa = static_cast<juce::uint64> (stream.readInt64BigEndian());
    return std::floor (std::ldexp (static_cast<double> (mantissa), exponent - 16383 - 63));
}
} // namespace

AudioFile openWav (AudioStream stream)
{
    constexpr auto integerTag = 1, floatTag = 3, extensibleTag = 0xfffe;
    constexpr auto vorbisTags = std::array { 0x674f, 0x6750, 0x6751, 0x676f, 0x6770, 0x6771 };

    const auto header = readBytes (*stream, 12);

    if (! (header.starts_with ("RIFF") || header.starts_with ("RF64")) || ! header.ends_with ("WAVE"))
        return {};

    auto chunks = findChunks (*stream, Endian::little);
    // Looking up a missing name inserts an empty chunk, so a file without a description fails the
    // size test below.
    const auto description = chunks["fmt "];
    auto audio = chunks["data"];

    if (description.numBytes < 16)
        return {};

    const auto wordAt = [&] (int offset)
    {
        stream->setPosition (description.start + offset);
        return int { static_cast<juce::uint16> (stream->readShort()) };
    };

    // An extensible description keeps the real tag in the first word of its sub-format, at byte
    // 24.
    const auto tag = wordAt (0) == extensibleTag && description.numBytes >= 40 ? wordAt (24) : wordAt (0);

    // The rate is put together from two 16-bit words: 96000 is 30464 + 65536 * 1.
    const PcmFormat format { .sampleRate = wordAt (4) + 65536.0 * wordAt (6),
                             .numChannels = wordAt (2),
                             .bitsPerSample = wordAt (14),
                             .isFloat = tag == floatTag,
                             .isUnsigned = wordAt (14) <= 8 };

    // `contains` would be no test for "data", as the look-up above has inserted it. A start above
    // 0 means it was found.
    if (header.starts_with ("RF64") && chunks.contains ("ds64") && chunks["data"].start > 0)
    {
        // The 64-bit size of the audio comes after that of the whole file, and replaces the 32-bit
        // one in the chunk's own header.
        stream->setPosition (chunks["ds64"].start + 8);
        audio.numBytes = stream->readInt64();
    }

    if (std::ranges::count (vorbisTags, tag) > 0)
    {
        stream->setPosition (audio.start);
        return openOgg (std::move (stream));
    }

    return tag == integerTag || tag == floatTag ? openPcm (std::move (stream), format, audio) : AudioFile();
}

AudioFile openAiff (AudioStream stream)
{
    const auto header = readBytes (*stream, 12);

    if (! header.starts_with ("FORM") || ! (header.ends_with ("AIFF") || header.ends_with ("AIFC")))
        return {};

    auto chunks = findChunks (*stream, Endian::big);
    const auto description = chunks["COMM"];

    // The fields read below take 2 + 4 + 2 + 10 bytes. Only a longer chunk goes on to name an
    // encoding.
    if (description.numBytes < 18)
        return {};

    PcmFormat format;
    stream->setPosition (description.start);
    format.numChannels = stream->readShortBigEndian();
    const juce::int64 numFrames = static_cast<juce::uint32> (stream->readIntBigEndian());
    format.bitsPerSample = stream->readShortBigEndian();
    format.sampleRate = readExtended (*stream);

    const auto encoding = description.numBytes > 18 ? readBytes (*stream, 4) : "NONE";
    format.endian = encoding == "sowt" ? Endian::little : Endian::big;
    format.isFloat = encoding == "fl32" || encoding == "FL32";

    if (encoding != "NONE" && encoding != "twos" && encoding != "sowt" && ! format.isFloat)
        return {};

    // The sound chunk begins with the length of its padding and a block size.
    const auto sound = chunks["SSND"];
    stream->setPosition (sound.start);
    const auto padding = 8 + juce::int64 { static_cast<juce::uint32> (stream->readIntBigEndian()) };
    // The chunk may hold more than the frames it declares, and what follows them isn't played.
    const auto numBytes = std::min (sound.numBytes - padding, numFrames * format.bytesPerFrame());
    return openPcm (std::move (stream), format, { sound.start + padding, numBytes });
}
} // namespace quenza
