/*
 * Feeds damaged, cut, tagged and chained audio files to SampleData::loadFromFile and checks that
 * it gives either a usable sample or an error text it is known to use. A good file is encoded to
 * bytes, a test alters them, and load writes the result into the sandbox under the name "hit" and
 * reads it back. Most tests run once per extension; those at the end cover a case of a single
 * format.
 */
#include "support/AudioFiles.h"
#include "support/Damage.h"
#include "support/DiskFaults.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace quenza::test
{
namespace
{
using namespace std::string_literals;
using testing::HasSubstr;

SampleLoadResult load (const juce::String& extension, std::string_view bytes)
{
    return SampleData::loadFromFile (
        writeBytes (Sandbox::home().getChildFile ("hit." + extension), bytes).getFullPathName());
}

std::string encode (const juce::String& extension, const Audio& audio, double sampleRate = 44100.0)
{
    return bytesOf (writeAudioFile ("good." + extension, audio, sampleRate, 16));
}

// The texts count only behind "hit.", so the file under test must have that name. "Could not be
// found" is not among them, so a file that exists must not be reported as missing. When a sample
// breaks the limits, the failure message is the error, which may be empty.
testing::AssertionResult isSampleOrKnownError (const SampleLoadResult& result)
{
    const auto& [sample, error] = result;

    for (const auto* text :
         { "isn't an audio format", "reports no sample rate.", "contains no audio.", "may be truncated." })
        if (sample == nullptr && error.startsWith ("hit.") && error.contains (text))
            return testing::AssertionSuccess();

    if (sample != nullptr && error.isEmpty() && isFinite (sample->audio) && sample->getNumFrames() >= 2
        && sample->getNumFrames() <= sample->sourceSampleRate * SampleData::maxSeconds)
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << error;
}

struct DamagedAudioFile : testing::TestWithParam<const char*>
{
    // GoogleTest sets the parameter before it builds the fixture, so GetParam already works in a
    // member's initialiser.
    const juce::String extension = GetParam();
};
} // namespace

INSTANTIATE_TEST_SUITE_P (, DamagedAudioFile, testing::Values ("wav", "aiff", "flac", "ogg", "mp3"),
                          [] (const auto& each) { return std::string (each.param); });

TEST_P (DamagedAudioFile, GivesASoundSampleOrAnErrorText)
{
    const std::string originals[] { encode (extension, noise (0.5f, 5000)),
                                    encode (extension, impulse (5000), 22050.0) };
    const std::vector<std::string> tokens { "LIST\xff\xff\xff\x7f", "data",    "SSND", "OggS", "ID3\3",
                                            "\xff\xfb\x90",         "\xff\xf8" };
    // The fixed seed repeats the same run each time. One generator serves the whole loop, so to
    // repeat case 700 the cases before it must run too.
    juce::Random random (1);
    auto numLoaded = 0;

    for (auto i = 0; i < 2000; ++i)
    {
        const auto result = load (extension, damaged (originals[i % 2], random, tokens));
        ASSERT_TRUE (isSampleOrKnownError (result)) << "case " << i;
        numLoaded += result.sample != nullptr ? 1 : 0;
    }

    // Both outcomes have to occur, or the loop has tested only one branch of isSampleOrKnownError.
    EXPECT_GT (numLoaded, 0);
    EXPECT_LT (numLoaded, 2000);
}

TEST_P (DamagedAudioFile, ACutMattersOnlyWithinTheSecondsThatAreKept)
{
    // 16 seconds, of which the loader keeps ten, or 62.5%. Cuts at 10, 30 and 55% fall inside the
    // kept part and must fail; the one at 85%, about 13.6 seconds in, must give the same audio as
    // the whole file.
    const auto whole = encode (extension, noise (0.5f, 16 * 16000), 16000.0);
    const auto expected = load (extension, whole).sample;
    ASSERT_NE (expected, nullptr);

    const auto cutAt = [&] (std::size_t percent)
    { return load (extension, whole.substr (0, whole.size() * percent / 100 - 1)); };

    for (const auto percent : { 10u, 30u, 55u })
        EXPECT_THAT (cutAt (percent).error.toStdString(), HasSubstr ("may be truncated")) << percent;

    const auto [sample, error] = cutAt (85);
    ASSERT_NE (sample, nullptr) << error;
    EXPECT_TRUE (sample->truncated);
    EXPECT_TRUE (sample->audio == expected->audio);
}

TEST_P (DamagedAudioFile, TagsAroundTheAudioChangeNothing)
{
    const auto plain = encode (extension, noise (0.5f, 5000), 22050.0);
    const auto expected = load (extension, plain).sample;
    // The s suffix keeps the zero bytes; as a plain literal the tag would end at its first one.
    const auto [sample, error] =
        load (extension, "ID3\3\0\0\0\0\1\0"s + std::string (128, '\xff') + plain + "TAG" + std::string (2000, 'x'));

    ASSERT_NE (sample, nullptr) << error;
    ASSERT_NE (expected, nullptr);
    EXPECT_FALSE (sample->truncated);
    EXPECT_TRUE (sample->audio == expected->audio);
    EXPECT_NEAR (sample->getNumFrames(), 5000, extension == "mp3" ? 2000 : 0); // MP3 pads both ends
}

TEST_P (DamagedAudioFile, APipeOrADeviceIsNotOpened)
{
    const auto file = Sandbox::home().getChildFile ("hit." + extension);

    if (! createPipe (file))
        GTEST_SKIP();

    // Opening a pipe that has no writer blocks, and /dev/zero below never ends, so a loader that
    // read either would hang here instead of failing.
    EXPECT_TRUE (isSampleOrKnownError (SampleData::loadFromFile (file.getFullPathName())));

    // The link takes the pipe's path and is told not to overwrite, so the pipe has to go first.
    file.deleteFile();
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (file, false));
    EXPECT_TRUE (isSampleOrKnownError (SampleData::loadFromFile (file.getFullPathName())));
}

TEST (DamagedWav, BrokenMetadataDoesNotKeepTheAudioFromLoading)
{
    // Bytes 4 to 7 hold the RIFF size. With the old value, the chunk added below would lie past
    // the end that the header gives.
    const auto good = encode ("wav", noise (0.5f, 1000)).replace (4, 4, "\xff\xff\xff\x7f");

    for (const auto& chunk :
         { "LIST\xff\0\0\0adtl"s, "bext\xff\xff\xff\x7f"s, "Trkn\2\0\0\0\xc3\0"s, "axml\x07\0\0\0<a>&#x"s })
        EXPECT_NE (load ("wav", good + chunk).sample, nullptr) << chunk;
}

TEST (DamagedOgg, AChainEndsWhereTheChannelsChange)
{
    // Two Ogg streams in a row, stereo and then mono: the sample must stop at 5000 frames, not run
    // on to 10000.
    const auto stereo = encode ("ogg", noise (0.5f, 5000)), mono = encode ("ogg", silence (5000, 1));
    const auto [sample, error] = load ("ogg", stereo + mono);

    ASSERT_NE (sample, nullptr) << error;
    EXPECT_EQ (sample->getNumFrames(), 5000);
}
} // namespace quenza::test
