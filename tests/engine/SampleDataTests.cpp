/*
 * Checks how SampleData::loadFromFile turns a file into a mono sample of at most ten seconds, or
 * into an error text. The files are written by writeAudioFile, spoiled afterwards by patched, or
 * put together from literal headers and the bytes of other files. They go through load, and the
 * tests compare the sample with the audio that went in, or the error with the expected wording.
 */
#include "support/AudioFiles.h"
#include "support/Damage.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace quenza::test
{
namespace
{
SampleLoadResult load (const juce::File& file)
{
    return SampleData::loadFromFile (file.getFullPathName());
}

/** Overwrites bytes at an offset from the start of a chunk. */
juce::File patched (const juce::File& file, std::string_view chunk, std::size_t offset, std::vector<juce::uint8> bytes)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    // The first occurrence of the name counts, and it must be present, since the offset is added
    // to whatever find returns. The offset includes the name itself: 4 is the chunk's size field
    // and 8 its first byte of content.
    const auto start = std::string_view (data.begin(), data.getSize()).find (chunk);
    data.copyFrom (bytes.data(), static_cast<int> (start + offset), bytes.size());
    file.replaceWithData (data.getData(), data.getSize());
    return file;
}
} // namespace

TEST (SampleData, DecodesEveryFormat)
{
    const auto tone = sine (440.0, 0.5f, 22050, 44100.0);

    for (const auto* name : { "tone.wav", "tone.aiff", "tone.flac", "tone.ogg", "tone.mp3" })
    {
        SCOPED_TRACE (name);
        const auto [sample, error] = load (writeAudioFile (name, tone, 44100.0, 16));
        ASSERT_NE (sample, nullptr) << error;
        EXPECT_EQ (sample->sourceSampleRate, 44100.0);
        EXPECT_EQ (sample->audio.getNumChannels(), 1);
        EXPECT_NEAR (sample->getNumFrames(), 22050, 3500); // MP3 pads to whole frames
        // Both sides carry the same tone, so their mean keeps its level of 0.5; the tolerance
        // leaves room for the lossy formats.
        EXPECT_NEAR (amplitudeAt (channel (sample->audio), 440.0, 44100.0), 0.5, 0.04);
    }
}

TEST (SampleData, ReadsUncompressedFilesOfEveryDepthAndLayout)
{
    using namespace std::string_literals;
    auto audio = noise (0.9f, 1001);
    // With equal sides the mean of the channels is the left side itself, so stereo files and the
    // mono ones made below can be held against the same reference.
    audio.copyFrom (1, 0, audio, 0, 0, 1001);
    const auto mono = makeSample (audio)->audio;

    // The frame count is asserted before the audio is compared, so both buffers have 1001 frames
    // by then.
    const auto expectAudio = [&] (const juce::File& file, double toleranceDb)
    {
        const auto [sample, error] = load (file);
        ASSERT_NE (sample, nullptr) << error;
        ASSERT_EQ (sample->getNumFrames(), 1001) << file.getFileName();
        EXPECT_EQ (sample->sourceSampleRate, 96000.0) << file.getFileName();
        EXPECT_LT (differenceDb (sample->audio, mono), toleranceDb) << file.getFileName();
    };

    // About 6 dB for each bit, with 10 dB of slack: -38 dB at 8 bits and -86 dB at 16. From 22
    // bits on the limit stays at -122 dB, because the samples are floats and resolve no finer.
    for (const auto& [name, bits] : { std::pair { "8.wav", 8 },
                                      { "16.wav", 16 },
                                      { "24.wav", 24 },
                                      { "float.wav", 32 },
                                      { "8.aif", 8 },
                                      { "16.aif", 16 },
                                      { "24.aif", 24 } })
        expectAudio (writeAudioFile (name, audio, 96000.0, bits), 10.0 - 6.0 * std::min (bits, 22));

    const auto wav = bytesOf (writeAudioFile ("float.wav", mono, 96000.0, 32));
    const auto pcm = bytesOf (writeAudioFile ("16.wav", mono, 96000.0, 16));
    const auto ogg = bytesOf (writeAudioFile ("vorbis.ogg", mono, 96000.0, 16));
    // Skips the chunk's name, its size and the format tag, 10 bytes in all, so that the headers
    // below can put another tag before the remaining 14. For the data, 8 bytes of name and size
    // are skipped.
    const auto format = wav.substr (wav.find ("fmt ") + 10, 14), floats = wav.substr (wav.find ("data") + 8);
    const auto write = [] (const char* name, const std::string& bytes)
    { return writeBytes (Sandbox::home().getChildFile (name), bytes); };

    // RF64 fills the size field of its data chunk with \xff and keeps the real size in ds64, so
    // the reader has to take it from there.
    expectAudio (write ("64 bits.wav", "RF64....WAVEds64\x10\0\0\0........\xa4\x0f\0\0\0\0\0\0fmt \x10\0\0\0\3\0"s
                                           + format + "data\xff\xff\xff\xff" + floats),
                 -120.0);
    // The chunk before the format holds one byte and a pad byte; a reader that ignores the padding
    // would look for the next chunk one byte early.
    expectAudio (write ("extensible.wav", "RIFF....WAVEodd \1\0\0\0..fmt \x28\0\0\0\xfe\xff"s + format
                                              + "........\3\0.............."s + wav.substr (wav.find ("data"))),
                 -120.0);
    // A whole Ogg stream inside a WAV. Lossy coding changes noise a good deal, so the frame count
    // and the rate are the firm part of this check.
    expectAudio (write ("vorbis.wav", "RIFF....WAVEfmt \x10\0\0\0\x4f\x67"s + format + "data...." + ogg), 6.0);
    // The sowt type stores its samples little-endian, so the data of the 16-bit WAV fits in
    // unchanged.
    expectAudio (
        write (
            "little-endian.aif",
            "FORM....AIFCCOMM\0\0\0\x16\0\1\0\0\3\xe9\0\x10\x40\x0f\xbb\x80\0\0\0\0\0\0sowtSSND\0\0\7\xdc\0\0\0\2......"s
                + pcm.substr (pcm.find ("data") + 8)),
        -86.0);
}

TEST (SampleData, KeepsTenSecondsOfTheMeanOfTheChannels)
{
    // 80000 frames at 8000 Hz are exactly ten seconds, which is not yet truncated; a single frame
    // more is.
    for (const auto numFrames : { 80000, 80001 })
    {
        const auto audio = noise (0.5f, numFrames);
        const auto sample = load (writeAudioFile ("long.wav", audio, 8000.0)).sample;
        ASSERT_NE (sample, nullptr);
        EXPECT_EQ (sample->getNumFrames(), 80000);
        EXPECT_EQ (sample->truncated, numFrames > 80000);
        EXPECT_NEAR (sample->audio.getSample (0, 79999),
                     (audio.getSample (0, 79999) + audio.getSample (1, 79999)) / 2.0f, 1.0e-6f);
    }
}

TEST (SampleData, TakesSamplesThatAreNotFiniteAsSilence)
{
    // Frame 0 has NaN on the left and 0.5 on the right. The expected 0.25 is the mean of 0 and
    // 0.5, so the bad value must be silenced before the channels are mixed; afterwards, the whole
    // frame would be lost. Only a float file can carry such values, hence the 32 bits below.
    auto audio = impulse (100, 0.5f);
    audio.setSample (0, 0, std::numeric_limits<float>::quiet_NaN());
    audio.setSample (1, 1, std::numeric_limits<float>::infinity());

    const auto sample = load (writeAudioFile ("float.wav", audio, testRate, 32)).sample;
    ASSERT_NE (sample, nullptr);
    EXPECT_TRUE (isFinite (sample->audio));
    EXPECT_EQ (sample->audio.getSample (0, 0), 0.25f);
}

TEST (SampleData, SaysWhatIsWrongWithABadFile)
{
    const auto good = [] (const char* name) { return writeAudioFile (name, noise (0.5f, 1000)); };
    const auto text = Sandbox::home().getChildFile ("text.wav");
    text.replaceWithText ("not audio at all");

    // In "fmt ", offset 10 is the channel count and 12 the sample rate; in "data", 4 is the size.
    // In the FLAC file, 22 is the low half of the total frame count. Raising a length without
    // adding audio makes the file look cut short. A single frame counts as no audio.
    const std::pair<juce::File, std::string> cases[] {
        { Sandbox::home().getChildFile ("gone.wav"), " could not be found - it may have been moved or renamed." },
        { Sandbox::home(), " could not be found" },
        { text, " isn't an audio format this build can read. WAV, AIFF, FLAC and Ogg always work; MP3 and M4A" },
        { patched (good ("channels.wav"), "fmt ", 10, { 0xff, 0x01 }), " isn't an audio format" },
        { patched (good ("rate.wav"), "fmt ", 12, { 0xff, 0xff, 0xff, 0x07 }), " reports no sample rate." },
        { writeAudioFile ("one.wav", impulse (1)), " contains no audio." },
        { patched (good ("length.wav"), "data", 4, { 0, 0, 0, 0x7f }),
          " could not be read all the way through - it may be truncated." },
        { patched (good ("length.flac"), "fLaC", 22, { 0xff, 0xff, 0xff, 0xff }),
          " could not be read all the way through" },
    };

    for (const auto& [file, message] : cases)
    {
        const auto [sample, error] = load (file);
        EXPECT_EQ (sample, nullptr);
        // Matches only the beginning, so a shortened message in the table leaves the rest of the
        // text open.
        EXPECT_THAT (error.toStdString(), testing::StartsWith (file.getFileName().toStdString() + message));
    }

    EXPECT_EQ (SampleData::loadFromFile ({}).error, "No sample was chosen.");
    // The name must be cut at the backslash on each platform, even where that isn't the path
    // separator.
    EXPECT_TRUE (SampleData::loadFromFile ("Q:\\Drums\\hit.wav").error.startsWith ("hit.wav could not be found"));
}
} // namespace quenza::test
