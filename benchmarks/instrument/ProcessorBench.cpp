/*
 * Times the whole plug-in processor over one second of audio: idle, with the default sound, and
 * with all effects on. Rows combine a list of settings with a list of notes, a block size and a
 * sample rate. One further row times effect tails that fade out after the playing has stopped.
 */
#include "support/Cost.h"
#include "support/Instrument.h"

namespace quenza::bench
{
namespace
{
std::vector<test::Note> sixteenths (double rate = sampleRate)
{
    std::vector<test::Note> notes;
    // Keeps the notes a sixteenth apart at other rates: 6000 frames at 48 kHz become 24000 at 192
    // kHz, and 5512.5 at 44.1 kHz is cut to 5512.
    const auto spacing = static_cast<int> (sixteenthFrames * rate / sampleRate);

    for (int frame = 0; frame < test::framesIn (1.0, rate); frame += spacing)
        notes.push_back ({ .frame = frame });

    return notes;
}

using Settings = std::vector<test::Setting>;

// The left side is taken by value, so the shared constants stay unchanged. The sets that are
// joined below have no parameter in common, so none of their entries competes with another.
Settings operator+ (Settings settings, const Settings& changes)
{
    settings.insert (settings.end(), changes.begin(), changes.end());
    return settings;
}

// No setting is neutral, so that no effect can take a short cut.
// clang-format off
const Settings allEffects {
    { "varyTone", 50 },
    { "fxHeatOn", 1 }, { "fxHeatDrive", 50 }, { "fxHeatMix", 80 },
    { "fxGritOn", 1 }, { "fxGritFold", 40 }, { "fxGritBits", 10 }, { "fxGritRate", 18000 }, { "fxGritMix", 60 },
    { "fxSculptOn", 1 }, { "fxSculptHp", 80 }, { "fxSculptLow", 3 }, { "fxSculptMid", -4 }, { "fxSculptHigh", 3 },
    { "fxSculptLp", 15000 },
    { "fxSweepOn", 1 }, { "fxSweepKnob", -25 }, { "fxSweepReso", 40 }, { "fxSweepDrive", 30 },
    { "fxPressOn", 1 }, { "fxPressAmount", 60 }, { "fxPressMix", 80 },
    { "fxMotionOn", 1 },
    { "fxRelayOn", 1 }, { "fxRelayMix", 30 }, { "fxRelayOffset", 10 },
    { "fxSpaceOn", 1 }, { "fxSpaceMix", 30 }, { "fxSpaceLowCut", 150 }, { "fxSpacePreDelay", 3 } };

// The row that uses these names them in the same order: Air, MS-20, Multi, Ensemble and Hall.
const Settings costliestModes {
    { "fxHeatMode", 4 }, { "fxSweepMode", 4 }, { "fxPressMode", 3 }, { "fxMotionMode", 2 }, { "fxSpaceType", 2 } };

const Settings shortTails {
    { "fxRelayTime", 20 }, { "fxSpaceType", 1 }, { "fxSpaceDecay", 0 } };
// clang-format on

bool addPlayingRow (const char* name, double budgetR, const Settings& settings, const std::vector<test::Note>& notes,
                    int framesPerBlock = blockSize, double rate = sampleRate)
{
    return addRow (name, budgetR,
                   [=]
                   {
                       // This runs when the row's turn comes, so registering a row builds no
                       // instrument. The instrument and the buffer then serve all runs of the row,
                       // and a run starts with whatever tails the last one left.
                       auto instrument = std::make_shared<test::Instrument> (settings, rate, framesPerBlock);
                       return Work { [=, audio = test::silence (test::framesIn (1.0, rate))]() mutable
                                     { instrument->play (audio, notes); } };
                   });
}

/** Room's shortest tail falls by 240 dB a second, so it passes the smallest floats in the timed second. */
Work tailsDyingAway()
{
    auto instrument = std::make_shared<test::Instrument> (allEffects + shortTails, sampleRate, blockSize);

    // A tail that begins with the untimed 2.5 seconds has fallen by 600 dB when the timing starts
    // and by 840 dB when it ends. The smallest normal float lies near -758 dB, so the tail crosses
    // it about two thirds of the way through.
    return { .timed = [=, audio = test::silence (test::framesIn (1.0))]() mutable { instrument->play (audio, {}); },
             .before = [=] { instrument->play (2.5); } };
}

// The rows copy the settings above while statics are initialised, so those constants must stay
// ahead of this array.
[[maybe_unused]] const bool added[] {
    // Without settings or notes, this row shows what the processor costs while nothing plays.
    addPlayingRow ("One idle second", 0.25, {}, {}),
    addPlayingRow ("Default sound, one second of sixteenths", 1.5, {}, sixteenths()),
    addPlayingRow ("Default sound, one second of sixteenths at 44.1 kHz", 1.2, {}, sixteenths (44100.0), blockSize,
                   44100.0),
    addPlayingRow ("Default sound, one second of sixteenths at 192 kHz", 2.5, {}, sixteenths (192000.0), blockSize,
                   192000.0),
    addPlayingRow ("All effects, first modes", 12.0, allEffects, sixteenths()),
    addPlayingRow ("All effects, first modes, blocks of 32", 1.5 * 12.0, allEffects, sixteenths(), 32),
    addPlayingRow ("All effects, Air, MS-20, Multi, Ensemble, Hall", 18.0, allEffects + costliestModes, sixteenths()),
    addPlayingRow ("All effects, short tails, sixteenths", 12.0, allEffects + shortTails, sixteenths()),
    addRow ("All effects, short tails, dying into silence", 12.0, tailsDyingAway),
};
} // namespace
} // namespace quenza::bench
