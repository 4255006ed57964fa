#include "support/AudioFiles.h"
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
    const auto start = std::string_view (data.begin(), data.getSize()).find (chunk);
    data.copyFrom (bytes.data(), static_cast<int> (start + offset), bytes.size());
    file.replaceWithData (data.getData(), data.getSize());
    return file;
}
} // namespace

TEST (SampleData, DecodesEveryFormat)
{
    const auto tone = sine (440.0, 0.5f, 22050, 44100.0);
    std::vector<juce::File> files;

    for (const auto* name : { "tone.wav", "tone.aiff", "tone.flac", "tone.ogg" })
        files.push_back (writeAudioFile (name, tone, 44100.0, 16));

    juce::ChildProcess lame;
    files.push_back (files.front().withFileExtension ("mp3"));
    ASSERT_TRUE (lame.start ({ "lame", "--quiet", files.front().getFullPathName(), files.back().getFullPathName() }));
    ASSERT_TRUE (lame.waitForProcessToFinish (60000));

    for (const auto& file : files)
    {
        SCOPED_TRACE (file.getFileName());
        const auto [sample, error] = load (file);
        ASSERT_NE (sample, nullptr) << error;
        EXPECT_EQ (sample->sourceSampleRate, 44100.0);
        EXPECT_EQ (sample->audio.getNumChannels(), 1);
        EXPECT_NEAR (sample->getNumFrames(), 22050, 3500); // MP3 pads to whole frames
        EXPECT_NEAR (amplitudeAt (channel (sample->audio), 440.0, 44100.0), 0.5, 0.04);
    }
}

TEST (SampleData, KeepsTenSecondsOfTheMeanOfTheChannels)
{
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
        EXPECT_THAT (error.toStdString(), testing::StartsWith (file.getFileName().toStdString() + message));
    }

    EXPECT_EQ (SampleData::loadFromFile ({}).error, "No sample was chosen.");
    EXPECT_TRUE (SampleData::loadFromFile ("Q:\\Drums\\hit.wav").error.startsWith ("hit.wav could not be found"));
}
} // namespace quenza::test
