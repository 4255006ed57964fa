/*
 * Renders snare hits and measures level, decay, pitch and tap positions against worked numbers,
 * and a few samples against stored ones. Small patches switch off parts of the sound so that body,
 * wires or ring can be measured alone. Tests that look for leftovers from an earlier hit pass
 * playHit a synth of their own; the others give it only a patch. Where the voice is driven by
 * hand, the order is prepare, trigger, render.
 */
#include "editions/VoiceHits.h"

#include <gmock/gmock.h>

namespace quenza::test
{
namespace
{
using S = SynthSettings;

const Patch clean { { &S::drive, 0.0f }, { &S::snap, 0.0f } };
const auto bodyAlone = clean.with ({ { &S::blend, 0.0f }, { &S::pitchDrop, 0.0f }, { &S::toneDecay, 400.0f } });
const auto wiresAlone = clean.with ({ { &S::blend, 1.0f } });
const auto ringing =
    wiresAlone.with ({ { &S::ringAmount, 1.0f }, { &S::noiseDecay, 40.0f }, { &S::toneDecay, 30.0f } });
} // namespace

TEST (SnareSynth, KeepsItsSound)
{
    const std::pair<Patch, std::array<float, 4>> cases[] {
        { {}, { 0.049257f, 0.263008f, -0.078395f, 0.018792f } },
        { { { &S::bodyShape, 0.3f }, { &S::dropCurve, 0.6f } }, { 0.041888f, 0.113403f, -0.130953f, -0.001720f } },
        { { { &S::bodyShape, 0.8f }, { &S::bodyFm, 0.9f }, { &S::pitch, 36.0f }, { &S::dropCurve, -0.5f } },
          { -0.418688f, 0.076972f, -0.103571f, 0.007929f } },
        { Patch { { &S::ringAmount, 0.7f }, { &S::wireTrack, 0.5f }, { &S::pitch, 5.0f } }
              .with (&S::flamTaps, 3)
              .with (NoiseColour::pink),
          { 0.158644f, 0.105696f, 0.125716f, 0.012990f } },
    };

    for (const auto& [patch, expected] : cases)
        EXPECT_THAT (fingerprint (patch), testing::Pointwise (testing::FloatNear (2.0e-5f), expected));

    EXPECT_NEAR (peak (channel (playHit (Patch()))), 0.5078, 0.0001);
}

// The wires and the snap keep their power per hertz, and the ring its brightness, whatever the rate.
TEST (SnareSynth, SnaresOfEveryKindAreAsLoudAndAsBrightAtEveryRate)
{
    const Patch cases[] {
        wiresAlone.with ({ { &S::noiseTone, 6000.0f }, { &S::snap, 1.0f } }),
        Patch { { &S::blend, 0.1f }, { &S::bodyShape, 1.0f }, { &S::bodyFm, 0.4f } },
        Patch { { &S::ringAmount, 0.7f }, { &S::ringDamp, 0.2f } },
        Patch { { &S::blend, 0.9f } }.with (NoiseColour::brown),
        Patch().with (&S::flamTaps, 3).with (NoiseColour::pink),
    };

    for (const auto& patch : cases)
    {
        for (const auto rate : otherRates)
        {
            const auto [levelDb, centroidCents] = changeAtRate (patch, rate);
            EXPECT_NEAR (levelDb, 0.0, unheardRateChange.levelDb) << rate << " Hz, blend " << patch.blend;
            EXPECT_NEAR (centroidCents, 0.0, unheardRateChange.centroidCents) << rate << " Hz, blend " << patch.blend;
        }
    }
}

TEST (SnareSynth, TheBodyFallsToItsPitchWithinTheBendLimits)
{
    // Columns are tonePitch, bend in semitones and the frequency heard. 250 Hz raised by 12 gives
    // 500. A bend of -60 counts as -48, so 400 Hz ends at 400 / 16 = 25 and not at 12.5, and 80 /
    // 16 = 5 Hz is held at the floor of 20.
    const std::array<float, 3> cases[] { { 180, 0, 180 }, { 250, 12, 500 }, { 400, -60, 25 }, { 80, -48, 20 } };

    for (const auto& [tonePitch, bend, expectedHz] : cases)
    {
        const auto audio = playHit (bodyAlone.with ({ { &S::tonePitch, tonePitch }, { &S::pitch, bend } }), 0.5);
        EXPECT_NEAR (strongestFrequency (channel (audio), 5.0, 2000.0), expectedHz, 1.5);
    }

    const auto dropped = playHit (bodyAlone.with ({ { &S::pitchDrop, 1.0f } }), 0.5);
    EXPECT_GT (spectralCentroid (channel (dropped, 0, 0, framesIn (0.01))), 320.0);
    EXPECT_NEAR (strongestFrequency (channel (dropped, 0, framesIn (0.1)), 5.0, 2000.0), 180.0, 1.5);
}

TEST (SnareSynth, BodyAndWiresFallBy60DbInTheirDecayTimes)
{
    for (const auto ms : { 150.0f, 400.0f })
        for (const auto& patch :
             { bodyAlone.with ({ { &S::toneDecay, ms } }), wiresAlone.with ({ { &S::noiseDecay, ms } }) })
            EXPECT_NEAR (1000.0 * decaySeconds (channel (playHit (patch, 1.0))), ms, 0.06 * ms);
}

TEST (SnareSynth, VelocitySensSetsTheRangeOfLevels)
{
    // The gain is 1 - sens * (1 - velocity): sens 0.65 at velocity 0 leaves 0.35, and sens 0
    // ignores the velocity.
    const std::array<float, 3> cases[] {
        { 0, 0, 1 }, { 0.65f, 0, 0.35f }, { 1, 0.5f, 0.5f }, { 1, 0, 0 }, { 1, 1, 1 }
    };
    const auto full = peak (channel (playHit (clean)));

    for (const auto& [sens, velocity, gain] : cases)
        EXPECT_NEAR (peak (channel (playHit (clean.with ({ { &S::velocitySens, sens } }), 0.25, velocity))) / full,
                     gain, 1.0e-5);
}

TEST (SnareSynth, FlamTapsRiseTowardsTheMainStroke)
{
    // The noise is the same with and without a flam, so the ratio of the two is that of their envelopes.
    const auto plain = playHit (wiresAlone);
    const auto flam = playHit (wiresAlone.with (&S::flamTaps, 4));
    // Multiplying the ratio by the plain hit's own envelope, which falls by 60 dB (a factor of
    // 0.001) in 180 ms, leaves the envelope of the flam. The + 1 is there because the envelope has
    // already taken one step at frame 0.
    const auto levelAt = [&] (int frame) {
        return flam.getSample (0, frame) / plain.getSample (0, frame)
               * std::pow (0.001, (frame + 1.0) / framesIn (0.18));
    };

    // The taps start 216 frames apart at 0.35, 0.4375, 0.525 and 0.6125, and each is below 0.25 on
    // the frame before the next stroke.
    for (int tap = 0; tap < 4; ++tap)
    {
        EXPECT_NEAR (levelAt (216 * tap), 0.35 + 0.0875 * tap, 0.001);
        EXPECT_LT (levelAt (216 * tap + 215), 0.25);
    }

    EXPECT_GT (levelAt (864), 1.0);
}

TEST (SnareSynth, TheRingSoundsAtItsTuneAndOutlastsTheWires)
{
    // By 100 ms the wires, at 60 dB per 40 ms, are 150 dB down, so the tail holds the ring alone.
    const auto audio = playHit (ringing.with ({ { &S::ringTune, 19.0f }, { &S::ringDamp, 1.0f } }), 2.0);
    const auto tail = channel (audio, 0, framesIn (0.1));

    EXPECT_NEAR (strongestFrequency (tail, 100.0, 5000.0), 180.0 * semitonesToRatio (19.0), 1.5);
    // Frames count from the start of the tail: the ring must still sound 200 ms into the hit and
    // be over by 1.6 s, inside the 2 s rendered.
    EXPECT_THAT (lastAbove (tail), testing::AllOf (testing::Gt (framesIn (0.1)), testing::Lt (framesIn (1.5))));
}

TEST (SnareSynth, AHitWithoutRingPlaysInFullAfterOneThatRang)
{
    const auto flammed = Patch().with (&S::flamTaps, 2);
    SnareSynth synth;
    synth.prepare (testRate);
    // The ringing hit goes first on this voice; the flammed one after it must last to the same
    // frame as it does without a ring before it.
    playHit (synth, ringing, 2.0);

    EXPECT_EQ (lastAbove (channel (playHit (synth, flammed, 1.0))), lastAbove (channel (playHit (flammed, 1.0))));
}

TEST (SnareSynth, ATinyDropCurveIsNoCurve)
{
    // Each value is so near 0 that 1 + curve is 1 in float, and the last is below float's smallest
    // normal number.
    for (const auto curve : { 1.5e-8f, -1.0e-9f, 1.0e-42f })
        EXPECT_TRUE (playHit (Patch { { &S::dropCurve, curve } }) == playHit (Patch())) << curve;
}

TEST (SnareSynth, AHighSawtoothDoesNotAlias)
{
    constexpr auto hz = 3500.0;
    const auto audio =
        playHit (bodyAlone.with ({ { &S::bodyShape, 1.0f }, { &S::tonePitch, 218.75f }, { &S::pitch, 48.0f } }));
    const auto levelDb = [&] (double at)
    { return toDb (amplitudeAt (channel (audio), at) / amplitudeAt (channel (audio), hz)); };

    EXPECT_NEAR (levelDb (2.0 * hz), -6.0, 0.2);
    // The seventh harmonic, 24500 Hz, lies above half the rate and would fold back to 48000 -
    // 24500 = 23500 Hz.
    EXPECT_LT (levelDb (testRate - 7.0 * hz), -80.0);
}

TEST (SnareSynth, WritesTheSameToEachOfTheFirstEightChannels)
{
    // Ten channels are two more than the voice fills, so the ninth must stay silent.
    auto audio = silence (500, 10);
    SnareSynth synth;
    synth.prepare (testRate);
    synth.trigger (1.0f);
    synth.renderBlock (audio, nullptr);

    EXPECT_GT (peak (channel (audio)), 0.1);
    EXPECT_TRUE (std::ranges::equal (channel (audio, 0), channel (audio, 7)));
    EXPECT_EQ (peak (channel (audio, 8)), 0.0);
}
} // namespace quenza::test
