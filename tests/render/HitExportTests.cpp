/*
 * Renders single hits and checks their length, level and fate on disk. renderHit gives the audio
 * in memory, while exportHitToWav writes a file and returns its path, or an empty string when the
 * write fails; open reads such a file back. Settings, samples, tempo and solo must be on the
 * processor before either call, as both take their sound from it.
 */
#include "presets/DataFolders.h"
#include "render/HitExport.h"
#include "support/AudioFiles.h"
#include "support/DiskFaults.h"
#include "support/FixedTempo.h"
#include "support/Instrument.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

namespace quenza::test
{
namespace
{
std::unique_ptr<juce::AudioFormatReader> open (const juce::String& path)
{
    // The reader takes over the released stream, and the final true has it deleted if no reader
    // can be made.
    return std::unique_ptr<juce::AudioFormatReader> (
        juce::WavAudioFormat().createReaderFor (juce::File (path).createInputStream().release(), true));
}

double secondsOf (const Instrument& instrument)
{
    return renderHit (instrument.processor, testRate).getNumSamples() / testRate;
}
} // namespace

TEST (HitExport, TheFileIsWhatTheInstrumentPlaysAtTheHostTempo)
{
    constexpr auto rate = 44100.0;
    Instrument live (
        { { "fxRelayOn", 1 }, { "fxRelaySync", 1 }, { "fxRelayMix", 40 }, { "fxRelayPingPong", 1 }, { "smpTune", 3 } },
        rate, 100);
    live.processor.samples.applyLoadedSample (makeSample (noise (0.2f, 5000)));

    FixedTempo playHead;
    playHead.bpm = 90.0;
    live.processor.setPlayHead (&playHead);
    live.play (3.0, {}); // lets the echo time glide home

    const auto reader = open (exportHitToWav (live.processor, "Echo"));
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->sampleRate, rate);
    EXPECT_EQ (reader->bitsPerSample, 24u);
    EXPECT_EQ (reader->numChannels, 2u);

    // Frames past the end of the file read as silence, so a tail that was cut too early counts as
    // a difference.
    auto file = silence (framesIn (5.0, rate));
    reader->read (&file, 0, file.getNumSamples(), 0, true, true);
    EXPECT_GT (reader->lengthInSamples, framesIn (1.5, rate));
    EXPECT_LT (differenceDb (file, live.play (5.0)), -70.0);
}

TEST (HitExport, EndsWithTheSoundAndNotAtAGapInIt)
{
    EXPECT_LT (secondsOf (Instrument()), 0.4);
    // At a mix of 100 nothing sounds before the first echo, so a render that stopped at the first
    // silence would miss this length by seconds.
    EXPECT_GT (secondsOf (Instrument (
                   { { "fxRelayOn", 1 }, { "fxRelayTime", 2000 }, { "fxRelayOffset", 50 }, { "fxRelayMix", 100 } })),
               4.0);
    EXPECT_GT (secondsOf (Instrument ({ { "fxSpaceOn", 1 }, { "fxSpacePreDelay", 9 }, { "fxSpaceMix", 100 } })), 0.5);

    Instrument lateSample ({ { "smpSustain", 100 }, { "smpReverse", 1 }, { "smpRelease", 1 } });
    auto audio = silence (framesIn (1.0));
    // Reversed, frame 4799 of 48000 becomes frame 43200, so the only sound comes at 0.9 s, after a
    // long silence.
    audio.setSample (0, 4799, 0.5f);
    lateSample.processor.samples.applyLoadedSample (makeSample (audio));
    EXPECT_NEAR (secondsOf (lateSample), 0.9, 0.001);
}

TEST (HitExport, IsCutAt12SecondsAndFadedOverTheLast3Ms)
{
    Instrument endless ({ { "fxRelayOn", 1 },
                          { "fxRelayTime", 100 },
                          { "fxRelayFeedback", 95 },
                          { "fxRelayMix", 50 },
                          { "smpSustain", 100 } });
    // Over the 9 s after the sample, 90 echoes at 0.95 each still leave about 1 percent, so the
    // hit cannot end by itself before 12 s.
    endless.processor.samples.applyLoadedSample (makeSample (sine (1000.0, 0.02f, framesIn (3.0))));

    const auto hit = renderHit (endless.processor, testRate);
    ASSERT_EQ (hit.getNumSamples(), framesIn (12.0));

    // The echoes repeat every 100 ms, each a little quieter, so the end can be held against the round before it.
    const auto end = channel (hit, 0, hit.getNumSamples() - 144);
    const auto before = channel (hit, 0, hit.getNumSamples() - 144 - 4800, 144);
    // A linear fade to zero has an rms of 1 / sqrt (3) of the full level, which gives 0.95 * 0.577
    // = 0.55. Without the fade the ratio would be 0.95.
    EXPECT_NEAR (rms (end) / rms (before), 0.95 / std::sqrt (3.0), 0.05);
}

TEST (HitExport, FollowsTheSoloAndGivesOneFrameForSilence)
{
    Instrument instrument;
    instrument.processor.auditionLayer = Layer::sample;
    EXPECT_EQ (renderHit (instrument.processor, testRate).getNumSamples(), 1);
}

TEST (HitExport, NamesTheFileAfterThePresetAndNeverOverwrites)
{
    const QuenzaAudioProcessor unprepared;
    const auto prefix = unprepared.getName() + " - ";

    // The order counts: the second unnamed export finds the first file and moves on to (2). The
    // slash and the colon are dropped, and a long name is cut to 128 characters with the prefix
    // but without the extension.
    const std::pair<juce::String, juce::String> cases[] { { "", prefix + "Hit.wav" },
                                                          { "", prefix + "Hit(2).wav" },
                                                          { "../a:b", prefix + "..ab.wav" },
                                                          { juce::String::repeatedString ("x", 200),
                                                            prefix.paddedRight ('x', 128) + ".wav" } };

    for (const auto& [presetName, fileName] : cases)
    {
        const auto path = exportHitToWav (unprepared, presetName);
        ASSERT_EQ (path, getRendersFolder().getChildFile (fileName).getFullPathName());
        EXPECT_EQ (open (path)->sampleRate, 48000.0);
    }
}

TEST (HitExport, AFailedWriteLeavesNoFileAndGivesNoPath)
{
    const Instrument instrument;

    if (FullDisk::isAvailable)
    {
        // At six bytes a frame the limit holds fewer than 167 frames, so the write breaks off
        // partway and its remains have to be removed.
        EXPECT_EQ (onFullDisk (1000, [&] { return exportHitToWav (instrument.processor, "Hit"); }), "");
        EXPECT_TRUE (filesBelow (getRendersFolder()).empty());
    }

    // Comes last, as it replaces the folder that was just looked into.
    blockFolder (getRendersFolder());
    EXPECT_EQ (exportHitToWav (instrument.processor, "Hit"), "");
}
} // namespace quenza::test
