/*
 * Renders hits through the whole processor and judges the audio by measurement: first and last
 * audible frame, peak, level, strongest frequency, or the difference in dB between two renders.
 * Most checks go through Instrument, whose play calls follow on from each other, so hits, echoes
 * and the random sequence carry over from one to the next. Passing an empty note list renders
 * without a new note, which leaves pad hits, held notes or ringing sound as the only sources.
 */
#include "support/AudioFiles.h"
#include "support/FixedTempo.h"
#include "support/Instrument.h"

#include <gtest/gtest.h>

namespace quenza::test
{
namespace
{
// As an amplitude ratio this is 1e-10, far finer than the 24-bit precision of a float sample, so a
// pass means practically the same samples.
constexpr auto identicalDb = -200.0;

/** Layer B alone, playing a quiet steady tone, whose pitch and level are easy to measure. */
struct TonePlayer : Instrument
{
    // The caller's settings are applied after the fixed ones and so override them, as the
    // crossfader test does with layerMix.
    explicit TonePlayer (const std::vector<Setting>& settings = {})
        : Instrument ({ { "layerMix", 100 }, { "smpSustain", 100 }, { "drive", 0 } })
    {
        set (settings);
        // Four seconds outlast the fastest playback used here: at 16 times the speed the tone
        // still lasts 0.25 s, more than the 0.2 s rendered.
        processor.samples.applyLoadedSample (makeSample (sine (1000.0, 0.02f, framesIn (4.0))));
    }
};
} // namespace

TEST (Processor, TheDefaultHitHasItsKnownPeak)
{
    // Each edition has its own peak, and at() throws for a name without an entry, so a new edition
    // fails here until it gets one.
    const std::map<juce::String, double> peaks { { "Orvik", 0.3175 }, { "Dralo", 0.5078 }, { "Kelup", 0.3584 } };
    EXPECT_NEAR (peak (channel (Instrument().play (0.5))), peaks.at (edition::constants.productName), 1.0e-4);
}

TEST (Processor, AHitStartsOnTheFrameOfItsNote)
{
    const auto onset = firstAbove (channel (Instrument().play (0.05)));
    EXPECT_EQ (onset, 0);

    // 255 and 256 lie on either side of a multiple of 256, and 777 is 9 frames past another (768).
    for (const auto frame : { 1, 255, 256, 777 })
        EXPECT_EQ (firstAbove (channel (Instrument().play (0.05, { { frame } }))), frame + onset);
}

TEST (Processor, TheBlockSizeDoesNotChangeTheSound)
{
    // Prepares for one size, then changes only the stored block size without preparing again, so {
    // 64, 5000 } plays blocks far longer than announced.
    const auto render = [] (int preparedSize, int playedSize)
    {
        Instrument instrument ({ { "vary", 60 }, { "keyTrack", 1 }, { "smpLowPass", 4000 } }, testRate, preparedSize);
        instrument.processor.setRateAndBufferSizeDetails (testRate, playedSize);
        instrument.processor.samples.applyLoadedSample (makeSample (noise (0.3f, 9000)));
        // The notes fall at uneven places in the blocks: frame 2500 is frame 196 of a 256-frame
        // block but frame 21 of a 37-frame one.
        return instrument.play (0.4, { { 3, 60, 127 }, { 2500, 67, 80 }, { 9001, 50, 30 } });
    };

    for (const auto& [prepared, played] : { std::pair (1, 1), { 37, 37 }, { 4096, 4096 }, { 64, 5000 } })
        EXPECT_LT (differenceDb (render (prepared, played), render (256, 256)), -120.0) << prepared;
}

TEST (Processor, OnlyNoteOnsPlayAndStrayPositionsAreHeldToTheBlock)
{
    Instrument instrument;
    // Starting from loud noise makes the silent results prove that processBlock overwrites what
    // the buffer held.
    auto block = noise (1.0f, 256);

    const auto process = [&] (const juce::MidiMessage& message, int position)
    {
        juce::MidiBuffer midi;
        midi.addEvent (message, position);
        instrument.prepare (testRate, 256);
        instrument.processor.processBlock (block, midi);
        return firstAbove (channel (block));
    };

    using Message = juce::MidiMessage;

    // A note-on with velocity 0 counts as a note-off in MIDI, so it must not play either.
    for (const auto& message : { Message::noteOff (1, 60), Message (0x90, 60, 0), Message::controllerEvent (1, 7, 99),
                                 Message::pitchWheel (1, 9000) })
        EXPECT_EQ (process (message, 10), -1);

    // Positions outside the 256 frames move to the nearest end: -5 to 0 and 9999 to 255. The 255
    // also shows that preparing again cut off the hit before it, while the count of 2 shows that
    // it keeps the hit count.
    EXPECT_EQ (process (Message::noteOn (16, 1, 1.0f), -5), 0);
    EXPECT_EQ (process (Message::noteOn (1, 60, 1.0f), 9999), 255);
    EXPECT_EQ (instrument.processor.getHitCount(), 2);
}

TEST (Processor, IsSilentBeforeItIsPreparedAndKeepsAPadHitOverAnEmptyBlock)
{
    QuenzaAudioProcessor processor;
    juce::MidiBuffer midi;
    auto block = noise (1.0f, 256);
    Audio empty (2, 0);

    // This one request has to outlast the unprepared block, prepareToPlay and the empty block
    // before it sounds.
    processor.requestPadHit (Layer::both);
    processor.processBlock (block, midi);
    EXPECT_EQ (peak (channel (block)), 0.0);

    processor.prepareToPlay (testRate, 256);
    processor.processBlock (empty, midi);
    processor.processBlock (block, midi);
    EXPECT_GT (peak (channel (block)), 0.0);
}

TEST (Processor, NoteOnsInABlockOfNoFramesPlayAtTheStartOfTheNext)
{
    // Key tracking and variation make each hit differ by its note and its place in the sequence,
    // so a lost or swapped note would change the sound.
    const std::vector<Setting> settings { { "keyTrack", 1 }, { "vary", 50 } };
    const std::vector<Note> notes { { 0, 50, 90 }, { 0, 72, 100 } };

    Instrument held (settings);
    juce::MidiBuffer midi;
    Audio empty (2, 0);

    for (const auto& note : notes)
        midi.addEvent (juce::MidiMessage::noteOn (1, note.number, static_cast<juce::uint8> (note.velocity)), 0);

    held.processor.processBlock (empty, midi);
    // A held note counts as a hit only once it plays.
    EXPECT_EQ (held.processor.getHitCount(), 0);

    auto audio = silence (framesIn (0.3));
    held.play (audio, {});
    EXPECT_EQ (held.processor.getHitCount(), 2);
    EXPECT_LT (differenceDb (audio, Instrument (settings).play (0.3, notes)), -200.0);
}

TEST (Processor, PianoKeysFollowTheNoteForFourOctavesEitherWay)
{
    // With tracking on, note 72 is 12 semitones above 60 and doubles 1000 Hz. Notes 0 and 120 are
    // five octaves away, but the shift stops at four: 1000 / 16 = 62.5 and 1000 * 16 = 16000.
    const std::tuple<float, int, double> cases[] {
        { 0, 72, 1000.0 }, { 1, 72, 2000.0 }, { 1, 0, 62.5 }, { 1, 120, 16000.0 }
    };

    for (const auto& [keyTrack, note, hz] : cases)
    {
        const auto audio = TonePlayer ({ { "keyTrack", keyTrack } }).play (0.2, { { 0, note } });
        EXPECT_NEAR (strongestFrequency (channel (audio), 20.0, 20000.0), hz, 1.0) << note;
    }

    // Note 53 is 7 semitones below 60, so tracking must match a bend of -7.
    EXPECT_LT (differenceDb (Instrument ({ { "keyTrack", 1 } }).play (0.2, { { 0, 53 } }),
                             Instrument ({ { "pitchBend", -7 } }).play (0.2)),
               -60.0)
        << "layer A follows too";
}

TEST (Processor, VaryDrawsPitchLevelAndStartFromItsOwnSequence)
{
    TonePlayer player;
    const auto plainLevel = rms (channel (player.play (0.5), 0, 4800)); // must draw nothing
    // The seed and the order of draws must match the processor's: pitch, level, start, three for
    // each hit. One draw more or less would shift all that follow.
    juce::Random expected (0x5eedc0de);
    player.set ("vary", 100);

    for (int hit = 0; hit < 4; ++hit)
    {
        // nextFloat gives 0 up to but not including 1, so a draw of 0.75 means +0.175 semitones,
        // +0.75 dB or a start 4.5 ms into the sample.
        const auto pitchSt = (2.0 * expected.nextFloat() - 1.0) * 0.35;
        const auto levelDb = (2.0 * expected.nextFloat() - 1.0) * 1.5;
        const auto startFrames = expected.nextFloat() * 0.006 * testRate;

        // The fresh sample silences the previous hit, and is short enough to end within the
        // render.
        player.processor.samples.applyLoadedSample (makeSample (sine (1000.0, 0.02f, 24000)));
        const auto audio = player.play (0.6);
        EXPECT_NEAR (strongestFrequency (channel (audio), 900.0, 1100.0), 1000.0 * semitonesToRatio (pitchSt), 0.8);
        EXPECT_NEAR (toDb (rms (channel (audio, 0, 4800, 14400)) / plainLevel), levelDb, 0.02);
        // The end reveals the start: skipping 100 frames at unchanged pitch puts the last audible
        // frame near 23899.
        EXPECT_NEAR (lastAbove (channel (audio)), (23999.0 - startFrames) / semitonesToRatio (pitchSt), 2.0);
    }
}

TEST (Processor, PadsAndTheSoloPlayOneLayerWhateverTheCrossfaderSays)
{
    const auto render = [] (float mix, Layer solo, Layer pad)
    {
        TonePlayer player ({ { "layerMix", mix } });
        player.processor.auditionLayer = solo;
        player.processor.requestPadHit (pad);
        return player.play (0.1, {});
    };

    const auto synthAlone = render (0, Layer::both, Layer::both);
    const auto sampleAlone = render (100, Layer::both, Layer::both);

    // The two layers must differ clearly, or the matches below would prove nothing.
    EXPECT_GT (differenceDb (synthAlone, sampleAlone), 0.0);
    EXPECT_LT (differenceDb (render (90, Layer::synth, Layer::both), synthAlone), identicalDb);
    EXPECT_LT (differenceDb (render (10, Layer::sample, Layer::both), sampleAlone), identicalDb);
    // The pad's own layer wins over the solo.
    EXPECT_LT (differenceDb (render (50, Layer::synth, Layer::sample), sampleAlone), identicalDb);
}

TEST (Processor, ANewSampleStopsLayerB)
{
    TonePlayer player;
    EXPECT_GT (peak (channel (player.play (0.05))), 0.005);

    player.processor.samples.applyLoadedSample (makeSample (noise (0.5f, 48000)));
    // No note is played, so only the old four-second tone could still be heard.
    EXPECT_EQ (peak (channel (player.play (0.05, {}))), 0.0);
}

TEST (Processor, EchoesFollowTheHostTempoOr120)
{
    // Declared outside the loop because the processor keeps only a pointer to it, so it must
    // outlive each instrument.
    FixedTempo playHead;
    const auto tempo = [] (double bpm) { return juce::makeOptional (bpm); };

    // A tempo that is no number, or not above 0, counts as none; the export would copy it.
    for (const auto& [bpm, echoSeconds, hostTempo] :
         { std::tuple (tempo (150.0), 0.2, 150.0),
           { juce::nullopt, 0.25, 120.0 },
           { tempo (std::numeric_limits<double>::quiet_NaN()), 0.25, 120.0 },
           { tempo (0.0), 0.25, 120.0 } })
    {
        // At full mix the first sound to come out is the echo, half a beat after the hit: 60 / 150
        // / 2 = 0.2 s, or 0.25 s at 120.
        Instrument instrument ({ { "fxRelayOn", 1 }, { "fxRelaySync", 1 }, { "fxRelayMix", 100 } });
        playHead.bpm = bpm;
        instrument.processor.setPlayHead (&playHead);
        instrument.play (2.0, {}); // lets the echo time glide home

        EXPECT_NEAR (firstAbove (channel (instrument.play (0.4)), 1.0e-3f), framesIn (echoSeconds), 30);
        EXPECT_EQ (instrument.processor.getHostTempo(), hostTempo);
    }
}

TEST (Processor, TheGuardSitsBetweenTheTwoMeters)
{
    Instrument instrument ({ { "output", 12 }, { "drive", 100 } });
    instrument.processor.samples.applyLoadedSample (makeSample (noise (1.0f, 9000)));

    // The peak is exactly the guard's ceiling, while the input meter, ahead of the guard, reads
    // above it.
    EXPECT_EQ (peak (channel (instrument.play (0.02))), 1.0);
    EXPECT_GT (instrument.processor.getInputMeter().getLevels().peakL, 1.0f);
    EXPECT_NEAR (instrument.processor.getOutputMeter().getLevels().peakL, 1.0f, 0.05f);
}

TEST (Processor, OffersOnlyAStereoOutput)
{
    const QuenzaAudioProcessor processor;
    EXPECT_TRUE (processor.checkBusesLayoutSupported ({ {}, { juce::AudioChannelSet::stereo() } }));
    EXPECT_FALSE (processor.checkBusesLayoutSupported ({ {}, { juce::AudioChannelSet::mono() } }));
}
} // namespace quenza::test
