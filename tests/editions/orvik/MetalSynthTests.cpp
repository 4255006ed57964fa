/*
 * Renders hits of a synth that mixes a bank of metal oscillators with noise, and measures their
 * pitch, level, length, spectrum and width. Tests start from patches that isolate the metal or the
 * noise, without drive, and change a few controls at a time. Some ask for identical output, to
 * show that earlier settings leave no trace in a hit; the others work with tolerances or compare
 * one hit with another.
 */
#include "editions/VoiceHits.h"

#include <gtest/gtest.h>

namespace quenza::test
{
namespace
{
using S = SynthSettings;

// A tone of 0 is the metal alone and 1 the noise alone. At 60 dB in 800 ms, the default hit of
// 0.25 s loses only about 19 dB, which leaves enough to measure.
const Patch cleanMetal { { &S::tone, 0 }, { &S::drive, 0 }, { &S::decay, 800 } };
const Patch cleanNoise = cleanMetal.with ({ { &S::tone, 1 } });
const Patch everything { { &S::holdLevel, 0.5f },  { &S::lowBand, 0.4f },  { &S::stereoWidth, 0.8f },
                         { &S::xmod, 0.5f },       { &S::toneReso, 0.7f }, { &S::noiseRing, 0.6f },
                         { &S::filterTrack, 0.5f } };

double levelDb (const Audio& audio, int side = 0)
{
    return toDb (rms (channel (audio, side)));
}

double toneDb (const Audio& audio, double frequencyHz, int side = 0)
{
    return toDb (amplitudeAt (channel (audio, side), frequencyHz));
}

/** The mean power of a noise within 50 Hz of a frequency. */
double bandDb (const Audio& audio, double centreHz)
{
    // Eleven powers, 10 Hz apart, are added up, since a single reading of a noise is erratic. The
    // root then turns the power back into the amplitude that toDb takes.
    auto power = 0.0;

    for (auto offsetHz = -50.0; offsetHz <= 50.0; offsetHz += 10.0)
        power += juce::square (amplitudeAt (channel (audio), centreHz + offsetHz));

    return toDb (std::sqrt (power));
}

double lengthSeconds (const Audio& audio)
{
    return lastAbove (channel (audio)) / testRate;
}

TEST (MetalSynth, KeepsItsSound)
{
    EXPECT_NEAR (peak (channel (playHit ({}))), 0.3175, 0.00005);

    const struct
    {
        const char* name;
        Patch patch;
        std::array<float, 3> samples;
    } cases[] {
        { "default", {}, { -0.081498f, 0.007861f, 0.000913f } },
        { "driven pink",
          Patch { { &S::drive, 1 }, { &S::noiseColor, 0.1f } }.with (NoiseColour::pink),
          { 0.035728f, -0.042858f, -0.000002f } },
        { "wide pair",
          Patch { { &S::stereoWidth, 0.6f }, { &S::xmod, 0.4f } }.with (&SynthSettings::metalBank, MetalBank::pair),
          { -0.008431f, -0.107236f, -0.011524f } },
        { "high and tight",
          { { &S::pitch, 48 }, { &S::tune, 12 }, { &S::metallicSpread, 0.1f } },
          { 0.022886f, -0.107249f, 0.005332f } },
        { "odd ring", { { &S::noiseRing, -0.8f }, { &S::noiseRingHz, 3100 } }, { -0.098357f, -0.008782f, 0.001493f } },
        { "everything", everything, { -0.018740f, -0.023579f, -0.005685f } },
        { "everything, low", everything.with ({ { &S::pitch, -40 } }), { 0.083174f, 0.056966f, 0.020795f } },
    };

    for (const auto& [name, patch, samples] : cases)
    {
        const auto audio = playHit (patch, 0.05, 0.8f);
        EXPECT_NEAR (audio.getSample (0, 20), samples[0], 5.0e-6) << name;
        EXPECT_NEAR (audio.getSample (1, 300), samples[1], 5.0e-6) << name;
        EXPECT_NEAR (audio.getSample (0, 1000), samples[2], 5.0e-6) << name;
    }
}

TEST (MetalSynth, OscillatorsFollowTunePitchAndSpread)
{
    // The top oscillator lies at 800 Hz, and the geometric mean of all six at 416.4 Hz.
    const std::pair<Patch, double> cases[] {
        { cleanMetal, 800.0 },
        { cleanMetal.with ({ { &S::tune, 12 } }), 1600.0 },
        { cleanMetal.with ({ { &S::tune, -5 }, { &S::pitch, 29 } }), 3200.0 },
        { cleanMetal.with ({ { &S::pitch, 90 } }), 12800.0 },
        { cleanMetal.with ({ { &S::metallicSpread, 0 } }), 523.4 },
        { cleanMetal.with ({ { &S::metallicSpread, 1 } }), 1061.6 },
    };

    // Tune and pitch add up: -5 + 29 = 24 semitones takes 800 Hz to 3200. A pitch of 90 counts as
    // 48, giving 800 * 16 = 12800. Spread moves the oscillators about their mean, so the top one
    // goes from 523.4 Hz at 0 to 1061.6 at 1.
    for (const auto& [patch, hz] : cases)
        EXPECT_NEAR (strongestFrequency (channel (playHit (patch)), 0.9 * hz, 1.1 * hz), hz, 0.002 * hz);
}

TEST (MetalSynth, PairKeepsTheTopTwoOscillatorsAndCrossModAddsTheirSum)
{
    const auto pairPatch = cleanMetal.with (&SynthSettings::metalBank, MetalBank::pair);
    const auto six = playHit (cleanMetal);
    const auto pair = playHit (pairPatch);
    const auto modulated = playHit (pairPatch.with ({ { &S::xmod, 1 } }));

    // The oscillators at 540 and 800 Hz stay and the one at 369.6 Hz goes, which shows at its
    // fifth harmonic. Cross-modulation brings up the sum, 1340 Hz, and takes from the fifth
    // harmonic of 540.
    EXPECT_LT (toneDb (pair, 5 * 369.6), toneDb (six, 5 * 369.6) - 30.0);
    EXPECT_GT (toneDb (pair, 5 * 540.0), toneDb (six, 5 * 540.0));
    EXPECT_GT (toneDb (modulated, 540.0 + 800.0), toneDb (pair, 540.0 + 800.0) + 30.0);
    EXPECT_LT (toneDb (modulated, 5 * 540.0), toneDb (pair, 5 * 540.0) - 20.0);
}

TEST (MetalSynth, FallsBy60DbOverTheDecayTimeAndEndsAt80Db)
{
    // Decay is held between 15 ms and 0.8 s, so 1 and 5000 ms come out as those. The hit ends at
    // -80 dB: 80 ms per 60 dB makes 106.7 ms, plus half a millisecond.
    for (const auto& [decayMs, seconds] : { std::pair { 1.0f, 0.015 }, { 80.0f, 0.08 }, { 5000.0f, 0.8 } })
    {
        const auto audio = playHit (cleanNoise.with ({ { &S::decay, decayMs } }), 1.2);
        EXPECT_NEAR (decaySeconds (channel (audio)), seconds, 0.08 * seconds);
        EXPECT_NEAR (lengthSeconds (audio), 0.0005 + seconds * 80.0 / 60.0, 0.0002);
    }
}

TEST (MetalSynth, HoldAddsASlowTailWhichTheSynthEnvelopeCuts)
{
    auto patch = cleanNoise.with ({ { &S::decay, 15 }, { &S::holdLevel, 0.5f }, { &S::holdTime, 600 } });
    const auto held = playHit (patch, 1.0);
    // After 50 ms the fast part, at 60 dB per 15 ms, is 200 dB down, and only the hold is left.
    EXPECT_NEAR (decaySeconds (channel (held, 0, framesIn (0.05))), 0.6, 0.03);
    // A hold of 0.5 starts at 0.5 cubed = 0.125, or -18 dB, so 62 dB remain to the end at -80: 0.6
    // * 62 / 60 = 0.62 s.
    EXPECT_NEAR (lengthSeconds (held), 0.6 * (80.0 + toDb (0.125)) / 60.0, 0.002);

    patch.envelope.lengthMs = 100.0f;
    patch.envelope.releaseMs = 20.0f;
    EXPECT_NEAR (lengthSeconds (playHit (patch)), 0.12, 0.0001);
}

TEST (MetalSynth, SoftestHitIs24DbDownAnOctaveDarkerAndCleaner)
{
    const Patch sensitive { { &S::velocitySens, 1 }, { &S::drive, 0.75f }, { &S::toneFilter, 8000 } };
    const auto byHand = sensitive.with ({ { &S::output, -24 }, { &S::drive, 0.5f }, { &S::toneFilter, 4000 } });
    // Velocity 0 at full sensitivity must match a full hit whose settings are lowered by hand: 24
    // dB less output, drive 0.5 for 0.75, and the filter at half its frequency.
    EXPECT_LT (differenceDb (playHit (sensitive, 0.1, 0.0f), playHit (byHand, 0.1)), -100.0);

    const auto deaf = sensitive.with ({ { &S::velocitySens, 0 } });
    EXPECT_EQ (playHit (deaf, 0.1, 0.0f), playHit (sensitive, 0.1));
}

TEST (MetalSynth, WidthOpensTheImageAtASteadyLevel)
{
    for (const auto& patch : { cleanMetal, cleanNoise, cleanMetal.with (&SynthSettings::metalBank, MetalBank::pair) })
    {
        const auto mono = playHit (patch);
        EXPECT_TRUE (std::ranges::equal (channel (mono, 0), channel (mono, 1)));

        auto narrower = 1.0;

        for (const auto width : { 0.3f, 0.6f, 1.0f })
        {
            const auto wide = playHit (patch.with ({ { &S::stereoWidth, width } }));
            const auto likeness = correlation (channel (wide, 0), channel (wide, 1));
            // std::exchange hands over the likeness at the previous width and stores this one, so
            // each step must lower it by more than 0.05. The first is compared with 1, the value
            // for mono.
            EXPECT_LT (likeness, std::exchange (narrower, likeness) - 0.05);
            EXPECT_NEAR (0.5 * (levelDb (wide, 0) + levelDb (wide, 1)), levelDb (mono), 2.5);
        }
    }

    const auto wide = playHit (cleanMetal.with ({ { &S::stereoWidth, 1 } }));
    EXPECT_GT (toneDb (wide, 5 * 540.0, 0), toneDb (wide, 5 * 540.0, 1) + 20.0);
    EXPECT_GT (toneDb (wide, 5 * 800.0, 1), toneDb (wide, 5 * 800.0, 0) + 20.0);
}

TEST (MetalSynth, RingFavoursAllHarmonicsOrTheOddOnes)
{
    const auto patch = cleanNoise.with ({ { &S::noiseRingHz, 4000 } });
    const auto plain = playHit (patch);
    const auto all = playHit (patch.with ({ { &S::noiseRing, 0.9f } }));
    const auto odd = playHit (patch.with ({ { &S::noiseRing, -0.9f } }));

    EXPECT_GT (bandDb (all, 4000.0), bandDb (plain, 4000.0) + 6.0);
    EXPECT_GT (bandDb (odd, 4000.0), bandDb (plain, 4000.0) + 6.0);
    // 8000 Hz is the second harmonic of a ring at 4000, present with all harmonics and missing
    // with the odd ones.
    EXPECT_GT (bandDb (all, 8000.0), bandDb (odd, 8000.0) + 10.0);
}

TEST (MetalSynth, FiltersMoveWithTheirControls)
{
    const auto centroid = [] (const Patch& patch) { return spectralCentroid (channel (playHit (patch))); };
    const auto plain = centroid (cleanNoise);

    EXPECT_GT (centroid (cleanNoise.with ({ { &S::toneFilter, 12000 } })), 1.15 * plain);
    EXPECT_GT (centroid (cleanNoise.with ({ { &S::noiseColor, 1 } })), 1.1 * plain);
    EXPECT_GT (centroid (cleanNoise.with (NoiseColour::violet)), 1.05 * plain);
    EXPECT_LT (centroid (cleanNoise.with ({ { &S::lowBand, 1 } })), 0.5 * plain);
    // Two octaves down in pitch darken the noise only when filterTrack ties the filters to it; the
    // next check shows the noise unmoved without it.
    EXPECT_LT (centroid (cleanNoise.with ({ { &S::pitch, -24 }, { &S::filterTrack, 1 } })), 0.6 * plain);
    EXPECT_NEAR (centroid (cleanNoise.with ({ { &S::pitch, -24 } })), plain,
                 1.0e-6 * plain); // the metal is 147 dB down

    const auto resonant = playHit (cleanNoise.with ({ { &S::toneReso, 1 }, { &S::toneFilter, 5000 } }));
    EXPECT_NEAR (strongestFrequency (channel (resonant), 1000.0, 20000.0), 5000.0, 400.0);
}

TEST (MetalSynth, LevelHoldsAcrossTheTimbreControls)
{
    const struct
    {
        const char* name;
        float S::*field;
        float low, high;
    } controls[] {
        { "tone", &S::tone, 0, 1 },
        { "spread", &S::metallicSpread, 0, 1 },
        { "pitch", &S::pitch, -12, 24 },
        { "colour", &S::noiseColor, 0, 1 },
        { "xmod", &S::xmod, 0.5f, 1 },
        { "reso", &S::toneReso, 0.5f, 1 },
        { "ring", &S::noiseRing, -0.6f, 0.6f },
        { "low band", &S::lowBand, 0.5f, 1 },
    };

    // One noise hit is the reference for the metal patches too, so the sources must match each
    // other in level as well as hold steady under each control.
    const auto reference = levelDb (playHit (cleanNoise));

    for (const auto& patch : { cleanMetal, cleanNoise, cleanMetal.with (&SynthSettings::metalBank, MetalBank::pair),
                               cleanNoise.with ({ { &S::filterTrack, 1 }, { &S::tune, -12 } }) })
        for (const auto& [name, field, low, high] : controls)
            for (const auto value : { low, high })
                EXPECT_NEAR (levelDb (playHit (patch.with ({ { field, value } }))), reference, 3.0)
                    << name << " at " << value;
}

TEST (MetalSynth, AHitDoesNotDependOnEarlierSettings)
{
    const auto start = everything.with ({ { &S::filterTrack, 0 } });

    const Patch changes[] {
        start.with ({ { &S::pitch, 7 } }),
        start.with ({ { &S::metallicSpread, 0.2f } }),
        start.with (&SynthSettings::metalBank, MetalBank::pair),
        start.with ({ { &S::xmod, 0 } }),
        start.with ({ { &S::xmod, 1 } }),
        start.with ({ { &S::tone, 0.9f } }),
        start.with ({ { &S::noiseColor, 0.1f } }),
        start.with ({ { &S::toneFilter, 4000 } }),
        start.with ({ { &S::toneReso, 0.2f } }),
        start.with ({ { &S::lowBandHz, 500 } }),
        start.with ({ { &S::noiseRing, -0.6f } }),
        start.with ({ { &S::noiseRingHz, 2500 } }),
        start.with ({ { &S::stereoWidth, 0 } }),
        start.with ({ { &S::filterTrack, 1 }, { &S::tune, -9 } }),
    };

    MetalSynth synth;
    synth.prepare (96000.0);
    // Leaves the voice with state from another rate, none of which may survive the second prepare.
    playHit (synth, start, 0.01);
    synth.prepare (testRate);

    // Alternating start and changed crosses each change in both directions, and each hit must
    // equal the first hit of a new voice exactly.
    for (const auto& changed : changes)
        for (const auto& patch : { start, changed })
            EXPECT_EQ (playHit (synth, patch, 0.02), playHit (patch, 0.02)) << "change " << &changed - changes;
}

TEST (MetalSynth, ChangesGlideWhileOptionsWaitForTheNextHit)
{
    const auto after = [] (const Patch& changed)
    {
        MetalSynth synth;
        synth.prepare (testRate);
        playHit (synth, cleanNoise, 0.01);
        return carryOn (synth, changed, 0.03);
    };

    const auto unchanged = after (cleanNoise);
    const auto louder = after (cleanNoise.with ({ { &S::output, 6.0206f } }));

    // 6.0206 dB is a factor of 2. The gain glides in a straight line over 960 frames, or 20 ms:
    // frame 479 is 480 steps in, at 1 + 480 / 960 = 1.5.
    for (const auto& [frame, gain] : { std::pair { 0, 1.0 }, { 479, 1.5 }, { 959, 2.0 }, { 1400, 2.0 } })
        EXPECT_NEAR (louder.getSample (0, frame) / unchanged.getSample (0, frame), gain, 0.002);

    // These settings are taken up at a trigger, so the hit that is sounding must not change by a
    // single bit.
    for (const auto option : { &S::holdLevel, &S::stereoWidth, &S::xmod, &S::noiseRing })
        EXPECT_EQ (after (cleanNoise.with ({ { option, 1 } })), unchanged);
}
} // namespace
} // namespace quenza::test
