/*
 * Tests the small signal blocks by themselves against exact maths, expected tables or measured
 * spectra. The fast conversions are swept over a grid and compared with the standard functions.
 * The noise generator is only asked for its calibration gains, whereas the halfband filter and the
 * resonator process audio frame by frame and are measured after their start has passed.
 */
#include "engine/FastMath.h"
#include "engine/HalfbandFilter.h"
#include "engine/NoiseColourGenerator.h"
#include "engine/RingResonator.h"
#include "support/Signals.h"

#include <gmock/gmock.h>

namespace quenza::test
{
TEST (FastTanh, StaysWithinAMillionthOfTanh)
{
    for (int i = -20000; i <= 20000; ++i)
    {
        const auto x = static_cast<float> (i) * 0.001f;
        ASSERT_NEAR (fastTanh (x), std::tanh (x), 1.0e-6) << x;
    }
}

TEST (FastDecibels, MatchTheExactConversions)
{
    for (int i = -18000; i <= 18000; ++i)
    {
        const auto decibels = static_cast<float> (i) * 0.01f;
        const auto gain = fastDecibelsToGain (decibels);
        const auto exact = 20.0 * std::log10 (static_cast<double> (gain));
        ASSERT_NEAR (exact, decibels, 2.0e-5);
        // Compared with the exact level of the gain that came out, not with the input, so the
        // error of the first conversion does not count against the second.
        ASSERT_NEAR (fastGainToDecibels (gain), exact, 2.0e-5);
    }
}

TEST (NoiseColourGenerator, CalibratesEveryColourToWhiteAtEachRate)
{
    // One generator serves all the rates, so `prepare` has to replace whatever an earlier rate
    // left behind.
    NoiseColourGenerator generator;

    const auto gainsAt = [&] (double sampleRate, double centreHz)
    {
        generator.prepare (sampleRate, centreHz, 1.0);
        std::vector<float> gains;

        for (int colour = 0; colour < 5; ++colour)
        {
            generator.setColour (static_cast<NoiseColour> (colour));
            gains.push_back (generator.getGain());
        }

        return gains;
    };

    EXPECT_THAT (gainsAt (48000.0, 9000.0),
                 testing::Pointwise (testing::FloatNear (0.01f), { 1.0f, 0.59f, 0.92f, 0.56f, 0.82f }));
    EXPECT_NE (gainsAt (96000.0, 9000.0), gainsAt (48000.0, 9000.0));
    // A rate of zero falls back to 44100 Hz.
    EXPECT_EQ (gainsAt (0.0, 9000.0), gainsAt (44100.0, 9000.0));
    // At a rate of 20000 Hz both centres come down to the same limit, so their gains match
    // exactly.
    EXPECT_EQ (gainsAt (20000.0, 9000.0), gainsAt (20000.0, 8000.0));
}

TEST (HalfbandFilter, PassesTheAudioBandAndRejectsWhatWouldAlias)
{
    EXPECT_THAT (HalfbandFilter::design (0.05),
                 testing::Pointwise (testing::FloatNear (1.0e-5f), { 0.03583f, 0.13409f, 0.27204f, 0.42433f, 0.57206f,
                                                                     0.70629f, 0.82713f, 0.94150f }));

    HalfbandFilter roundTrip, decimator;
    auto audio = sine (15000.0, 1.0f, 8000);
    // At 96000 Hz this tone is legal, but halving the rate would fold it to 48000 - 33000 = 15000
    // Hz. That is why the leak is measured at 15000 Hz below.
    const auto ultrasound = sine (33000.0, 1.0f, 16000, 2.0 * testRate);

    for (int i = 0; i < audio.getNumSamples(); ++i)
    {
        const auto [first, second] = roundTrip.interpolate (audio.getSample (0, i));
        // Going up and straight down again must give back the tone at its level. The filter keeps
        // state, so the second decimator has to be a separate object.
        audio.setSample (0, i, roundTrip.decimate (first, second));
        audio.setSample (1, i,
                         decimator.decimate (ultrasound.getSample (0, 2 * i), ultrasound.getSample (0, 2 * i + 1)));
    }

    EXPECT_NEAR (amplitudeAt (channel (audio, 0, 1000), 15000.0), 1.0, 0.001);
    EXPECT_LT (toDb (amplitudeAt (channel (audio, 1, 1000), 15000.0)), -90.0);
}

TEST (RingResonator, RingsInTuneOnAllOrOnlyTheOddHarmonics)
{
    for (const auto oddOnly : { false, true })
    {
        RingResonator ring;
        ring.prepare (testRate);
        ring.setTuning (2345.0, 0.99f, oddOnly, 21600.0);

        auto audio = impulse (16000, 0.1f);
        auto* samples = audio.getWritePointer (0);
        std::transform (samples, samples + audio.getNumSamples(), samples, [&] (float x) { return ring.process (x); });

        const auto tail = channel (audio, 0, 100, 400);
        // The search range holds the fundamental but not the second harmonic at 4690 Hz, which may
        // be strong too.
        EXPECT_NEAR (strongestFrequency (channel (audio), 1500.0, 3500.0), 2345.0, 2.0);
        // One comparison covers both cases: the second harmonic must be under 5 % of the
        // fundamental with odd harmonics only, and must not be without.
        EXPECT_EQ (amplitudeAt (tail, 4690.0) < 0.05 * amplitudeAt (tail, 2345.0), oddOnly);
    }
}
} // namespace quenza::test
