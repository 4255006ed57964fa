/*
 * Tests what the rest of the program relies on in an edition's voice, whichever edition is built:
 * output that does not depend on block size, finite hits that end, mixing into existing audio and
 * a complete reset. Voices are prepared, given settings and then triggered, in that order. Many
 * tests render two voices, or one voice in two ways, and compare the results. Random settings come
 * from the parameter tree, so they stay within what a user can reach.
 */
#include "editions/EditionTest.h"
#include "editions/VoiceHits.h"

namespace quenza::test
{
namespace
{
Audio render (edition::Synth& voice, int numFrames, int blockSize = 512, const float* sampleLayer = nullptr)
{
    auto audio = silence (numFrames);

    inBlocks (audio, blockSize,
              [&] (Audio& span)
              {
                  // The pointer is this function's own copy and moves on with the blocks, so the
                  // sample layer must hold at least numFrames samples. A null pointer stays null
                  // and means no sample layer.
                  voice.renderBlock (span, sampleLayer);

                  if (sampleLayer != nullptr)
                      sampleLayer += span.getNumSamples();
              });

    return audio;
}

edition::Synth preparedVoice (const SynthSettings& settings = {}, double sampleRate = testRate)
{
    edition::Synth voice;
    voice.prepare (sampleRate);
    voice.applySettings (settings);
    return voice;
}

struct VoiceContractTest : EditionTest
{
    /** A third of the controls rest at their defaults, where most modules are off, and some are at their ends. */
    SynthSettings randomSettings()
    {
        // The random value is stretched to -0.1 to 1.1 and then limited, so about one in six of
        // these lands exactly on an end. For example, 0.05 becomes -0.04 and then 0.
        for (auto* each : owner.getParameters())
            each->setValueNotifyingHost (random.nextInt (3) == 0 ? each->getDefaultValue()
                                                                 : limit01 (1.2f * random.nextFloat() - 0.1f));

        auto settings = synth();
        // The random crossfader could otherwise turn the voice down or silence it, and the tests
        // would compare nothing.
        settings.layerGain = 1.0f;
        return settings;
    }

    // The fixed seed repeats the same settings in each run, so a failing round can be reproduced.
    juce::Random random { 7 };
    const juce::ScopedNoDenormals noDenormals;
    const Audio sample = noise (0.1f, framesIn (0.5));
};
} // namespace

TEST_F (VoiceContractTest, PlaysTheSameSamplesWhateverTheBlockSize)
{
    for (int round = 0; round < 6; ++round)
    {
        const auto first = randomSettings(), second = randomSettings();

        // A hit, a change while it sounds, and a second hit, which shows where the first left the voice.
        const auto perform = [&] (int blockSize)
        {
            // A new voice for each performance, so that the block size is the only difference
            // between them.
            auto voice = preparedVoice (first);
            voice.trigger (0.8f);
            // 1001 frames do not divide by 37: after 27 blocks a last one of 2 frames remains.
            std::vector<Audio> parts { render (voice, 1001, blockSize) };
            voice.applySettings (second);
            parts.push_back (render (voice, sample.getNumSamples(), blockSize, sample.getReadPointer (0)));
            voice.trigger (1.0f);
            parts.push_back (render (voice, 3000, blockSize));
            return parts;
        };

        // The parts of 1001 and 3000 frames each fit in one block of this size.
        const auto expected = perform (8192);

        for (const auto blockSize : { 1, 37 })
            for (std::size_t part = 0; const auto& audio : perform (blockSize))
                EXPECT_LT (differenceDb (audio, expected[part++]), -120.0)
                    << "round " << round << ", blocks of " << blockSize;
    }
}

TEST_F (VoiceContractTest, RandomHitsAreFiniteAndEndAtEveryRate)
{
    constexpr auto longestHitSeconds = 60;

    for (const auto rate : { 8000.0, 22050.0, 44100.0, 96000.0, 192000.0, 384000.0 })
    {
        auto voice = preparedVoice ({}, rate);

        // Twelve rounds at rates below 50 kHz and two at the higher ones, where a second of sound
        // takes more frames to render.
        for (int round = 0; round < (rate < 50000.0 ? 12 : 2); ++round)
        {
            SCOPED_TRACE (testing::Message() << rate << " Hz, round " << round);
            voice.applySettings (randomSettings());
            voice.trigger (random.nextFloat());
            ASSERT_TRUE (isFinite (render (voice, framesIn (0.02, rate))));

            // With the envelope held open, only the voice itself can end the hit.
            auto held = randomSettings();
            // The length of 1.0e9 ms is more than eleven days, far beyond the 60 seconds allowed
            // here. Fields that are not named take their defaults.
            held.envelope = { .sustain = 1.0f, .lengthMs = 1.0e9f };
            voice.applySettings (held);
            auto sounding = true;

            // At most 600 steps of a tenth of a second. The first step that is entirely silent in
            // the left channel ends the loop.
            for (int tenth = 0; sounding && tenth < 10 * longestHitSeconds; ++tenth)
            {
                const auto audio = render (voice, framesIn (0.1, rate));
                ASSERT_TRUE (isFinite (audio));
                sounding = peak (channel (audio)) > 0.0;
            }

            EXPECT_FALSE (sounding);
        }
    }
}

TEST_F (VoiceContractTest, AnIdleVoicePassesLayerBThroughItsDriveAndOutputGain)
{
    const auto tone = sine (500.0, 0.8f, framesIn (0.1));

    const auto pass = [&] (const Patch& patch)
    {
        auto voice = preparedVoice (patch);
        // Without a trigger or a sample layer there must be exact silence, not merely a low level.
        EXPECT_EQ (peak (channel (render (voice, 256))), 0.0);

        render (voice, tone.getNumSamples(), 512, tone.getReadPointer (0)); // lets the ramps settle
        return render (voice, tone.getNumSamples(), 512, tone.getReadPointer (0));
    };

    const auto clean = pass ({ { &Patch::drive, 0.0f } });
    const auto quiet = pass ({ { &Patch::drive, 0.0f }, { &Patch::output, -12.0f } });
    const auto driven = pass ({ { &Patch::drive, 1.0f } });

    EXPECT_GT (correlation (channel (clean, 1), channel (tone)), 0.99);
    EXPECT_NEAR (toDb (rms (channel (quiet)) / rms (channel (clean))), -12.0, 0.01);
    // 1500 Hz is the third harmonic of the 500 Hz tone. It is absent from the input, so it has to
    // come from the drive.
    EXPECT_GT (amplitudeAt (channel (driven), 1500.0), 0.1 * amplitudeAt (channel (driven), 500.0));
}

TEST_F (VoiceContractTest, AddsToWhatTheChannelsHold)
{
    auto expected = playHit (SynthSettings(), 0.5);
    // Starts with noise in the channels, so a voice that overwrites them instead of adding would
    // differ from the sum built below.
    auto mixed = sample;

    for (int index = 0; index < 2; ++index)
        expected.addFrom (index, 0, sample, index, 0, sample.getNumSamples());

    auto voice = preparedVoice();
    voice.trigger (1.0f);
    voice.renderBlock (mixed, nullptr);
    EXPECT_LT (differenceDb (mixed, expected), -120.0);
}

TEST_F (VoiceContractTest, TheEnvelopeAndTheLayerGainShapeLayerA)
{
    // Without drive the level follows the gain in proportion, so half the layer gain can be
    // expected to give half the level.
    Patch patch { { &Patch::drive, 0.0f } };
    const auto open = playHit (patch);

    patch.layerGain = 0.5f;
    patch.envelope.lengthMs = 20.0f;
    patch.envelope.releaseMs = 10.0f;
    const auto gated = playHit (patch);

    const auto held = framesIn (0.02);
    EXPECT_NEAR (rms (channel (gated, 0, 0, held)) / rms (channel (open, 0, 0, held)), 0.5, 0.001);
    // The end is the length plus the release: 20 ms + 10 ms = 30 ms, to within 2 frames.
    EXPECT_NEAR (lastAbove (channel (gated)), framesIn (0.03), 2);
}

TEST_F (VoiceContractTest, TheDefaultSoundIsAsLoudAndAsBrightAtEveryRate)
{
    for (const auto rate : otherRates)
    {
        const auto [levelDb, centroidCents] = changeAtRate ({}, rate);
        EXPECT_NEAR (levelDb, 0.0, unheardRateChange.levelDb) << rate;
        EXPECT_NEAR (centroidCents, 0.0, unheardRateChange.centroidCents) << rate;
    }
}

TEST_F (VoiceContractTest, WithoutARateItPlaysAt48Kilohertz)
{
    // A rate of 0 must give exactly the samples of a voice prepared at 48000 Hz.
    auto unrated = preparedVoice ({}, 0.0), rated = preparedVoice ({}, 48000.0);
    EXPECT_TRUE (playHit (unrated, {}, 0.05) == playHit (rated, {}, 0.05));
}

// Previews rely on this: they prepare one voice again and again.
TEST_F (VoiceContractTest, APreparedVoiceRemembersNothing)
{
    edition::Synth used;

    // Repeated rates show that preparing resets the voice even if the rate stays the same. The
    // step from 0 to 48000 does so too, as both play at 48 kHz.
    for (const auto rate : { 44100.0, 44100.0, 44100.0, 44100.0, 96000.0, 0.0, 48000.0, 48000.0 })
    {
        const auto settings = randomSettings();
        auto fresh = preparedVoice (settings, rate);
        used.prepare (rate);
        used.applySettings (settings);
        // Only the used voice renders these 100 frames. They must be silent, and they must not
        // affect the hit that is compared next.
        EXPECT_EQ (peak (channel (render (used, 100))), 0.0);

        fresh.trigger (0.7f);
        used.trigger (0.7f);
        EXPECT_TRUE (render (used, 4000) == render (fresh, 4000)) << rate;

        // Left in the middle of a hit, and of a glide.
        used.applySettings (randomSettings());
        // Leaves a sounding hit and fresh settings behind for the next prepare to clear.
        render (used, 100);
    }
}
} // namespace quenza::test
