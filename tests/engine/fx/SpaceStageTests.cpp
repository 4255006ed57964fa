/*
 * Checks the reverb stage through its impulse responses and its answers to noise and steady tones.
 * Most tests run a new stage for each measurement, with responseTo giving the tail that decay,
 * brightness, width and pre-delay are read from. The test of a size change keeps one stage
 * instead, because it needs a tail that is already sounding when the setting moves.
 */
#include "engine/fx/SpaceStage.h"
#include "support/Stages.h"

#include <gmock/gmock.h>

namespace quenza::test
{
namespace
{
using Settings = SpaceStage::Settings;
using enum SpaceType;

Settings drawSettings (juce::Random& random)
{
    // Called in the braced list below, which is evaluated from left to right, so the draws come in
    // a fixed order. The sixth value is exactly 0 about half the time, so that this edge turns up
    // often.
    const auto fraction = [&] { return randomBetween (random, 0.0f, 1.0f); };

    return { static_cast<SpaceType> (random.nextInt (3)),    fraction(),         fraction(), fraction(), fraction(),
             random.nextBool() ? 0.0f : 100.0f * fraction(), 600.0f * fraction() };
}

Audio responseTo (const Settings& settings, double seconds)
{
    return throughNew<SpaceStage> (settings, impulse (framesIn (seconds)));
}
} // namespace

TEST (SpaceStage, KeepsTheSoundOfEachRoom)
{
    for (const auto& [type, earlyLeft, lateRight] : { std::tuple { plate, 0.137764f, 0.012713f },
                                                      { room, 0.127612f, 0.007230f },
                                                      { hall, 0.019379f, -0.275842f } })
    {
        // Both block sizes must give the same values, so the result cannot depend on how the audio
        // is cut up. The values are pinned, and an intended change of sound needs new ones.
        for (const auto blockSize : { 7, 256 })
        {
            const Settings settings { type, 0.3f, 0.6f, 1.0f, 0.4f, 10.0f };
            const auto audio = throughNew<SpaceStage> (settings, noiseHits (24000), testRate, blockSize);
            EXPECT_NEAR (audio.getSample (0, 9000), earlyLeft, 1.0e-5);
            EXPECT_NEAR (audio.getSample (1, 23000), lateRight, 1.0e-5);
        }
    }
}

TEST (SpaceStage, LowNotesDecayInTheSetTime)
{
    for (const auto& [type, decay, seconds] :
         { std::tuple { plate, 0.0f, 0.7 }, { room, 1.0f, 1.5 }, { hall, 0.2f, 1.9 } })
    {
        auto audio = responseTo ({ .type = type, .decay = decay, .mix = 1.0f }, seconds);
        // Keeps the part below 600 Hz, as the set time is meant for low notes and a faster decay
        // of the highs would shorten the measured time.
        juce::IIRFilter lowPass;
        lowPass.setCoefficients (juce::IIRCoefficients::makeLowPass (testRate, 600.0));
        lowPass.processSamples (audio.getWritePointer (0), audio.getNumSamples());
        EXPECT_NEAR (decaySeconds (channel (audio)), seconds, 0.1 * seconds);
    }
}

TEST (SpaceStage, DampingDarkensAWideTail)
{
    const auto bright = responseTo ({ .mix = 1.0f, .damp = 0.0f }, 0.5);
    const auto dark = responseTo ({ .mix = 1.0f, .damp = 1.0f }, 0.5);
    EXPECT_LT (spectralCentroid (channel (dark)), 0.7 * spectralCentroid (channel (bright)));
    // Sides that resembled each other would correlate close to 1, while a wide tail stays near 0.
    EXPECT_LT (std::abs (correlation (channel (bright, 0), channel (bright, 1))), 0.2);
}

TEST (SpaceStage, PreDelayFollowsTheTempoUpToOneSecond)
{
    const auto onset = [] (int division, double tempo)
    {
        const FxSettings fx { .spaceType = hall, .spaceMix = 1.0f, .spacePreDelay = division, .tempo = tempo };
        return firstAbove (channel (responseTo (SpaceStage::settingsFrom (fx), 1.1)));
    };

    // The hall has a delay of its own before its first sound, so it is subtracted. At 120 BPM,
    // division 7 is a quarter of a beat: 125 ms or 6000 frames.
    const auto undelayed = onset (0, 120.0);
    EXPECT_GT (undelayed, framesIn (0.014));
    EXPECT_EQ (onset (7, 120.0) - undelayed, 6000);
    EXPECT_EQ (onset (2, 120.0) - undelayed, 1000);
    // A tempo of 0 counts as 20 BPM here: a quarter of a 3 s beat is 750 ms, or 36000 frames.
    EXPECT_EQ (onset (7, 0.0) - undelayed, 36000);
    // The longest delay is held to one second.
    EXPECT_EQ (onset (9, 20.0) - undelayed, 48000);
}

TEST (SpaceStage, LowCutThinsOnlyTheReverb)
{
    const auto hum = sine (100.0, 0.5f, 12000);
    const auto play = [&] (float mix, float lowCutHz)
    { return throughNew<SpaceStage> (Settings { .mix = mix, .lowCutHz = lowCutHz }, hum); };

    EXPECT_NEAR (toDb (rms (channel (play (1.0f, 300.0f))) / rms (channel (play (1.0f, 0.0f)))), -20.0, 2.0);
    // A low cut above 500 Hz is held there, so both settings sound the same.
    EXPECT_TRUE (play (1.0f, 600.0f) == play (1.0f, 500.0f));
    EXPECT_TRUE (play (0.0f, 300.0f) == hum);
}

TEST (SpaceStage, ASizeChangeGlidesWithoutAClick)
{
    const auto stage = std::make_unique<SpaceStage>();
    stage->prepare (testRate, stageBlockSize);
    Settings settings { .type = hall, .size = 0.5f, .decay = 1.0f, .mix = 1.0f };
    stage->restart (settings);

    auto note = sine (200.0, 0.5f, 24000);
    // Fades the note in and out over 0.1 s each, so that it adds no click of its own, and clears
    // the rest.
    note.applyGainRamp (0, 4800, 0.0f, 1.0f);
    note.applyGainRamp (4800, 4800, 1.0f, 0.0f);
    note.clear (9600, 14400);
    through (*stage, settings, note);

    settings.size = 0.7f;
    const auto tail = through (*stage, settings, silence (12000));
    const auto samples = channel (tail);
    auto steepest = 0.0f;

    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = std::max (steepest, std::abs (samples[i] - samples[i - 1]));

    // A pure 200 Hz tone moves by at most 2 pi * 200 / 48000, or 0.026 of its peak, from one
    // sample to the next. The limit is about twice that, so a jump in the delay lines would exceed
    // it.
    EXPECT_LT (steepest, 0.05 * peak (samples));
}

TEST (SpaceStage, StaysBoundedUnderChangingSettings)
{
    // The drawn size and type can jump while a long tail is still sounding.
    EXPECT_LT (worstPeakUnderChangingSettings<SpaceStage> (drawSettings), 8.0f);
}

TEST (SpaceStage, RestartForgetsThePast)
{
    EXPECT_TRUE (restartForgetsThePast<SpaceStage> (drawSettings));
}
} // namespace quenza::test
