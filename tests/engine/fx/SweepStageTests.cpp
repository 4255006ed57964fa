/*
 * Checks the one-knob filter stage in its seven modes: its response, harmonics, crossfades and
 * pinned sound. Quiet tones through responseDb measure the filters, and louder ones show what
 * drive adds. The tests of crossfades, repeated prepare calls and long spans drive one SweepStage
 * by hand, since its old filter, its fade and its prepared block size carry over between calls.
 */
#include "engine/fx/SweepStage.h"
#include "support/Stages.h"

#include <gmock/gmock.h>

namespace quenza::test
{
namespace
{
using Settings = SweepStage::Settings;
using enum SweepMode;

// Kept by hand, while randomSettings counts with numSweepModes, so a new mode has to be added here
// to be covered by the test around the centre.
constexpr std::array allModes { clean, dj, ladder, svf, ms20, sem, comb };

Settings randomSettings (juce::Random& random)
{
    return { .mode = static_cast<SweepMode> (random.nextInt (static_cast<int> (numSweepModes))),
             .knob = randomBetween (random, -1.0f, 1.0f),
             .reso = randomBetween (random, 0.0f, 1.0f),
             .drive = randomBetween (random, 0.0f, 1.0f) };
}

double responseDb (const Settings& settings, double frequencyHz)
{
    // The tone is faint so that the filters which distort stay nearly linear. The result is
    // divided by the same 0.01, so 0 dB means unchanged.
    const auto output = throughNew<SweepStage> (settings, sine (frequencyHz, 0.01f, 12000));
    return toDb (amplitudeAt (channel (output, 1, 4000), frequencyHz) / 0.01);
}
} // namespace

TEST (SweepStage, LeavesTheSoundAloneAroundTheCentre)
{
    const auto hits = noiseHits (2000);

    for (const auto mode : allModes)
        for (const auto knob : { -0.019f, 0.019f })
            EXPECT_TRUE (throughNew<SweepStage> (Settings { mode, knob, 1.0f, 1.0f }, hits) == hits);
}

TEST (SweepStage, HasTheResponseOfEachCharacter)
{
    // 2530 Hz is four times 632.5, two octaves up, where four poles fall by 2 * 24 = 48 dB. A Q of
    // 16 lifts the cut-off by 20 log 16 = 24.1 dB. The comb has its notch at 1600 Hz and its first
    // peak at twice that, as a sound added to a copy of itself 1/3200 s later would.
    const struct
    {
        const char* what;
        Settings settings;
        double frequencyHz, expectedDb;
    } cases[] {
        { "four poles at the cut-off", { clean, -0.5f }, 632.5, -6.0 },
        { "four poles, two octaves above", { clean, -0.5f }, 2530.0, -48.5 },
        { "four poles, two octaves below", { clean, 0.5f }, 122.5, -48.2 },
        { "high-pass band", { clean, 0.5f }, 8000.0, 0.0 },
        { "Q of 16", { svf, -0.5f, 1.0f }, 632.5, 24.1 },
        { "two poles, two octaves below", { svf, 0.5f }, 116.2, -24.1 },
        { "resonance that comes in late", { sem, -0.5f, 0.5f }, 632.5, 3.7 },
        { "resonance from the travel alone", { dj, -0.5f }, 707.1, 5.9 },
        { "the first peak, beside the notch", { comb, 0.25f }, 3200.0, -1.1 },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (responseDb (c.settings, c.frequencyHz), c.expectedDb, 0.3) << c.what;

    EXPECT_LT (responseDb ({ comb, 0.25f }, 1600.0), -60.0);
}

TEST (SweepStage, CleanEndsInSilence)
{
    // The ends must give exact zeros, not just a very low level.
    for (const auto knob : { -1.0f, 1.0f })
        EXPECT_EQ (peak (channel (throughNew<SweepStage> (Settings { clean, knob }, noiseHits (2000)))), 0.0);
}

TEST (SweepStage, DriveAddsHarmonics)
{
    // The third harmonic of 700 Hz lies at 2100 Hz. Measuring it against the fundamental cancels
    // changes of overall level, so the 15 dB has to come from added distortion.
    for (const auto mode : { dj, ladder, ms20, comb })
    {
        const auto thirdHarmonicDb = [mode] (float drive)
        {
            const auto output =
                throughNew<SweepStage> (Settings { mode, -0.3f, 0.2f, drive }, sine (700.0, 0.3f, 8000));
            const auto settled = channel (output, 0, 2000);
            return toDb (amplitudeAt (settled, 2100.0) / amplitudeAt (settled, 700.0));
        };

        EXPECT_GT (thirdHarmonicDb (1.0f), thirdHarmonicDb (0.0f) + 15.0) << static_cast<int> (mode);
    }
}

TEST (SweepStage, CrossfadesToAClearedFilter)
{
    const Settings before { svf, -0.9f, 1.0f }, after { sem, -0.9f, 1.0f };
    // 20 ms at 48 kHz. The silence below lasts twice as long, so that the end of the fade can be
    // seen inside it.
    constexpr int fadeFrames = 960;

    SweepStage stage;
    stage.prepare (testRate, stageBlockSize);
    stage.restart (before);
    through (stage, before, sine (40.0, 0.1f, 12000));

    // The old filter rings on as it fades out, and is silent when it comes back.
    const auto fade = through (stage, after, silence (2 * fadeFrames));
    EXPECT_NEAR (lastAbove (channel (fade)), fadeFrames, 2);
    // This pass also lasts a whole fade, so the next tone meets the first filter alone.
    EXPECT_EQ (peak (channel (through (stage, before, silence (fadeFrames)))), 0.0);

    through (stage, before, sine (40.0, 0.1f, 2000));
    // Without the reset, the resonant filter would go on ringing from the tone into the silence.
    stage.reset();
    EXPECT_EQ (peak (channel (through (stage, before, silence (fadeFrames)))), 0.0);
}

TEST (SweepStage, PassesASpanThatIsTooLong)
{
    SweepStage stage;
    stage.prepare (testRate, 64);
    const auto hits = noiseHits (65);
    // The stage is prepared for 64 frames and gets 65 in one span, which it must hand back
    // unchanged.
    EXPECT_TRUE (through (stage, Settings { ladder, -0.5f }, hits, 65) == hits);
}

TEST (SweepStage, TheLadderKeepsItsTuningWhenPreparedAgain)
{
    const Settings settings { .mode = ladder, .knob = -0.2f };
    const auto hits = noiseHits (2400, 2400);
    SweepStage stage;
    stage.prepare (testRate, stageBlockSize);
    through (stage, settings, hits);
    stage.prepare (testRate, stageBlockSize);

    // After the crossfade from Clean, while a new ladder would still be opening.
    const auto output = through (stage, settings, hits), settled = throughNew<SweepStage> (settings, hits);
    // Starts at frame 1000, just past the 960 frames of the crossfade.
    EXPECT_NEAR (toDb (rms (channel (output, 0, 1000, 400)) / rms (channel (settled, 0, 1000, 400))), 0.0, 0.1);
}

TEST (SweepStage, KeepsItsSoundFromTheFirstGlideOn)
{
    // Pinned values, with the knob on both sides of the centre, because a mode can filter
    // differently on each. An intended change of sound needs new numbers.
    const struct
    {
        SweepMode mode;
        float knob;
        double level, whileGliding, settled;
    } cases[] {
        { clean, -0.35f, 0.042489, -0.085235, 0.174352 },  { clean, 0.6f, 0.073379, 0.115521, 0.004482 },
        { dj, -0.35f, 0.216895, -0.268832, -0.813995 },    { dj, 0.6f, 0.197596, 0.166274, -0.005550 },
        { ladder, -0.35f, 0.037193, -0.042079, 0.038428 }, { ladder, 0.6f, 0.060053, 0.067866, -0.214840 },
        { svf, -0.35f, 0.088711, -0.258545, -0.249130 },   { svf, 0.6f, 0.091762, 0.152140, -0.182182 },
        { ms20, -0.35f, 0.048049, -0.098611, -0.138663 },  { ms20, 0.6f, 0.087502, 0.143601, -0.047797 },
        { sem, -0.35f, 0.043500, -0.090592, -0.100844 },   { sem, 0.6f, 0.073239, 0.123717, -0.057753 },
        { comb, -0.35f, 0.063467, 0.014643, 0.037177 },    { comb, 0.6f, 0.061611, 0.134213, 0.043483 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "mode " << static_cast<int> (c.mode) << ", knob " << c.knob);
        SweepStage stage;
        stage.prepare (testRate, stageBlockSize);
        const auto settings = SweepStage::settingsFrom (
            { .sweepMode = c.mode, .sweepKnob = c.knob, .sweepReso = 0.6f, .sweepDrive = 0.4f });
        const auto output = through (stage, settings, noiseHits (24000));

        EXPECT_NEAR (rms (channel (output)), c.level, 2.0e-5);
        EXPECT_NEAR (output.getSample (0, 500), c.whileGliding, 2.0e-5);
        EXPECT_NEAR (output.getSample (1, 18100), c.settled, 2.0e-5);
    }
}

TEST (SweepStage, StaysBoundedAtEveryRate)
{
    // Resonance and drive are drawn up to 1 while the mode jumps, so ringing filters overlap in
    // the crossfades.
    EXPECT_LT (worstPeakUnderChangingSettings<SweepStage> (randomSettings), 30.0f);
}

TEST (SweepStage, RestartForgetsThePast)
{
    EXPECT_TRUE (restartForgetsThePast<SweepStage> (randomSettings));
}
} // namespace quenza::test
