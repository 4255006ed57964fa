/*
 * Checks the equaliser by comparing measured levels with known filter responses, and by changing
 * its settings in the middle of the sound. Steady responses come from responseDb, which uses a new
 * stage for each tone. Changes go through afterChange or a stage driven by hand, because what
 * matters there is whether a band keeps or clears its filter memory. Most settings pass through
 * settingsFrom, but the slope test writes into a band directly.
 */
#include "engine/DspMath.h"
#include "engine/fx/SculptStage.h"
#include "support/Stages.h"

#include <gmock/gmock.h>

namespace quenza::test
{
namespace
{
SculptStage::Settings randomSettings (juce::Random& random)
{
    // The high-pass frequency is drawn evenly by octaves, from 20 Hz at 0 through 200 Hz at 0.5 to
    // 2000 Hz at 1.
    return SculptStage::settingsFrom ({ .sculptHpHz = 20.0f * std::pow (100.0f, randomBetween (random, 0.0f, 1.0f)),
                                        .sculptLowDb = randomBetween (random, -12.0f, 12.0f),
                                        .sculptMidDb = randomBetween (random, -12.0f, 12.0f),
                                        .sculptMidHz = randomBetween (random, 100.0f, 8000.0f),
                                        .sculptMidQ = randomBetween (random, 0.1f, 18.0f),
                                        .sculptHighDb = randomBetween (random, -12.0f, 12.0f),
                                        .sculptLpHz = randomBetween (random, 1000.0f, 20000.0f) });
}

double responseDb (const SculptStage::Settings& settings, double frequencyHz)
{
    // The tone has a peak of 1, so its level at the output is already the response. The first
    // 12000 frames are left out to let the filters settle.
    const auto output = throughNew<SculptStage> (settings, sine (frequencyHz, 1.0f, 24000));
    return toDb (amplitudeAt (channel (output, 1, 12000), frequencyHz));
}

/** The output under the second settings, after noise under the first. */
Audio afterChange (const FxSettings& before, const FxSettings& after, Audio input)
{
    SculptStage stage;
    stage.prepare (testRate, stageBlockSize);
    // Leaves the filters full of sound from the first settings. The output is dropped, as only the
    // memory matters for the next call.
    through (stage, SculptStage::settingsFrom (before), noise (0.5f, 2000));
    return through (stage, SculptStage::settingsFrom (after), std::move (input));
}
} // namespace

TEST (SculptStage, EachBandHasItsResponse)
{
    // The shelves reach half their decibels at 120 and 6000 Hz. For the bell, Q is the centre over
    // the width between the points of half gain: 500 / (693.7 - 360.4) = 1.5. Bands add in
    // decibels, so the last row is 3 - 4 = -1.
    const struct
    {
        FxSettings fx;
        double frequencyHz, expectedDb;
    } cases[] {
        { { .sculptHpHz = 400.0f }, 400.0, -3.01 },
        { { .sculptHpHz = 400.0f }, 200.0, -24.1 },
        { { .sculptLpHz = 2000.0f }, 2000.0, -3.01 },
        { { .sculptLpHz = 2000.0f }, 500.0, 0.0 },
        { { .sculptLowDb = 12.0f }, 20.0, 12.0 },
        { { .sculptLowDb = 12.0f }, 120.0, 6.0 },
        { { .sculptHighDb = -9.0f }, 6000.0, -4.5 },
        { { .sculptHighDb = -9.0f }, 22000.0, -9.0 },
        { { .sculptMidDb = 10.0f, .sculptMidHz = 500.0f, .sculptMidQ = 1.5f }, 500.0, 10.0 },
        { { .sculptMidDb = 10.0f, .sculptMidHz = 500.0f, .sculptMidQ = 1.5f }, 693.7, 5.0 }, // the band's edge
        { { .sculptLowDb = 6.0f, .sculptMidDb = -4.0f, .sculptMidHz = 120.0f }, 120.0, -1.0 },
    };

    for (const auto& [fx, frequencyHz, expectedDb] : cases)
        EXPECT_NEAR (responseDb (SculptStage::settingsFrom (fx), frequencyHz), expectedDb, 0.05) << frequencyHz;
}

TEST (SculptStage, EverySlopeIsAButterworthFilter)
{
    // Counts the enumerators of Slope in step with the list of orders, so the list must keep the
    // order of the enum.
    auto slope = 0;

    for (const auto order : { 1, 2, 3, 4, 6, 8 })
    {
        for (const auto band : { 0u, 7u })
        {
            auto settings = SculptStage::settingsFrom ({});
            // Band 0 acts as the high-pass and band 7 as the low-pass.
            settings[band] = { .frequencyHz = 1000.0f, .slope = static_cast<SculptBandSettings::Slope> (slope) };

            for (const auto frequencyHz : { 600.0, 1000.0, 1500.0 })
            {
                const auto ratio = prewarp (frequencyHz, testRate) / prewarp (1000.0, testRate);
                // The Butterworth formula, with a negative exponent to mirror it for the
                // high-pass. At the cut-off the ratio is 1, which gives -3.01 dB for any order.
                // The frequencies are prewarped because a digital filter squeezes the scale
                // towards Nyquist.
                const auto expectedDb = -10.0 * std::log10 (1.0 + std::pow (ratio, (band == 0 ? -2 : 2) * order));
                EXPECT_NEAR (responseDb (settings, frequencyHz), expectedDb, 0.01) << order;
            }
        }

        ++slope;
    }
}

TEST (SculptStage, NeutralBandsAreBypassed)
{
    const auto input = noise (0.5f, 500);
    // Compares without a tolerance, since a band that still ran with almost no effect would change
    // some samples slightly.
    const auto isBypassed = [&] (const FxSettings& fx)
    { return throughNew<SculptStage> (SculptStage::settingsFrom (fx), input) == input; };

    EXPECT_TRUE (
        isBypassed ({ .sculptHpHz = 20.5f, .sculptLowDb = 0.04f, .sculptMidDb = -0.04f, .sculptLpHz = 19999.5f }));
    EXPECT_FALSE (isBypassed ({ .sculptHpHz = 21.0f }));
    EXPECT_FALSE (isBypassed ({ .sculptHighDb = -0.05f }));
    EXPECT_FALSE (isBypassed ({ .sculptLpHz = 19999.0f }));
}

TEST (SculptStage, ABandComesBackFromBypassWithoutItsOldSound)
{
    const auto boosted = SculptStage::settingsFrom ({ .sculptLowDb = 12.0f });
    SculptStage stage;
    stage.prepare (testRate, stageBlockSize);

    through (stage, boosted, noise (0.5f, 500));
    // One frame with neutral settings is enough to bypass the band. Its memory must be empty when
    // it returns, or the noise from before would ring into the silence.
    through (stage, SculptStage::settingsFrom ({}), silence (1));
    EXPECT_EQ (peak (channel (through (stage, boosted, silence (500)))), 0.0);
}

TEST (SculptStage, AFallOfMoreThanAnOctaveDoesNotBurstAndASmallerOneKeepsRinging)
{
    // Memory built up at 2000 Hz could burst out of a filter moved down to 25 Hz, so the peak is
    // held near that of the noise.
    EXPECT_LT (peak (channel (afterChange ({ .sculptHpHz = 2000.0f }, { .sculptHpHz = 25.0f }, noise (0.5f, 4000)))),
               0.6);
    // From 4000 to 1990 Hz is just over an octave and clears the memory, which leaves exact
    // silence. The next line falls by exactly one octave and has to keep ringing.
    EXPECT_EQ (peak (channel (afterChange ({ .sculptLpHz = 4000.0f }, { .sculptLpHz = 1990.0f }, silence (100)))), 0.0);
    EXPECT_GT (peak (channel (afterChange ({ .sculptLpHz = 4000.0f }, { .sculptLpHz = 2000.0f }, silence (100)))), 0.0);
}

TEST (SculptStage, SurvivesAnySettingsAndForgetsThemAtARestart)
{
    // The draws reach a Q of 18 and boosts of 12 dB, so the limit leaves room for bands that
    // overlap.
    EXPECT_LT (worstPeakUnderChangingSettings<SculptStage> (randomSettings), 30.0f);
    EXPECT_TRUE (restartForgetsThePast<SculptStage> (randomSettings));
}
} // namespace quenza::test
