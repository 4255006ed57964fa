/*
 * Tests the saturation stage in its nine modes, by fixed samples, by the harmonics it adds to a
 * tone and by exact comparison of whole outputs. `heated` runs audio through a new stage at a
 * given mode and amount, and `harmonicDb` builds on it to read a harmonic relative to the
 * fundamental. Most expectations depend on the mode, since some curves are biased and two modes
 * work on one band only. The last tests look at state: block size, mode changes, random settings
 * and restarts.
 */
#include "engine/fx/HeatStage.h"
#include "support/Stages.h"

#include <gmock/gmock.h>

#include <numeric>

namespace quenza::test
{
namespace
{
using enum HeatMode;
constexpr std::array allModes { tape, tube, drive, fuzz, air, console, transformer, soft, hard };

HeatStage::Settings randomSettings (juce::Random& random)
{
    // One mode beyond each end.
    return { static_cast<HeatMode> (random.nextInt (11) - 1), randomBetween (random, 0.0f, 1.0f),
             randomBetween (random, 0.0f, 1.0f) };
}

Audio heated (HeatMode mode, float amount, Audio audio)
{
    return throughNew<HeatStage> (HeatStage::Settings { mode, amount }, std::move (audio));
}

/** The level of a harmonic against the fundamental, once the detector has settled. */
double harmonicDb (HeatMode mode, float amount, double toneHz, int harmonic)
{
    const auto output = heated (mode, amount, sine (toneHz, 0.5f, 24000));
    // The first 12000 frames, a quarter of a second, are left out.
    const auto settled = channel (output, 0, 12000);
    return toDb (amplitudeAt (settled, harmonic * toneHz) / amplitudeAt (settled, toneHz));
}
} // namespace

TEST (HeatStage, EachModeKeepsItsSound)
{
    const std::pair<HeatMode, std::array<float, 4>> cases[] {
        { tape, { 0.123135f, 0.026842f, -0.141744f, -0.113447f } },
        { tube, { 0.126517f, 0.024234f, -0.123778f, -0.065842f } },
        { drive, { 0.162413f, 0.020694f, -0.174792f, -0.114635f } },
        { fuzz, { 0.224909f, 0.034060f, -0.317377f, -0.047374f } },
        { air, { 0.190331f, 0.044085f, -0.213451f, -0.068945f } },
        { console, { 0.134881f, 0.023998f, -0.112404f, -0.059203f } },
        { transformer, { 0.166831f, 0.053790f, -0.282564f, -0.091487f } },
        { soft, { 0.167662f, 0.042826f, -0.180368f, -0.103777f } },
        { hard, { 0.306926f, 0.083850f, -0.253400f, -0.211419f } },
    };

    // Amount and mix are both below full here, so the fixed samples cover the blend with the dry
    // sound as well as the curve.
    for (const auto& [mode, expected] : cases)
    {
        const auto output = throughNew<HeatStage> (HeatStage::Settings { mode, 0.7f, 0.9f }, noiseHits (9000));
        const std::array actual { output.getSample (0, 500), output.getSample (1, 1500), output.getSample (0, 6100),
                                  output.getSample (1, 7000) };
        EXPECT_THAT (actual, testing::Pointwise (testing::FloatNear (1.0e-5f), expected)) << static_cast<int> (mode);
    }
}

TEST (HeatStage, DriveAddsHarmonicsAndOnlyBiasedCurvesAddEvenOnes)
{
    for (const auto mode : allModes)
    {
        SCOPED_TRACE (static_cast<int> (mode));
        // `air` shapes the upper band and `transformer` the lower one, so each needs a tone inside
        // its own band. The third harmonic of 5000 Hz is 15000 Hz, still below half the test rate.
        const auto toneHz = mode == air ? 5000.0 : (mode == transformer ? 100.0 : 1000.0);
        const auto biased = mode == tube || mode == fuzz || mode == air;

        // With no drive the stage must be practically linear: the third harmonic has to stay under
        // -90 dB, and at full drive it must rise above -45 dB.
        EXPECT_LT (harmonicDb (mode, 0.0f, toneHz, 3), -90.0);
        EXPECT_GT (harmonicDb (mode, 1.0f, toneHz, 3), -45.0);
        // A curve that is symmetric around zero makes odd harmonics only, so a second harmonic
        // shows a bias. The equality also fails if an unbiased mode reaches -50 dB.
        EXPECT_EQ (harmonicDb (mode, 1.0f, toneHz, 2) > -50.0, biased);
    }
}

TEST (HeatStage, SplitModesLeaveTheOtherBandClean)
{
    // These tones lie outside the shaped band: 100 Hz for `air` and 5000 Hz for `transformer`.
    // Full drive must hardly bend them.
    EXPECT_LT (harmonicDb (air, 1.0f, 100.0, 3), -60.0);
    EXPECT_LT (harmonicDb (transformer, 1.0f, 5000.0, 3), -80.0);
}

TEST (HeatStage, ALowToneGainsNeitherNoiseNorOffset)
{
    for (const auto mode : { tape, tube, fuzz, console })
    {
        for (const auto amount : { 0.01f, 0.3f })
        {
            SCOPED_TRACE (static_cast<int> (mode));
            const auto output = heated (mode, amount, sine (40.0, 0.3f, 48000));
            const auto settled = channel (output, 0, 24000);

            // The third difference passes noise and all but nothing of a low tone or its harmonics.
            std::vector<float> roughness;

            for (std::size_t i = 3; i < settled.size(); ++i)
                roughness.push_back (settled[i] - 3.0f * (settled[i - 1] - settled[i - 2]) - settled[i - 3]);

            EXPECT_LT (toDb (rms (roughness) / rms (settled)), -65.0);
            // The 24000 frames hold 20 whole cycles of 40 Hz, so the tone adds up to zero and the
            // mean shows the offset alone. Starting from 0.0 makes the sum a double, which keeps
            // rounding out of it.
            EXPECT_NEAR (std::accumulate (settled.begin(), settled.end(), 0.0) / 24000.0, 0.0, 1.0e-4);
        }
    }
}

TEST (HeatStage, MixZeroIsDryOnceItsRampHasEnded)
{
    const auto input = noiseHits (3000);

    for (const auto mode : allModes)
    {
        const auto output = throughNew<HeatStage> (HeatStage::Settings { mode, 1.0f, 0.0f }, input);
        // The comparison starts after 960 frames, or 20 ms, when the mix must have arrived at
        // zero. From there the input has to come back bit for bit.
        EXPECT_TRUE (std::ranges::equal (channel (output, 1, 960), channel (input, 1, 960))) << static_cast<int> (mode);
    }
}

TEST (HeatStage, SoundsTheSameInAnyBlockSize)
{
    for (const auto mode : allModes)
    {
        const HeatStage::Settings settings { mode, 0.8f };
        const auto hits = noiseHits (7000);
        // Blocks of 7 frames are compared with the default block size. The match must be exact, so
        // neither the smoothing nor the level detector may depend on where a block ends.
        EXPECT_TRUE (throughNew<HeatStage> (settings, hits, testRate, 7) == heated (mode, 0.8f, hits));
    }
}

TEST (HeatStage, ANewModeDoesNotRingWithTheOldOnesFilters)
{
    for (const auto mode : allModes)
    {
        const HeatStage::Settings settings { mode, 0.8f };
        HeatStage stage;
        stage.prepare (testRate, stageBlockSize);
        // The stage first plays loud noise in another mode: `fuzz`, or `drive` if `fuzz` is the
        // mode under test.
        through (stage, HeatStage::Settings { mode == fuzz ? drive : fuzz, 0.8f }, noise (0.5f, 2000));
        // Silence goes in after the change, so any output would be filter state carried over from
        // the old mode.
        EXPECT_LT (peak (channel (through (stage, settings, silence (500)))), 1.0e-6) << static_cast<int> (mode);
    }
}

TEST (HeatStage, SurvivesAnySettingsAndForgetsThemAtARestart)
{
    EXPECT_LT (worstPeakUnderChangingSettings<HeatStage> (randomSettings), 4.0f);
    // Both checks use random settings, including the modes out of range.
    EXPECT_TRUE (restartForgetsThePast<HeatStage> (randomSettings));
}
} // namespace quenza::test
