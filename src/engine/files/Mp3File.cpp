/*
 * Cuts an MPEG layer 3 stream into packets and passes on only the whole ones that match the first
 * in sample rate and in being mono or not. Junk between packets is skipped, and the kept packets
 * are joined in memory for JUCE's decoder. Counting them gives the exact length, and shows whether
 * the file promised more.
 */
#include "engine/files/AudioFile.h"

#if JUCE_USE_MP3AUDIOFORMAT

namespace quenza
{
namespace
{
/** The first four bytes of an MPEG packet. */
struct Header
{
    explicit Header (std::string_view bytes)
        : bits (bytes.size() >= 4 ? juce::ByteOrder::bigEndianInt (bytes.data()) : 0)
    {
    }

    // Rules out the reserved values too, which keeps the table look-ups of `sampleRate` and
    // `numBytes` in range and the size above zero. Fewer than four bytes leave `bits` at 0, which
    // fails the sync test.
    bool isLayer3() const
    {
        return field (21, 11) == 0x7ff && field (19, 2) != 1 && field (17, 2) == 1 && bitRateIndex() % 15 != 0
               && field (10, 2) != 3 && field (0, 2) != 2;
    }

    bool continues (Header first) const
    {
        return isLayer3() && sampleRate() == first.sampleRate() && isMono() == first.isMono();
    }

    int sampleRate() const
    {
        return std::array { 44100, 48000, 32000 }[field (10, 2)] / (isMpeg1() ? 1 : field (20, 1) != 0 ? 2 : 4);
    }
    int numFrames() const { return isMpeg1() ? 1152 : 576; }

    // Only valid once `isLayer3` holds. MPEG-1 at 128 kbps and 44100 Hz gives 1152 * 125 * 128 /
    // 44100 = 417 bytes, or 418 with the padding bit.
    std::size_t numBytes() const
    {
        constexpr int mpeg1Kbps[] { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320 };
        constexpr int mpeg2Kbps[] { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 };
        const auto kbps = (isMpeg1() ? mpeg1Kbps : mpeg2Kbps)[bitRateIndex()];
        return static_cast<std::size_t> (numFrames() * 125 * kbps / sampleRate()) + field (9, 1);
    }

    std::size_t sideInfoEnd() const { return isMpeg1() ? (isMono() ? 21 : 36) : (isMono() ? 13 : 21); }

    bool isMpeg1() const { return field (19, 2) == 3; }
    bool isMono() const { return field (6, 2) == 3; }
    unsigned bitRateIndex() const { return field (12, 4); }
    unsigned field (int shift, int numBits) const { return bits >> shift & ((1u << numBits) - 1); }

    juce::uint32 bits;
};

/** Tags and damage can look like a header by chance, but hardly like two in a row. */
std::string_view skipToPacket (std::string_view bytes)
{
    for (; ! bytes.empty(); bytes.remove_prefix (1))
        if (const Header header (bytes); header.isLayer3() && header.numBytes() < bytes.size())
            if (Header (bytes.substr (header.numBytes())).continues (header))
                break;

    return bytes;
}

/** Encoders write a first packet without audio that counts the others. No value for any other packet. */
std::optional<juce::int64> promisedPackets (std::string_view packet)
{
    // Never out of range for a whole packet: the smallest MPEG-2 one, 576 * 125 * 8 / 24000 = 24
    // bytes, still reaches past 21.
    const auto tag = packet.substr (Header (packet).sideInfoEnd());

    if (tag.size() < 12 || ! (tag.starts_with ("Xing") || tag.starts_with ("Info")))
        return std::nullopt;

    // Without a count this is 0 rather than no value, so that the packet is still recognised and
    // left out of the audio.
    return (tag[7] & 1) != 0 ? juce::ByteOrder::bigEndianInt (&tag[8]) : 0;
}
} // namespace

AudioFile openMp3 (AudioStream stream, int secondsWanted)
{
    constexpr auto mostBytesPerSecond = 320000 / 8, roomForJunk = 1 << 16;
    const auto bytes = readBytes (*stream, mostBytesPerSecond * secondsWanted + roomForJunk);
    auto rest = skipToPacket (bytes);

    if (rest.empty())
        return {};

    const Header first (rest);
    const auto promised = promisedPackets (rest.substr (0, first.numBytes()));
    // A copy of the first header with zeros up to that packet's size. It follows the last packet
    // and isn't counted in the length.
    const auto silence = std::string (rest.substr (0, 4)).append (first.numBytes() - 4, 0);
    rest.remove_prefix (promised ? first.numBytes() : 0);

    std::string packets;
    juce::int64 numPackets = 0;

    while (! rest.empty())
    {
        if (const Header header (rest); ! header.continues (first))
        {
            // Dropping a byte first makes sure the loop moves on. The pair found may match each
            // other but not `first`, and is then rejected in the next round.
            rest = skipToPacket (rest.substr (1));
        }
        else if (header.numBytes() <= rest.size())
        {
            packets += rest.substr (0, header.numBytes());
            rest.remove_prefix (header.numBytes());
            ++numPackets;
        }
        else
        {
            // What is left in `rest` marks the last packet as cut short, which sets `promisesMore`
            // below.
            break;
        }
    }

    // The decoder drops a first packet that refers to an earlier one, and only guesses at the length.
    auto reader = createReaderFor (juce::MP3AudioFormat(), packets + silence);

    if (reader != nullptr)
        reader->lengthInSamples = numPackets * first.numFrames();

    // Some encoders count their own packet too.
    return { std::move (reader), ! rest.empty() || promised.value_or (0) > numPackets + 1 };
}
} // namespace quenza

#endif
