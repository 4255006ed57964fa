/*
 * Checks the delay stage by sending impulses, bursts and noise through it and looking at when
 * echoes arrive and how loud they are. The timing test starts from FxSettings, so it covers the
 * conversion in settingsFrom as well as the delay itself, while the level tests fill in the
 * stage's own Settings. The tests of running on and of pinned sound keep one RelayStage over
 * several calls or many blocks, since they depend on what its delay line holds.
 */
#include "engine/fx/RelayStage.h"
#include "support/Stages.h"

#include <gmock/gmock.h>

namespace quenza::test
{
namespace
{
using Settings = RelayStage::Settings;

Settings randomSettings (juce::Random& random)
{
    // A braced list is evaluated from left to right, so the draws keep a fixed order. The offset
    // can exceed the time, which also exercises a side whose delay would be negative.
    return { .timeMs = randomBetween (random, 1.0f, 60.0f),
             .feedback = randomBetween (random, 0.0f, 0.95f),
             .mix = randomBetween (random, 0.0f, 1.0f),
             .offsetMs = randomBetween (random, -50.0f, 50.0f),
             .division = random.nextInt (18),
             .sync = random.nextInt (4) == 0,
             .pingPong = random.nextBool(),
             .tempoBpm = randomBetween (random, 20.0f, 300.0f) };
}

/** The levels of the first echoes of a 1 kHz burst, which are 100 ms apart. */
std::vector<double> echoLevels (const Settings& settings, int side)
{
    auto audio = sine (1000.0, 1.0f, framesIn (0.5));
    // Leaves a burst of 80 ms, so echoes 100 ms apart have 20 ms of silence between them. The
    // first lasts from 100 to 180 ms and is measured from 130 to 170 ms, clear of its edges.
    audio.clear (framesIn (0.08), framesIn (0.42));
    const auto output = throughNew<RelayStage> (settings, audio);

    std::vector<double> levels;

    for (int echo = 1; echo <= 4; ++echo)
        levels.push_back (amplitudeAt (channel (output, side, framesIn (0.1 * echo + 0.03), framesIn (0.04)), 1000.0));

    return levels;
}

auto areNear (std::vector<double> levels)
{
    return testing::Pointwise (testing::DoubleNear (0.005), std::move (levels));
}
} // namespace

TEST (RelayStage, EchoesOnTimeAndSaysHowLongThatTakes)
{
    // Half the offset goes to each side: 100 ms with 20 gives 90 and 110. With 10 and -50 the
    // right side would be -15 and is held at 0. Three beats at 20 BPM last 9000 ms, which is held
    // to 4000 before the offset and again after it, hence 3975 and 4000. A tempo of 0 falls back
    // to the free time.
    const struct
    {
        FxSettings fx;
        double leftMs, rightMs;
    } cases[] {
        { { .relayTimeMs = 100.0f }, 100.0, 100.0 },
        { { .relayTimeMs = 100.0f, .relayOffset = 20.0f }, 90.0, 110.0 },
        { { .relayTimeMs = 10.0f, .relayOffset = -50.0f }, 35.0, 0.0 },
        { { .relayTimeMs = 100.0f, .relaySync = true, .relayDivision = 10 }, 250.0, 250.0 },
        { { .relaySync = true, .relayDivision = 17, .tempo = 90.0 }, 2000.0, 2000.0 },
        { { .relaySync = true, .relayDivision = 17, .relayOffset = 50.0f, .tempo = 20.0 }, 3975.0, 4000.0 },
        { { .relayTimeMs = 100.0f, .relaySync = true, .tempo = 0.0 }, 100.0, 100.0 },
    };

    // Low enough for the low-pass to lie above Nyquist unless it is held.
    constexpr double sampleRate = 11025.0;

    for (const auto& c : cases)
    {
        auto settings = RelayStage::settingsFrom (c.fx);
        settings.mix = 1.0f;
        // The impulse response lasts 4.1 s so that the longest delay of 4 s still falls inside it.
        const auto output = throughNew<RelayStage> (settings, impulse (framesIn (4.1, sampleRate)), sampleRate);

        EXPECT_NEAR (firstAbove (channel (output, 0)), framesIn (c.leftMs / 1000.0, sampleRate), 1);
        EXPECT_NEAR (firstAbove (channel (output, 1)), framesIn (c.rightMs / 1000.0, sampleRate), 1);
        EXPECT_NEAR (RelayStage::longestDelayMs (settings), std::max (c.leftMs, c.rightMs), 1.0e-6);
        EXPECT_LT (peak (channel (output)), 1.0);
    }
}

TEST (RelayStage, RepeatsFallByTheFeedbackAndAlternateInPingPong)
{
    EXPECT_THAT (echoLevels ({ .timeMs = 100.0f, .feedback = 0.5f, .mix = 0.8f }, 1), areNear ({ 0.8, 0.4, 0.2, 0.1 }));
    // A feedback of 2 is held to 0.95, so the echoes fall as 0.95, 0.9025 and 0.857 instead of
    // growing.
    EXPECT_THAT (echoLevels ({ .timeMs = 100.0f, .feedback = 2.0f, .mix = 1.0f }, 0),
                 areNear ({ 1.0, 0.95, 0.902, 0.857 }));

    // The sides take turns, and the feedback acts once per round trip: the echoes are 1 on the
    // left, 1 on the right, then 0.5 on each.
    const Settings pingPong { .timeMs = 100.0f, .feedback = 0.5f, .mix = 1.0f, .pingPong = true };
    EXPECT_THAT (echoLevels (pingPong, 0), areNear ({ 1.0, 0.0, 0.5, 0.0 }));
    EXPECT_THAT (echoLevels (pingPong, 1), areNear ({ 0.0, 1.0, 0.0, 0.5 }));
}

TEST (RelayStage, KeepsRunningWhileMixedOutUntilItIsReset)
{
    const Settings dry { .timeMs = 50.0f, .mix = 0.0f }, wet { .timeMs = 50.0f, .mix = 1.0f };
    // At 48 kHz, 2000 frames are about 42 ms, less than the delay of 50 ms. The first echo
    // therefore arrives in the next call, and is heard there only if the line was filled while the
    // mix was 0.
    const auto hit = noiseHits (2000);

    RelayStage stage;
    stage.prepare (testRate, stageBlockSize);
    stage.restart (dry);
    EXPECT_TRUE (through (stage, dry, hit) == hit);
    EXPECT_GT (peak (channel (through (stage, wet, silence (2000)))), 0.1);

    stage.reset();
    // 4000 frames are longer than the delay of 2400, so sound left in the line would have time to
    // come out.
    EXPECT_EQ (peak (channel (through (stage, wet, silence (4000)))), 0.0);
}

TEST (RelayStage, KeepsItsSoundFromTheFirstGlideOn)
{
    RelayStage stage;
    stage.prepare (testRate, stageBlockSize);
    const auto settings = RelayStage::settingsFrom (
        { .relayTimeMs = 33.3f, .relayFeedback = 0.7f, .relayMix = 0.6f, .relayOffset = 7.0f });
    const auto output = through (stage, settings, noiseHits (24000), 37);

    // Pinned reference values: an intended change of sound needs new ones. Frame 500 is taken
    // early, while the settings still glide, and frame 18100 long after.
    EXPECT_NEAR (rms (channel (output)), 0.050170, 2.0e-5);
    EXPECT_NEAR (output.getSample (0, 500), 0.130126, 2.0e-5);
    EXPECT_NEAR (output.getSample (1, 18100), -0.025151, 2.0e-5);
}

TEST (RelayStage, StaysBoundedAtEveryRate)
{
    // The feedback drawn goes up to 0.95, so echoes pile up while times and offsets jump.
    EXPECT_LT (worstPeakUnderChangingSettings<RelayStage> (randomSettings), 10.0f);
}

TEST (RelayStage, RestartForgetsThePast)
{
    EXPECT_TRUE (restartForgetsThePast<RelayStage> (randomSettings));
}
} // namespace quenza::test
