/*
 * Runs the compressor stage on synthetic tones and noise and checks the gain, the clipping and the
 * hand-over between its modes. Settings are built by press, which goes through settingsFrom, and
 * settledGainDb turns a steady tone into one gain figure for the tests of the curves, the recovery
 * and the bands. Where a test is about switching or gliding, it drives one PressStage by hand:
 * prepare comes before any audio, and the state then carries over from one call of through to the
 * next.
 */
#include "engine/fx/PressStage.h"
#include "support/Stages.h"

#include <gmock/gmock.h>

namespace quenza::test
{
namespace
{
using enum PressMode;

PressStage::Settings press (PressMode mode, float amount, float mix = 1.0f, bool guarded = false)
{
    return PressStage::settingsFrom (
        { .pressMode = mode, .pressAmount = amount, .pressMix = mix, .outClipOn = guarded });
}

PressStage::Settings randomSettings (juce::Random& random)
{
    // Mode, amount and mix are drawn in statements of their own because C++ leaves the order of
    // evaluating function arguments open. Drawn inside the call, the same seed could give
    // different settings on another platform.
    const auto mode = static_cast<PressMode> (random.nextInt (4));
    const auto amount = randomBetween (random, 0.0f, 1.0f);
    const auto mix = randomBetween (random, 0.0f, 1.0f);
    return press (mode, amount, mix, random.nextBool());
}

/** The gain that a steady tone with this peak level settles on. */
double settledGainDb (const PressStage::Settings& settings, double frequencyHz, float levelDb)
{
    const auto tone = sine (frequencyHz, juce::Decibels::decibelsToGain (levelDb), framesIn (2.0));
    const auto output = throughNew<PressStage> (settings, tone);
    // The first 1.8 s let the gain settle, and the last 0.2 s are measured. Input and output are
    // both peak levels, so a tone at -11 dB that comes out at -5 dB gives 6.
    return toDb (amplitudeAt (channel (output, 1, framesIn (1.8)), frequencyHz)) - levelDb;
}
} // namespace

TEST (PressStage, SettlesOnEachModesCurve)
{
    // Two rows together show a ratio. In drum mode the input falls by 8 dB from -3 to -11 dB,
    // while the gain rises from 0 to 6 dB, so the output falls by 2 dB: 4 to 1.
    const struct
    {
        const char* what;
        PressMode mode;
        float amount;
        double frequencyHz;
        float levelDb;
        double gainDb;
    } cases[] {
        { "make-up alone below the threshold", drum, 0.5f, 1000.0, -40.0f, 10.5 },
        { "no change at -6 dB RMS", drum, 0.5f, 1000.0, -3.0f, 0.0 },
        { "4 to 1", drum, 0.5f, 1000.0, -11.0f, 6.0 },
        { "make-up is held to 24 dB", drum, 1.0f, 1000.0, -60.0f, 24.0 },
        { "the middle of the knee", glue, 0.5f, 1000.0, -17.0f, 9.56 },
        { "3 to 1", vocal, 0.75f, 1000.0, -12.0f, 6.0 },
        { "flat at the lower crossover", multi, 0.0f, 120.0, -6.0f, 0.0 },
        { "flat at the upper crossover", multi, 0.0f, 2500.0, -6.0f, 0.0 },
        // A band's level is the mean of its decibels, which for a sine lies 6 dB below the peak.
        { "a loud mid band falls", multi, 1.0f, 601.0, -6.0f, -9.0 },
        { "a loud high band falls further", multi, 0.5f, 12345.0, -6.0f, -5.6 },
        { "a quiet band is lifted", multi, 1.0f, 601.0, -42.0f, 9.0 },
        { "a band below the floor is not", multi, 1.0f, 601.0, -60.0f, 0.0 },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (settledGainDb (press (c.mode, c.amount), c.frequencyHz, c.levelDb), c.gainDb, 0.25) << c.what;
}

TEST (PressStage, LinksTheSidesAndRecoversAtEachModesPace)
{
    // The second value is the reduction that remains 1 s after the loud tone has stopped, measured
    // against the gain that the faint tone settles on by itself.
    for (const auto& [mode, stillReducedDb] : { std::pair { drum, 0.4 }, { glue, 2.3 }, { vocal, 3.1 } })
    {
        // A loud tone on the left stops after 0.5 s, over a faint one on the right that shows the gain.
        auto audio = sine (1000.0, 0.001f, framesIn (1.6));
        // Raises the left side from 0.001 to full scale for 0.5 s. A full-scale tone on one side
        // has the same mean power as a tone at -3 dB on both, which is where the table above
        // expects no change in drum mode.
        audio.applyGain (0, 0, framesIn (0.5), 1000.0f);
        const auto output = throughNew<PressStage> (press (mode, 0.5f), audio);

        // At 48 kHz, 48 frames hold one whole period of 1 kHz, so the window contains a crest
        // wherever it starts.
        const auto gainDbAt = [&] (double seconds)
        { return toDb (peak (channel (output, 1, framesIn (seconds), 48)) / 0.001); };

        EXPECT_NEAR (gainDbAt (0.49), 0.0, 0.2);
        EXPECT_NEAR (settledGainDb (press (mode, 0.5f), 1000.0, -60.0f) - gainDbAt (1.5), stillReducedDb, 0.15);
    }
}

TEST (PressStage, ClipsBelowFullScaleOnlyWithTheGuardOnAndOnlyTheWetSound)
{
    const auto hits = noiseHits (6000, 6000, 1.0f);
    EXPECT_NEAR (toDb (peak (channel (throughNew<PressStage> (press (drum, 1.0f, 1.0f, true), hits)))), -0.3, 0.001);
    EXPECT_GT (toDb (peak (channel (throughNew<PressStage> (press (drum, 1.0f, 1.0f, false), hits)))), 20.0);
    // With no wet sound in the mix the guard must not touch the signal, so the output has to equal
    // the input without a tolerance.
    EXPECT_TRUE (throughNew<PressStage> (press (drum, 1.0f, 0.0f, true), hits) == hits);
}

TEST (PressStage, TheCompressorThatTakesOverStartsAfresh)
{
    for (const auto& [mode, other] : { std::pair { vocal, multi }, { multi, vocal } })
    {
        const auto hits = noiseHits (6000);
        // The stage hears loud noise, leaves the mode for one frame and comes back. Envelopes kept
        // from the noise would still hold the gain down and show up as a difference from a new
        // stage.
        PressStage stage;
        stage.prepare (testRate, stageBlockSize);
        stage.restart (press (mode, 0.0f));
        through (stage, press (mode, 0.0f), noise (2.0f, 6001));

        // One frame is too short for the glides to move far.
        through (stage, press (other, 0.0f), silence (1));
        EXPECT_LT (
            differenceDb (through (stage, press (mode, 0.0f), hits), throughNew<PressStage> (press (mode, 0.0f), hits)),
            -90.0);
    }
}

TEST (PressStage, DrumTakesOverTheGainReductionOfGlue)
{
    const auto tone = sine (1000.0, 0.5f, 48000);
    PressStage stage;
    stage.prepare (testRate, stageBlockSize);
    through (stage, press (glue, 0.5f), tone);
    // Compares the first millisecond after the switch with the last millisecond of a drum stage
    // that has had the whole tone to settle. A compressor that began without reduction would let
    // the first crests through too loud.
    EXPECT_NEAR (peak (channel (through (stage, press (drum, 0.5f), tone), 0, 0, 48)),
                 peak (channel (throughNew<PressStage> (press (drum, 0.5f), tone), 0, 47952)), 0.01);
}

TEST (PressStage, AppliesItsGainsAndTheAmountOfEachBand)
{
    auto settings = press (multi, 1.0f);
    settings.outputGainDb = 2.0f;
    settings.trimGainDb = -5.0f;
    // The middle band is at index 1. At -6 dB its full cut of 9 dB is halved to 4.5, and the two
    // gains add 2 - 5 = -3 dB, which makes -7.5. At -42 dB its lift is switched off, so -3 dB is
    // left.
    settings.bandAmounts = { .downward = { 1.0f, 0.5f, 1.0f }, .upward = { 1.0f, 0.0f, 1.0f } };
    EXPECT_NEAR (settledGainDb (settings, 601.0, -6.0f), -7.5, 0.25);
    EXPECT_NEAR (settledGainDb (settings, 601.0, -42.0f), -3.0, 0.25);
}

TEST (PressStage, KeepsItsSoundFromTheFirstGlideOn)
{
    // Reference values that pin the sound. They follow from no formula here, so an intended change
    // of sound needs new numbers.
    const struct
    {
        PressMode mode;
        double level, whileGliding, settled;
    } cases[] {
        { drum, 0.200213, 0.240761, -0.261574 },
        { glue, 0.205333, 0.247370, -0.270244 },
        { vocal, 0.177101, 0.208384, -0.229012 },
        { multi, 0.077566, 0.227046, -0.293829 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (static_cast<int> (c.mode));
        PressStage stage;
        stage.prepare (testRate, stageBlockSize);
        // Blocks of 37 frames do not divide 24000 evenly, so the run ends on a shorter block, and
        // frame 500 falls inside a block.
        const auto output = through (stage, press (c.mode, 0.7f, 0.9f, true), noiseHits (24000), 37);

        EXPECT_NEAR (rms (channel (output)), c.level, 2.0e-5);
        EXPECT_NEAR (output.getSample (0, 500), c.whileGliding, 2.0e-5);
        EXPECT_NEAR (output.getSample (1, 18100), c.settled, 2.0e-5);
    }
}

TEST (PressStage, StaysBoundedAtEveryRate)
{
    // A peak of 16 is about 24 dB, the same size as the highest make-up gain in the table of
    // curves.
    EXPECT_LT (worstPeakUnderChangingSettings<PressStage> (randomSettings), 16.0f);
}

TEST (PressStage, RestartForgetsThePast)
{
    EXPECT_TRUE (restartForgetsThePast<PressStage> (randomSettings));
}
} // namespace quenza::test
