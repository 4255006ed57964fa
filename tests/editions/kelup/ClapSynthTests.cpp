/*
 * Renders clap hits and measures where the taps fall, how the tail decays, how the sides pan and
 * how a hit ends. Patches without humanize repeat exactly, so whole hits can be compared sample by
 * sample. The fixture's synth serves where one hit follows another or the blocks are set by hand;
 * elsewhere playHit gets only a patch. A test that drives the voice itself needs the settings in
 * place before the trigger, and the trigger before the rendering.
 */
#include "editions/VoiceHits.h"

#include <gmock/gmock.h>

namespace quenza::test
{
namespace
{
using S = SynthSettings;

const Patch even { { &S::drive, 0.0f }, { &S::humanize, 0.0f } };
const auto longTail = even.with ({ { &S::tailLevel, 1.0f }, { &S::tailDecay, 500.0f } });

/** Four short taps, 640 frames apart. */
const auto separateTaps =
    even.with ({ { &S::spread, 40.0f }, { &S::tapDecay, 3.0f }, { &S::toneWidth, 1.0f }, { &S::tailLevel, 0.0f } });
// Four taps leave three gaps in the spread of 40 ms: 1920 frames at 48000 Hz, divided by 3.
constexpr int tapFrames = 640;

Samples tap (const Audio& audio, int number, int side = 0)
{
    return channel (audio, side, number * tapFrames, tapFrames);
}

bool isMono (const Audio& audio)
{
    return std::ranges::equal (channel (audio, 0), channel (audio, 1));
}

// GoogleTest builds a new fixture for each test, so no hit carries over between tests; within one,
// the voice keeps its state from hit to hit.
struct ClapSynthTest : testing::Test
{
    ClapSynthTest() { synth.prepare (testRate); }

    ClapSynth synth;
};
} // namespace

TEST_F (ClapSynthTest, KeepsItsSound)
{
    const std::pair<Patch, std::array<float, 4>> cases[] {
        { {}, { 0.047800f, 0.076632f, 0.164844f, -0.022788f } },
        { Patch { { &S::handWidth, 0.8f }, { &S::accent, 0.6f } }.with (&S::taps, 5),
          { 0.085696f, -0.076439f, 0.088649f, 0.004887f } },
        { Patch { { &S::toneSweep, -14.0f }, { &S::sweepCurve, 0.5f } }.with (NoiseColour::blue),
          { -0.012068f, 0.001625f, 0.054497f, 0.011194f } },
        { { { &S::dirt, 0.7f }, { &S::toneWidth, 0.3f }, { &S::drive, 0.8f } },
          { 0.198142f, -0.198784f, 0.705668f, -0.250340f } },
    };

    for (const auto& [patch, expected] : cases)
        EXPECT_THAT (fingerprint (patch), testing::Pointwise (testing::FloatNear (2.0e-5f), expected));

    EXPECT_NEAR (peak (channel (playHit (Patch()))), 0.3584, 0.0001);
}

TEST_F (ClapSynthTest, TapsFillTheSpreadAndTheTailStartsWithTheLast)
{
    const auto taps = playHit (separateTaps);

    for (int number = 0; number < 4; ++number)
    {
        EXPECT_EQ (firstAbove (tap (taps, number), 1.0e-5f), 0) << number;
        EXPECT_LT (lastAbove (tap (taps, number), 1.0e-5f), tapFrames / 2) << number;
    }

    const auto withTail = playHit (separateTaps.with ({ { &S::tailLevel, 1.0f } }));
    // Both hits share their taps, so the first frame to differ is where the tail comes in: 1920,
    // the start of the fourth tap. Subtracting the iterators works because channel gives a view of
    // the audio and not a copy.
    const auto parting = std::ranges::mismatch (channel (taps), channel (withTail)).in1;
    EXPECT_EQ (parting - channel (taps).begin(), 3 * tapFrames);
}

TEST_F (ClapSynthTest, OnlyHumanizeMakesHitsDiffer)
{
    // Both hits of a pair run on the same voice. The first pair shows that the noise starts over
    // with each hit, the second that the humanizing draws move on.
    EXPECT_TRUE (playHit (synth, even, 1.0) == playHit (synth, even, 1.0));
    EXPECT_FALSE (playHit (synth, Patch(), 1.0) == playHit (synth, Patch(), 1.0));
}

TEST_F (ClapSynthTest, HumanizedTapsFallOnTheFramesOfExactArithmetic)
{
    // Two taps, one to each side, so that each channel begins with its own tap. In these cases the later tap lies
    // within a ten-thousandth of a frame of a rounding step, where a random draw rounded to a float would move it.
    const std::tuple<int, float, float, int> cases[] { { 1, 10.1f, 0.956f, 736 },
                                                       { 2, 18.1f, 0.684f, 489 },
                                                       { 2, 24.8f, 0.521f, 794 } };

    for (const auto& [hitsBefore, spread, humanize, laterTapFrame] : cases)
    {
        const auto pair = Patch {
            { &S::spread, spread }, { &S::humanize, humanize }, { &S::handWidth, 1.0f }, { &S::tailLevel, 0.0f }
        }.with (&S::taps, 2);
        // Preparing again and then playing hitsBefore hits brings the random draws to the place
        // the case needs. Without humanize the later tap would fall at the end of the spread, 10.1
        // ms or about 485 frames in the first case; the draw moves it to 736.
        synth.prepare (testRate);

        for (int hit = 0; hit < hitsBefore; ++hit)
            playHit (synth, pair, 1.0);

        const auto audio = playHit (synth, pair, 0.1);
        EXPECT_EQ (firstAbove (channel (audio, 0)), 0) << spread;
        EXPECT_EQ (firstAbove (channel (audio, 1)), laterTapFrame) << spread;
    }
}

TEST_F (ClapSynthTest, TheToneFollowsTheBendAndTheSweep)
{
    const auto narrow = longTail.with ({ { &S::toneWidth, 0.0f } });
    // Columns are tone, bend in semitones and the frequency heard. A bend of -12 halves 1800 to
    // 900. The result is kept between 200 and 16000 Hz: 4000 * 8 = 32000 becomes 16000, and 800 /
    // 16 = 50 becomes 200.
    const std::array<float, 3> cases[] {
        { 1800, 0, 1800 }, { 1800, -12, 900 }, { 4000, 36, 16000 }, { 800, -48, 200 }
    };

    for (const auto& [tone, bend, expectedHz] : cases)
    {
        const auto audio = playHit (narrow.with ({ { &S::tone, tone }, { &S::pitch, bend } }));
        EXPECT_NEAR (strongestFrequency (channel (audio), 50.0, 23000.0), expectedHz, 0.1 * expectedHz);
    }

    // A sweep of 24 semitones starts at 1800 * 4 = 7200 Hz and takes 200 ms to come down. The
    // first 10 ms already slide, so 7000 is expected there.
    const auto swept = playHit (narrow.with ({ { &S::toneSweep, 24.0f }, { &S::sweepTime, 200.0f } }), 0.5);
    EXPECT_NEAR (strongestFrequency (channel (swept, 0, 0, framesIn (0.01)), 50.0, 23000.0), 7000.0, 700.0);
    EXPECT_NEAR (strongestFrequency (channel (swept, 0, framesIn (0.2)), 50.0, 23000.0), 1800.0, 180.0);
}

TEST_F (ClapSynthTest, TheTailFallsBy60DbInItsDecayTime)
{
    for (const auto ms : { 180.0f, 500.0f })
    {
        const auto audio = playHit (longTail.with ({ { &S::tailDecay, ms }, { &S::toneWidth, 1.0f } }), 1.5);
        // The tail begins with the last tap and not with the hit, so the fall is read from 25 ms
        // on.
        EXPECT_NEAR (1000.0 * decaySeconds (channel (audio, 0, framesIn (0.025))), ms, 0.08 * ms);
    }
}

// The noise keeps its power per hertz, the colours their balance, and the dirt its grip, whatever the rate.
TEST_F (ClapSynthTest, ClapsOfEveryKindAreAsLoudAndAsBrightAtEveryRate)
{
    const Patch cases[] {
        Patch { { &S::tone, 6000.0f }, { &S::toneWidth, 1.0f } },
        Patch { { &S::dirt, 0.8f }, { &S::toneWidth, 0.2f } },
        Patch { { &S::handWidth, 1.0f } }.with (&S::taps, 6).with (NoiseColour::pink),
        Patch { { &S::toneSweep, -14.0f }, { &S::sweepTime, 80.0f } }.with (NoiseColour::brown),
    };

    for (const auto& patch : cases)
    {
        for (const auto rate : otherRates)
        {
            const auto [levelDb, centroidCents] = changeAtRate (patch, rate);
            EXPECT_NEAR (levelDb, 0.0, unheardRateChange.levelDb) << rate << " Hz, tone " << patch.tone;
            EXPECT_NEAR (centroidCents, 0.0, unheardRateChange.centroidCents) << rate << " Hz, tone " << patch.tone;
        }
    }
}

TEST_F (ClapSynthTest, VelocitySensSetsTheRangeOfLevels)
{
    const std::array<float, 3> cases[] { { 0, 0, 1 }, { 0.7f, 0, 0.3f }, { 1, 0.5f, 0.5f }, { 1, 0, 0 }, { 1, 1, 1 } };
    const auto full = rms (channel (playHit (even)));

    for (const auto& [sens, velocity, gain] : cases)
        EXPECT_NEAR (rms (channel (playHit (even.with ({ { &S::velocitySens, sens } }), 0.25, velocity))) / full, gain,
                     1.0e-5);
}

TEST_F (ClapSynthTest, WidthPansTheTapsOutwardsFromSideToSide)
{
    const auto wide = playHit (separateTaps.with ({ { &S::handWidth, 1.0f } }));

    // The figure is (left - right) / (left + right), so 1/3 means that left is twice as loud as
    // right, and -1 that the left is silent. Sides alternate, and the second pair lies further out
    // than the first.
    for (int number = 0; const auto expected : { 1.0 / 3.0, -1.0 / 3.0, 1.0, -1.0 })
    {
        const auto left = rms (tap (wide, number, 0)), right = rms (tap (wide, number, 1));
        EXPECT_NEAR ((left - right) / (left + right), expected, 0.001) << number;
        ++number;
    }
}

TEST_F (ClapSynthTest, ALoneChannelAndEveryFurtherOneGetTheMid)
{
    const auto wide = even.with ({ { &S::handWidth, 1.0f } });
    const auto stereo = playHit (wide, 1.0);

    // The last channel is read each time: the only one of 1, then the tenth of 10. With humanize
    // off, both passes play the same hit as the stereo one.
    for (const auto numChannels : { 1, 10 })
    {
        auto audio = silence (stereo.getNumSamples(), numChannels);
        synth.applySettings (wide);
        synth.trigger (1.0f);
        synth.renderBlock (audio, nullptr);
        EXPECT_FLOAT_EQ (audio.getSample (numChannels - 1, 500),
                         0.5f * (stereo.getSample (0, 500) + stereo.getSample (1, 500)));
    }
}

TEST_F (ClapSynthTest, ANarrowHitOverAWideOneLetsBothSidesRingOut)
{
    // Only 10 ms of the wide hit are rendered, so it still sounds when the narrow one starts, and
    // the sides must stay apart. A second later it has rung out, and the next narrow hit is mono.
    playHit (synth, even.with ({ { &S::handWidth, 1.0f } }), 0.01);
    EXPECT_FALSE (isMono (playHit (synth, even, 1.0)));
    EXPECT_TRUE (isMono (playHit (synth, even, 1.0)));
}

TEST_F (ClapSynthTest, TheLastFiveMillisecondsOfAHitLieFarBelowItsPeak)
{
    // Short taps without a tail leave the noise over while a narrow band still rings at nearly the hit's level; a
    // wide one falls so fast that 5 ms before its end it is still near the hit.
    const auto ringing = even.with ({ { &S::tailLevel, 0.0f }, { &S::toneWidth, 0.0f }, { &S::tapDecay, 3.0f } });
    const auto narrow = [&] (float tone, int taps) {
        return ringing.with ({ { &S::tone, tone } }).with (&S::taps, taps);
    };

    const Patch cases[] {
        narrow (800.0f, 1),
        narrow (800.0f, 4),
        narrow (2000.0f, 2),
        narrow (2000.0f, 6),
        narrow (3000.0f, 3),
        narrow (800.0f, 4).with ({ { &S::pitch, -24.0f } }), // the lowest band, which rings longest
        narrow (1200.0f, 3).with ({ { &S::handWidth, 1.0f } }),
        narrow (1600.0f, 2).with ({ { &S::dirt, 1.0f }, { &S::drive, 1.0f } }),
        narrow (1000.0f, 2).with ({ { &S::toneSweep, 12.0f }, { &S::sweepTime, 500.0f } }),
        narrow (4000.0f, 4),
        narrow (4000.0f, 4).with ({ { &S::pitch, 24.0f } }),
        narrow (1800.0f, 4).with ({ { &S::toneWidth, 0.5f } }),
        narrow (1800.0f, 4).with ({ { &S::toneWidth, 1.0f } }),
    };

    const auto lastFrames = framesIn (0.005);

    for (const auto& patch : cases)
    {
        SCOPED_TRACE (testing::Message() << patch.tone << " Hz, " << patch.taps << " taps, band " << patch.toneWidth
                                         << ", hands " << patch.handWidth << ", bend " << patch.pitch << ", dirt "
                                         << patch.dirt << ", sweep " << patch.toneSweep);
        const auto audio = playHit (patch, 0.5);
        const auto end = std::max (lastAbove (channel (audio, 0)), lastAbove (channel (audio, 1))) + 1;
        // Had the hit outlasted the buffer, end would mark the cut and not the hit's own end, and
        // the level check below would mean nothing.
        ASSERT_LT (end, audio.getNumSamples());

        const auto hitPeak = std::max (peak (channel (audio, 0)), peak (channel (audio, 1)));
        const auto endPeak = std::max (peak (channel (audio, 0, end - lastFrames, lastFrames)),
                                       peak (channel (audio, 1, end - lastFrames, lastFrames)));
        EXPECT_LT (toDb (endPeak / hitPeak), -60.0);

        // The end falls on the same frame whatever the blocks.
        auto inSmallBlocks = silence (audio.getNumSamples());
        // The fixture's voice goes from case to case, yet must give exactly what playHit gave.
        // Blocks of 37 frames do not divide the length evenly: 24000 = 648 * 37 + 24, so the last
        // one is short.
        synth.applySettings (patch);
        synth.trigger (1.0f);
        inBlocks (inSmallBlocks, 37, [this] (Audio& span) { synth.renderBlock (span, nullptr); });
        EXPECT_TRUE (inSmallBlocks == audio);
    }
}

TEST_F (ClapSynthTest, AHitThatEndsWithinASpanLeavesSilenceOrLayerBAlone)
{
    // This also leaves the settings in the voice for the trigger further down, which applies none
    // of its own.
    const auto alone = playHit (synth, separateTaps, 0.1);
    const auto end = lastAbove (channel (alone)) + 1;
    // The last tap takes that long to fall to -140 dB, and the hit ends 5 ms later.
    EXPECT_NEAR (end, 3 * tapFrames + 322 + framesIn (0.005), 2);

    auto mixed = silence (alone.getNumSamples());
    const auto sample = noise (0.5f, alone.getNumSamples());
    synth.trigger (1.0f);
    synth.renderBlock (mixed, sample.getReadPointer (0));

    // Past end the hit adds 0, which leaves layer B at half its level; the 100 frames before end
    // check the sum of both.
    for (int i = end - 100; i < end + 100; ++i)
        ASSERT_NEAR (mixed.getSample (1, i), alone.getSample (1, i) + 0.5f * sample.getSample (0, i), 1.0e-6f) << i;
}
} // namespace quenza::test
