/*
 * Plays synthetic signals through OutputGuard and LevelMeter and compares the results with figures
 * from closed formulas. Both are prepared with a rate before they process; the guard changes the
 * audio in place, while the meter is read through getLevels afterwards. Both carry state from one
 * call to the next, which the decay checks rely on.
 */
#include "engine/LevelMeter.h"
#include "engine/OutputGuard.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace quenza::test
{
using Mode = OutputGuardSettings::Mode;

TEST (OutputGuard, HoldsFullScaleOnlyWhenOn)
{
    for (const auto settings : { OutputGuardSettings { false }, { true, Mode::clip }, { true, Mode::limit } })
    {
        OutputGuard guard;
        guard.prepare (testRate);

        auto quiet = noise (0.9f, 4800);
        guard.process (quiet, settings);
        EXPECT_LT (differenceDb (quiet, noise (0.9f, 4800)), -200.0);

        auto loud = noise (8.0f, 4800);
        guard.process (loud, settings);
        // Compares two truths: with the guard on, the peak must be at most 1, and with it off the
        // noise must still exceed 1.
        EXPECT_EQ (loud.getMagnitude (0, 4800) <= 1.0f, settings.enabled);
    }
}

TEST (OutputGuard, LimiterDucksBothSidesAtOnceAndRecoversIn60Ms)
{
    auto audio = silence (4800);
    std::fill_n (audio.getWritePointer (1), 4800, 0.5f);
    audio.setSample (0, 0, 2.0f);

    OutputGuard guard;
    guard.prepare (testRate);
    inBlocks (audio, 100, [&] (Audio& span) { guard.process (span, { true, Mode::limit }); });

    // The left peak of 2 needs a gain of 0.5, which takes the right side from 0.5 to 0.25 in the
    // same frame. After 60 ms the missing 0.25 has shrunk by a factor of e, so the right side is
    // back at about 0.408.
    EXPECT_EQ (audio.getSample (0, 0), 1.0f);
    EXPECT_EQ (audio.getSample (1, 0), 0.25f);
    EXPECT_NEAR (audio.getSample (1, framesIn (0.06)), 0.5 - 0.25 / std::exp (1.0), 1.0e-3);
}

TEST (LevelMeter, MeasuresPeakRmsAndCorrelationAndFallsOverSilence)
{
    LevelMeter meter;
    meter.prepare (testRate);

    auto audio = sine (1000.0, 0.5f, framesIn (3.0));
    // Halves the right side and turns it over, hence a peak of 0.25 and a correlation of -1.
    audio.applyGain (1, 0, audio.getNumSamples(), -0.5f);
    meter.process (audio);

    const auto sounding = meter.getLevels();
    EXPECT_NEAR (sounding.peakL, 0.5f, 0.002f);
    EXPECT_NEAR (sounding.peakR, 0.25f, 0.002f);
    EXPECT_NEAR (sounding.rmsL, 0.3536f, 0.002f);
    EXPECT_NEAR (sounding.correlation, -1.0f, 0.001f);

    meter.process (silence (framesIn (0.4)));
    EXPECT_NEAR (meter.getLevels().peakL, 0.5 / std::exp (1.0), 0.002);
    // The mean square falls with a time constant of 0.3 s; its root falls half as fast, hence the
    // division by 2. After 0.4 s about 0.18 is left.
    EXPECT_NEAR (meter.getLevels().rmsL, 0.3536 * std::exp (-0.4 / 0.3 / 2.0), 0.002);

    meter.prepare (0.0);
    EXPECT_EQ (meter.getLevels().correlation, 0.0f);

    // Keeps the left side only. A single channel must read as two equal sides, here with the rate
    // still at 0.
    audio.setSize (1, audio.getNumSamples(), true);
    meter.process (audio);
    EXPECT_EQ (meter.getLevels().peakR, meter.getLevels().peakL);
    EXPECT_NEAR (meter.getLevels().correlation, 1.0f, 0.001f);
}
} // namespace quenza::test
