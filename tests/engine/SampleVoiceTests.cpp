/*
 * Checks one-shot playback by rendering whole hits and measuring the audio, except for the
 * envelope, which is asked for its gain directly. `ramp` makes samples whose values tell which
 * frame is being read, and `play` sends a sample through a new voice: prepare, sample, settings,
 * trigger, then render. The expected numbers rest on a test rate of 48000 Hz, which is 48 frames
 * per millisecond.
 */
#include "engine/SampleVoice.h"
#include "support/AudioFiles.h"

#include <gtest/gtest.h>

namespace quenza::test
{
namespace
{
constexpr HitEnvelope gate { .sustain = 1.0f, .releaseMs = 1.0f };

// The voice is handed a raw pointer, so the caller's reference has to keep the sample alive until
// the render ends. Rendering in blocks of 100 frames makes the voice carry its state from call to
// call.
Audio play (const SampleData::Ptr& sample, const SampleSettings& settings, float velocity = 1.0f, double seconds = 1.0)
{
    SampleVoice voice;
    voice.prepare (testRate);
    voice.setSample (sample.get());
    voice.applySettings (settings);
    voice.trigger (velocity);

    auto audio = silence (framesIn (seconds), 1);
    inBlocks (audio, 100, [&] (Audio& span) { voice.render (span.getWritePointer (0), span.getNumSamples()); });
    return audio;
}

/** Half a second, or longer, in which frame i holds `first + i * step`. */
SampleData::Ptr ramp (float first, float step, double seconds = 0.5)
{
    auto audio = silence (framesIn (seconds));

    for (int i = 0; i < audio.getNumSamples(); ++i)
        audio.setSample (0, i, first + static_cast<float> (i) * step);

    return makeSample (audio);
}
} // namespace

TEST (HitEnvelope, RisesFallsHoldsAndReleases)
{
    // The fall is cubic, not linear: 60 ms is halfway through it, where the gain is 0.2 + 0.8 *
    // 0.5^3 = 0.3. The release is linear, from 0.2 at 200 ms to zero at 240 ms.
    constexpr HitEnvelope envelope { 10.0f, 100.0f, 0.2f, 200.0f, 40.0f };
    const std::pair<double, float> points[] { { 0.0, 0.0f },   { 5.0, 0.5f },   { 10.0, 1.0f },  { 60.0, 0.3f },
                                              { 150.0, 0.2f }, { 220.0, 0.1f }, { 240.0, 0.0f }, { 900.0, 0.0f } };

    for (const auto& [timeMs, gain] : points)
        EXPECT_NEAR (envelope.gainAt (timeMs), gain, 1.0e-6f) << timeMs;

    // The 40 ms release has to end at the cap, so it starts at 120 ms. At 150 ms a quarter of it
    // is left: 0.2 * 0.25 = 0.05.
    EXPECT_NEAR (envelope.gainAt (150.0, 160.0), 0.05f, 1.0e-6f) << "an early cap moves the release forward";
    EXPECT_EQ (HitEnvelope().gainAt (0.0), 1.0f);
}

TEST (SampleVoice, PlaysAtThePitchOfTheFileAndTheTuning)
{
    // A 44100 Hz file in a 48000 Hz voice would sound at 108.8 Hz if the rates were not matched.
    // Tuning and bend add up: 12 semitones double the pitch, while 100 semitones, a ratio of about
    // 322, are held at 64.
    const auto sample = makeSample (sine (100.0, 0.5f, 441000, 44100.0), 44100.0);
    const std::tuple<float, float, double> cases[] { { 0.0f, 0.0f, 100.0 },
                                                     { 7.0f, 5.0f, 200.0 },
                                                     { 24.0f, 76.0f, 6400.0 } };

    for (const auto& [tune, bend, hz] : cases)
    {
        const auto audio = play (sample, { .tuneSt = tune, .pitchBendSt = bend, .envelope = gate });
        EXPECT_NEAR (strongestFrequency (channel (audio), 20.0, 20000.0), hz, 1.0);
    }

    // Added up in float, this tuning and bend would play ten seconds one frame longer.
    constexpr HitEnvelope open { .sustain = 1.0f, .lengthMs = 1.0e6f, .releaseMs = 1.0f };
    // 480000 frames read at a ratio of 2^(9.35 / 12) last about 279698 frames. The render of 7
    // seconds, 336000 frames, is long enough to show where they end.
    const auto tuned =
        play (ramp (1.0f, 1.0f, 10.0), { .tuneSt = 8.98f, .pitchBendSt = 0.37f, .envelope = open }, 1.0f, 7.0);
    EXPECT_EQ (lastAbove (channel (tuned)), 279696);
}

TEST (SampleVoice, ScalesByLevelVelocityAndPunch)
{
    const std::tuple<SampleSettings, float, float> cases[] {
        { { .levelDb = -6.0206f }, 1.0f, 0.5f },   { { .levelDb = -48.0f }, 1.0f, 0.0f },
        { { .levelDb = -40.0f }, 1.0f, 0.01f },    { { .velocitySens = 1.0f }, 0.25f, 0.25f },
        { { .velocitySens = 0.0f }, 0.25f, 1.0f }, { { .layerGain = 0.5f }, 1.0f, 0.5f },
        { { .punch = 1.0f }, 1.0f, 2.5f },         { { .punch = -1.0f }, 1.0f, 0.2f }
    };

    // On a constant sample of 1 the first frame is the gain itself. A level of -48 dB has to be
    // silent, although the plain conversion would give 0.004.
    for (const auto& [settings, velocity, first] : cases)
        EXPECT_NEAR (play (ramp (1.0f, 0.0f), settings, velocity).getSample (0, 0), first, 1.0e-5f);

    const auto punched = play (ramp (1.0f, 0.0f), { .envelope = gate, .punch = 1.0f });
    // The extra 1.5 of full punch decays with a time constant of 12 ms. The gate's full sustain
    // keeps the envelope from hiding this.
    EXPECT_NEAR (punched.getSample (0, framesIn (0.012)), 1.0 + 1.5 / std::exp (1.0), 1.0e-3);
}

TEST (SampleVoice, StartsAtTheOffsetInEitherDirectionAndFadesBeforeTheEnd)
{
    const auto sample = ramp (0.0f, 1.0f);
    const auto forward = play (sample, { .startMs = 100.0f, .envelope = gate });
    const auto reversed = play (sample, { .startMs = 100.0f, .envelope = gate, .reverse = true });

    EXPECT_FLOAT_EQ (forward.getSample (0, 10), 4810.0f);
    // Backwards, the offset counts from the end: 23999 - 4800 - 10 = 19189.
    EXPECT_FLOAT_EQ (reversed.getSample (0, 10), 19189.0f);
    EXPECT_EQ (lastAbove (channel (forward)), 19198);
    // Without the fade this frame would hold 23998, almost full scale for this ramp.
    EXPECT_LT (forward.getSample (0, 19198), 0.05f * 24000.0f);
    EXPECT_EQ (lastAbove (channel (play (sample, { .startMs = 1000.0f }))), 0);
    EXPECT_EQ (peak (channel (play (nullptr, {}))), 0.0);
}

TEST (SampleVoice, FiltersAreButterworthAndOffAtTheirEnds)
{
    const auto gainDb = [] (double hz, float highPassHz, float lowPassHz)
    {
        const auto audio = play (makeSample (sine (hz, 1.0f, framesIn (2.0))),
                                 { .envelope = gate, .highPassHz = highPassHz, .lowPassHz = lowPassHz });
        return toDb (amplitudeAt (channel (audio), hz));
    };

    // A second-order slope gives -3.01 dB at the cutoff and 10 * log10 (1 + 4^4) = 24.1 dB of loss
    // two octaves below. At 20 Hz and 20000 Hz the filters must be bypassed, or the last two
    // readings would show -3 dB as well.
    EXPECT_NEAR (gainDb (500.0, 500.0f, 20000.0f), -3.01, 0.05);
    EXPECT_NEAR (gainDb (125.0, 500.0f, 20000.0f), -24.1, 0.1);
    EXPECT_NEAR (gainDb (4000.0, 20.0f, 4000.0f), -3.01, 0.05);
    EXPECT_NEAR (gainDb (20.0, 20.0f, 20000.0f), 0.0, 0.01);
    EXPECT_NEAR (gainDb (20000.0, 20.0f, 20000.0f), 0.0, 0.01);
}
} // namespace quenza::test
