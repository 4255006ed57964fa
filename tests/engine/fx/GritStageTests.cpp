/*
 * Tests the stage that folds, crushes and reduces the sample rate, with each section measured
 * alone and all of them together. Simple inputs make the result predictable: tones for harmonics
 * and images, single values for the crusher, a constant for the fade. `throughNew` is used where a
 * fresh stage will do, while the tests on fades and glides keep one stage over two calls, since
 * they need its earlier settings.
 */
#include "engine/fx/GritStage.h"
#include "support/Stages.h"

#include <gmock/gmock.h>

namespace quenza::test
{
namespace
{
GritSettings randomSettings (juce::Random& random)
{
    // One draw in eight switches the stage off. The initialisers run in the order written, so the
    // same random seed gives the same settings.
    return { .on = random.nextInt (8) > 0,
             .foldOn = random.nextBool(),
             .fold = randomBetween (random, 0.0f, 1.0f),
             .foldShape = randomBetween (random, 0.0f, 1.0f),
             .bitsOn = random.nextBool(),
             .bits = randomBetween (random, 2.0f, 16.0f),
             .rateOn = random.nextBool(),
             .rateHz = randomBetween (random, 2000.0f, 48000.0f),
             .mix = randomBetween (random, 0.0f, 1.0f) };
}

constexpr GritSettings everything { .on = true,
                                    .foldOn = true,
                                    .fold = 0.55f,
                                    .bitsOn = true,
                                    .bits = 5.5f,
                                    .rateOn = true,
                                    .rateHz = 8192.0f,
                                    .mix = 0.8f };
} // namespace

TEST (GritStage, KeepsItsSound)
{
    // These samples pin the sound as it is: a change that alters it on purpose needs new values.
    const std::pair<float, std::array<float, 4>> cases[] { { 0.0f, { 0.074230f, 0.137282f, -0.102024f, 0.103104f } },
                                                           { 0.6f, { 0.053432f, 0.102215f, -0.098604f, 0.100217f } } };

    for (const auto& [shape, expected] : cases)
    {
        auto settings = everything;
        settings.foldShape = shape;
        const auto output = throughNew<GritStage> (settings, noiseHits (9000));
        const std::array actual { output.getSample (0, 500), output.getSample (1, 1500), output.getSample (0, 6100),
                                  output.getSample (1, 7000) };
        EXPECT_THAT (actual, testing::Pointwise (testing::FloatNear (1.0e-5f), expected)) << shape;
    }
}

TEST (GritStage, FoldsAToneIntoOddHarmonicsAtTheSameLevel)
{
    const auto input = sine (500.0, 0.5f, 24000);

    for (const auto amount : { 0.3f, 0.51f, 0.75f })
    {
        const auto output = throughNew<GritStage> (GritSettings { .on = true, .foldOn = true, .fold = amount }, input);
        const auto settled = channel (output, 1, 12000);
        // Folding must not change the loudness, so the stage has to make up the level by itself at
        // each amount.
        EXPECT_NEAR (toDb (rms (settled) / rms (channel (input))), 0.0, 0.1) << amount;
        EXPECT_GT (amplitudeAt (settled, 1500.0), 0.02) << amount;
        // A second harmonic would mean that the curve treats the two halves of the wave
        // differently.
        EXPECT_LT (amplitudeAt (settled, 1000.0), 1.0e-4) << amount;
    }
}

TEST (GritStage, CrushesToTheNearestStepWithHalvesAwayFromZero)
{
    // Three bits make steps of 0.25. The value 0.625 is 2.5 steps and goes up to 3, which is 0.75,
    // and -0.125 goes down to -0.25. The input 3.1 becomes 3.0, so the crusher does not clip at 1.
    const std::array inputs { 0.1f, 0.125f, -0.125f, 0.3f, 0.625f, -0.7f, 3.1f };
    auto audio = silence (static_cast<int> (inputs.size()));
    std::ranges::copy (inputs, audio.getWritePointer (0));

    // Without oversampling no filter spreads the values over their neighbours, so each frame can
    // be compared exactly.
    const auto output =
        throughNew<GritStage> (GritSettings { .on = true, .bitsOn = true, .bits = 3.0f, .oversampling = 1 }, audio);
    EXPECT_TRUE (std::ranges::equal (channel (output), std::array { 0.0f, 0.25f, -0.25f, 0.25f, 0.75f, -0.75f, 3.0f }));
}

TEST (GritStage, ReducesTheRateOnlyBelowTheHostsOwn)
{
    const auto input = sine (1000.0, 0.5f, 9600);
    const auto at = [&] (float rateHz)
    { return throughNew<GritStage> (GritSettings { .on = true, .rateOn = true, .rateHz = rateHz }, input); };

    // Holding a 1000 Hz tone at a rate of 7000 Hz leaves an image at 7000 - 1000 = 6000 Hz. The
    // search starts at 2000 Hz to keep the tone itself out.
    EXPECT_NEAR (strongestFrequency (channel (at (7000.0f)), 2000.0, 20000.0), 6000.0, 5.0);
    // A rate this close to the 48000 Hz of the host counts as no reduction, and the output has to
    // match exactly.
    EXPECT_TRUE (at (47990.0f) == throughNew<GritStage> (GritSettings { .on = true }, input));
}

TEST (GritStage, ASectionFadesInOverThreeMilliseconds)
{
    GritSettings settings { .on = true, .bits = 2.0f, .oversampling = 1 };
    auto steady = silence (2000);
    std::fill_n (steady.getWritePointer (0), 2000, 0.2f); // two bits crush this to nothing

    GritStage stage;
    stage.prepare (testRate, stageBlockSize);
    // This pass settles the stage with the crusher off. Without it the section might start fully
    // on, with no fade to measure.
    EXPECT_TRUE (through (stage, settings, steady) == steady);

    settings.bitsOn = true;
    // The three milliseconds are a time constant, not the full length. The crushed signal is zero,
    // so what remains is the dry share: after 144 frames it is 0.2 / e = 0.0736.
    EXPECT_NEAR (through (stage, settings, steady).getSample (0, framesIn (0.003) - 1), 0.2 * std::exp (-1.0), 1.0e-4);
}

TEST (GritStage, GlidesAlikeInAnyBlockSize)
{
    const auto glideIn = [] (int blockSize)
    {
        GritStage stage;
        stage.prepare (testRate, blockSize);
        // The first call settles the stage with its sections off, so the second one has to glide
        // to `everything`. A glide that moved once per block would differ between blocks of 1 and
        // 1000 frames.
        through (stage, GritSettings { .on = true }, noise (0.5f, 100), blockSize);
        return through (stage, everything, noiseHits (12000), blockSize);
    };

    EXPECT_TRUE (glideIn (1) == glideIn (1000));
}

TEST (GritStage, SurvivesAnySettingsAndForgetsThemAtARestart)
{
    // The peak limit is above full scale because random settings may raise the level. It is there
    // to catch a runaway.
    EXPECT_LT (worstPeakUnderChangingSettings<GritStage> (randomSettings), 4.0f);
    EXPECT_TRUE (restartForgetsThePast<GritStage> (randomSettings));
}
} // namespace quenza::test
