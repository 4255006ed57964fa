/*
 * Tests the modulation effect at two levels: the single stage, and the slots that let tails of
 * earlier hits ring on under a new one. `PlayedSlots` joins the slots to a hit cue, which tells
 * them the pitch of a hit and how far it has run. Tests that need a fresh hit call `hit`, and
 * those that continue the current one call `through`. Expected results come from fixed samples,
 * from the theory of comb and all-pass notches, or from separate runs added together.
 */
#include "engine/fx/MotionSlots.h"
#include "support/Stages.h"

#include <gmock/gmock.h>

namespace quenza::test
{
namespace
{
using enum MotionMode;

MotionSettings drawSettings (juce::Random& random)
{
    return { .on = true,
             .mode = static_cast<MotionMode> (random.nextInt (3)),
             .rateHz = randomBetween (random, 0.05f, 20.0f),
             .depth = randomBetween (random, 0.0f, 1.0f),
             .pitchHz = std::pow (randomBetween (random, 0.0f, 30.0f), 3.0f),
             .feedback = randomBetween (random, -1.0f, 1.0f),
             .stages = random.nextInt (14),
             .spread = randomBetween (random, 0.0f, 1.0f),
             .mix = randomBetween (random, 0.0f, 1.0f) };
}

/** The slots, with the cue that the chain keeps for them. */
struct PlayedSlots
{
    PlayedSlots() { slots.prepare (testRate, stageBlockSize); }

    // The cue has to describe the start of the span, so it moves on only after the slots have run.
    // Advancing it first would put them one block ahead.
    void process (Audio& span, const MotionSettings& settings)
    {
        slots.process (span, settings, cue);
        cue.advance (span.getNumSamples());
    }

    Audio hit (float pitchHz, const MotionSettings& settings, const Audio& audio, int blockSize = stageBlockSize)
    {
        cue.begin (pitchHz);
        return through (*this, settings, audio, blockSize);
    }

    MotionSlots slots;
    HitCue cue;
};
} // namespace

TEST (MotionStage, KeepsTheSoundOfEachModeInAnyBlockSize)
{
    for (const auto& [mode, left, right] : { std::tuple { jet, 0.124448f, 0.153500f },
                                             { phase, 0.054339f, -0.145673f },
                                             { ensemble, 0.074544f, -0.090727f } })
    {
        // The same two samples are expected for both block sizes, one of which does not divide
        // evenly into the usual powers of two.
        for (const auto blockSize : { 7, 256 })
        {
            const MotionSettings settings {
                .on = true, .mode = mode, .rateHz = 3.0f, .depth = 0.7f, .feedback = 0.8f, .mix = 0.6f
            };
            const auto audio = PlayedSlots().hit (200.0f, settings, noiseHits (12000), blockSize);
            EXPECT_NEAR (audio.getSample (0, 1000), left, 1.0e-5);
            EXPECT_NEAR (audio.getSample (1, 6900), right, 1.0e-5);
        }
    }
}

TEST (MotionStage, NotchesFollowThePitchAnOctaveUp)
{
    const auto gainDb = [] (MotionMode mode, float pitchHz, double frequencyHz)
    {
        // A depth of zero holds the sweep still, so the notches stay where the pitch puts them.
        const MotionSettings settings { .on = true, .mode = mode, .depth = 0.0f, .pitchHz = pitchHz };
        return toDb (peak (channel (throughNew<MotionStage> (settings, sine (frequencyHz, 1.0f, 9600)), 0, 4800)));
    };

    // Eight all-pass stages turn the phase by 16 * atan (f / tuned) in all. The first notch is
    // where that makes half a turn, at tan (pi / 16) = 0.199 of the tuned frequency: 119 Hz for
    // 600 Hz.
    const auto firstNotchOfEightStages = std::tan (pi / 16.0);

    // A pitch of 300 Hz tunes the stage to 600 Hz, and a pitch of zero falls back to 440 Hz. The
    // jet's delay is one period of the tuned frequency, so half that frequency arrives upside down
    // and cancels.
    for (const auto& [pitchHz, tunedHz] : { std::pair { 300.0f, 600.0 }, { 0.0f, 440.0 } })
    {
        EXPECT_NEAR (gainDb (jet, pitchHz, tunedHz), 0.0, 0.1);
        EXPECT_LT (gainDb (jet, pitchHz, tunedHz / 2.0), -50.0);
        EXPECT_NEAR (gainDb (phase, pitchHz, tunedHz), 0.0, 0.1);
        EXPECT_LT (gainDb (phase, pitchHz, tunedHz * firstNotchOfEightStages), -50.0);
    }
}

TEST (MotionStage, AModeChangeIsOneCrossfadeOf20Ms)
{
    MotionSettings settings { .on = true, .mode = jet, .mix = 1.0f };
    const auto before = noise (0.5f, 2000), after = noise (0.5f, 2000, 2);

    const auto play = [&] (MotionMode first, MotionMode second)
    {
        PlayedSlots motion;
        settings.mode = first;
        motion.hit (200.0f, settings, before);
        settings.mode = second;
        return through (motion, settings, after);
    };

    // `to` has played `before` in the new mode already. To match it, the changed run must find
    // that earlier sound in place and not start from an empty delay.
    const auto from = play (jet, jet), to = play (ensemble, ensemble), changed = play (jet, ensemble);

    for (int i = 0; i < 2000; ++i)
    {
        // The share rises evenly over 960 frames, which are 20 ms: frame 480 is an equal blend,
        // and from frame 960 on only the new mode is heard.
        const auto share = std::min (static_cast<float> (i) / 960.0f, 1.0f);
        ASSERT_NEAR (changed.getSample (0, i), std::lerp (from.getSample (0, i), to.getSample (0, i), share), 1.0e-5);
    }
}

TEST (MotionStage, OldSoundNeverComesBack)
{
    PlayedSlots motion;
    MotionSettings settings { .on = true, .mode = jet, .feedback = 0.9f };
    motion.hit (50.0f, settings, noise (0.5f, 4800));
    settings.mode = ensemble;
    // The jet's loop lasts about 10 ms at this pitch, so after these 100 ms its feedback alone
    // would still leave 0.9^10 = 0.35 of the sound. Returning to it must not bring that back.
    through (motion, settings, silence (4800));

    for (const auto mode : { jet, phase, jet })
    {
        settings.mode = mode;
        EXPECT_EQ (peak (channel (through (motion, settings, silence (4800)))), 0.0);
    }
}

TEST (MotionStage, StaysBoundedUnderChangingSettings)
{
    EXPECT_LT (worstPeakUnderChangingSettings<MotionStage> (drawSettings), 10.0f);
}

TEST (MotionStage, RestartForgetsThePast)
{
    EXPECT_TRUE (restartForgetsThePast<MotionStage> (drawSettings));
}

TEST (MotionSlots, TwoEarlierHitsRingOnAtTheirOwnPitches)
{
    const MotionSettings settings { .on = true, .mode = jet, .rateHz = 3.0f, .feedback = 0.95f };
    constexpr std::array pitchesHz { 50.0f, 70.0f, 90.0f, 110.0f, 130.0f };
    constexpr auto gap = 1000;
    PlayedSlots motion;

    for (int latest = 0; latest < std::ssize (pitchesHz); ++latest)
    {
        auto expected = silence (gap);

        // Three hits sound at most: the latest and the two before it. For the fourth hit, hits 1,
        // 2 and 3 are added from their frames 2000, 1000 and 0, and hit 0 must be gone. Each
        // reference therefore runs for three gaps.
        for (int hit = std::max (latest - 2, 0); hit <= latest; ++hit)
        {
            const auto alone =
                PlayedSlots().hit (pitchesHz[static_cast<std::size_t> (hit)], settings, impulse (3 * gap));

            for (int side = 0; side < 2; ++side)
                expected.addFrom (side, 0, alone, side, (latest - hit) * gap, gap);
        }

        const auto played = motion.hit (pitchesHz[static_cast<std::size_t> (latest)], settings, impulse (gap));
        EXPECT_LT (differenceDb (played, expected), -110.0) << latest;
    }
}

TEST (MotionSlots, ATailThatHasDiedFreesItsSlotForALongerOne)
{
    const MotionSettings settings { .on = true, .mode = jet, .depth = 0.0f, .feedback = 0.95f };
    PlayedSlots motion;
    // The loop lasts 25 ms for this hit and 2.5 ms for the later ones. In 0.17 s the long one
    // falls to about 0.95^7 = 0.7, while a short one would fall to 0.95^68 = 0.03.
    motion.hit (20.0f, settings, impulse (100));
    motion.hit (200.0f, settings, silence (100));
    motion.hit (200.0f, settings, silence (framesIn (0.17)));
    // This fourth hit needs a slot, and taking the oldest would cut the long tail. The later hits
    // got only silence, so any sound here belongs to the first.
    EXPECT_GT (peak (channel (motion.hit (200.0f, settings, silence (2400)))), 0.01);
}

TEST (MotionSlots, SwitchedOnMidHitItDropsOldTailsAndJoinsTheLfo)
{
    const MotionSettings on { .on = true, .mode = jet, .rateHz = 5.0f, .feedback = 0.95f };
    const auto burst = noise (0.5f, 4800);
    PlayedSlots switched, steady;

    switched.hit (50.0f, on, burst);
    switched.hit (50.0f, on, burst);
    // With default settings the effect is off, so this hit must pass through unchanged while its
    // cue still counts on.
    EXPECT_TRUE (switched.hit (200.0f, {}, burst) == burst);
    steady.hit (200.0f, on, silence (4800));

    // A joining LFO starts on its phase, where a running one lags behind it: 50 ms later they agree.
    EXPECT_EQ (peak (channel (through (switched, on, silence (2400)))), 0.0);
    through (steady, on, silence (2400));
    // Both runs are now 7200 frames into their hit, three quarters of a cycle at 5 Hz. An LFO that
    // began at the switch would be only a quarter of a cycle along, and the outputs would differ.
    EXPECT_LT (differenceDb (through (switched, on, burst), through (steady, on, burst)), -60.0);
}
} // namespace quenza::test
