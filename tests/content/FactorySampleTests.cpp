/*
 * Checks the WAV files that come with each edition against a table of how many samples there are
 * of a kind and tone. File names are built from the table, so a missing or misnamed file makes the
 * read throw and the test fail. One test examines the format, length and level of single samples,
 * and the other compares averages between tones. Both run once per library.
 */
#include "support/Signals.h"

#include <gmock/gmock.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <array>
#include <numeric>

namespace quenza::test
{
namespace
{
// The order carries meaning: it indexes the counts in Kind, and the spectral centroid must rise
// from one word to the next.
constexpr std::array tones { "Dark", "Warm", "Round", "Punchy", "Crisp", "Bright", "Sharp" };

struct Kind
{
    const char* name;
    std::array<int, tones.size()> countByTone;
};

struct Library
{
    // Begins the file names and, in lower case, names the folder.
    const char* edition;
    double shortestSeconds, longestSeconds;
    std::vector<Kind> kinds;
};

// The counts follow the order of the tones. Orvik's Closed Hat has 4 + 4 + 3 + 4 + 3 + 4 + 3 = 25
// files, and its six kinds add up to 125.
const Library libraries[] {
    { "Orvik",
      0.051,
      2.5,
      { { "Closed Hat", { 4, 4, 3, 4, 3, 4, 3 } },
        { "Open Hat", { 3, 3, 3, 3, 3, 3, 2 } },
        { "Ride", { 5, 4, 4, 5, 4, 4, 4 } },
        { "Crash", { 3, 2, 2, 2, 2, 2, 2 } },
        { "Shaker", { 2, 1, 2, 1, 2, 1, 1 } },
        { "Tick", { 4, 4, 3, 4, 3, 4, 3 } } } },
    { "Dralo",
      0.078,
      0.6,
      { { "Clap", { 3, 3, 3, 3, 3, 3, 2 } },
        { "Perc", { 4, 4, 3, 4, 3, 4, 3 } },
        { "Snare", { 5, 4, 4, 5, 4, 4, 4 } } } },
    { "Kelup",
      0.078,
      0.6,
      { { "Clap", { 6, 6, 6, 5, 6, 6, 5 } },
        { "Perc", { 4, 4, 3, 4, 3, 4, 3 } },
        { "Snap", { 2, 1, 2, 1, 2, 1, 1 } } } },
};

struct Sample
{
    Samples between (double startSeconds, double endSeconds) const
    {
        // Both ends are turned into frames before the subtraction. At 48000 Hz, 0.005 to 0.05
        // seconds is frames 240 to 2400, a length of 2160.
        const auto start = framesIn (startSeconds, rate);
        return channel (audio, 0, start, framesIn (endSeconds, rate) - start);
    }

    double seconds() const { return audio.getNumSamples() / rate; }
    // The first 5 ms against the following 45 ms, positive if the start is louder. It needs 50 ms
    // of audio, and the shortest length allowed in the table is 51 ms.
    double attackDb() const { return toDb (rms (between (0.0, 0.005)) / rms (between (0.005, 0.05))); }

    juce::String name;
    std::size_t tone;
    Audio audio;
    double rate;
    unsigned bitDepth;
};

juce::File folderOf (const Library& library)
{
    return juce::File (QUENZA_RESOURCES_DIR).getChildFile (juce::String (library.edition).toLowerCase() + "/samples");
}

std::vector<Sample> read (const Library& library, const Kind& kind)
{
    juce::AudioFormatManager formats;
    formats.registerFormat (new juce::WavAudioFormat, true);
    std::vector<Sample> samples;

    for (std::size_t tone = 0; tone < tones.size(); ++tone)
    {
        for (int i = 0; i < kind.countByTone[tone]; ++i)
        {
            // The number runs on through the tones of a kind. For Orvik's Closed Hat, Dark has 01
            // to 04, Warm 05 to 08 and Round starts at 09.
            const auto name = juce::String (library.edition) + " " + kind.name + " " + tones[tone] + " "
                              + juce::String (samples.size() + 1).paddedLeft ('0', 2) + ".wav";
            const std::unique_ptr<juce::AudioFormatReader> reader (
                formats.createReaderFor (folderOf (library).getChildFile (name)));

            if (reader == nullptr)
                throw std::runtime_error ("Could not read " + name.toStdString());

            Audio audio (static_cast<int> (reader->numChannels), static_cast<int> (reader->lengthInSamples));
            reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
            samples.push_back ({ name, tone, std::move (audio), reader->sampleRate, reader->bitsPerSample });
        }
    }

    return samples;
}

void expectCleanOneShot (const Sample& sample)
{
    const auto all = channel (sample.audio);
    const auto end = sample.seconds();

    // The sound must begin within the first millisecond, with no silence ahead of it.
    EXPECT_LE (firstAbove (all, 0.03f), framesIn (0.001, sample.rate));
    // Allows peaks from -3 to -1 dB.
    EXPECT_NEAR (toDb (peak (all)), -2.0, 1.0);
    // The mean is the constant offset. Starting from 0.0 makes the sum a double, which a limit
    // this small needs.
    EXPECT_NEAR (std::accumulate (all.begin(), all.end(), 0.0) / static_cast<double> (all.size()), 0.0, 1.0e-6);

    // Silent at the very end, and already quiet well before it.
    EXPECT_LT (toDb (peak (sample.between (end - 0.001, end))), -90.0);
    EXPECT_LT (toDb (rms (sample.between (0.8 * end, end))), -45.0);
}

class FactorySamples : public testing::TestWithParam<Library>
{
};
} // namespace

TEST_P (FactorySamples, AreCompleteAndEachIsACleanOneShot)
{
    const auto& library = GetParam();
    auto count = 0;

    for (const auto& kind : library.kinds)
    {
        for (const auto& sample : read (library, kind))
        {
            SCOPED_TRACE (sample.name);
            EXPECT_EQ (sample.audio.getNumChannels(), 1);
            EXPECT_EQ (sample.bitDepth, 24u);
            EXPECT_THAT (sample.rate, testing::AnyOf (44100.0, 48000.0));
            // A fatal check, so a sample that is too short ends the test before shorter windows
            // are cut from it.
            ASSERT_GE (sample.seconds(), library.shortestSeconds);
            EXPECT_LE (sample.seconds(), library.longestSeconds);
            expectCleanOneShot (sample);
            ++count;
        }
    }

    // The reads above prove that no listed file is missing, and this proves that there is no
    // unlisted one.
    EXPECT_EQ (folderOf (library).getNumberOfChildFiles (juce::File::findFiles, "*.wav"), count);
}

TEST_P (FactorySamples, SoundAsTheirToneWordsSay)
{
    for (const auto& kind : GetParam().kinds)
    {
        SCOPED_TRACE (kind.name);
        std::array<double, tones.size()> centroidHz {}, attackDb {};

        for (const auto& sample : read (GetParam(), kind))
        {
            const auto count = kind.countByTone[sample.tone];
            // Dividing each term by the number of samples of that tone makes the sum an average.
            centroidHz[sample.tone] += spectralCentroid (channel (sample.audio), sample.rate) / count;
            attackDb[sample.tone] += sample.attackDb() / count;
        }

        for (std::size_t tone = 1; tone < tones.size(); ++tone)
            EXPECT_GT (centroidHz[tone], 1.05 * centroidHz[tone - 1]) << tones[tone];

        // The names are bound by position and must stay in the order of the tones.
        const auto [dark, warm, round, punchy, crisp, bright, sharp] = attackDb;
        // The weaker attack of Punchy and Sharp must still beat the strongest of the other five by
        // 1 dB.
        EXPECT_GT (std::min (punchy, sharp), std::max ({ dark, warm, round, crisp, bright }) + 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P (, FactorySamples, testing::ValuesIn (libraries),
                          [] (const auto& test) { return std::string (test.param.edition); });
} // namespace quenza::test
