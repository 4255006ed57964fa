#include "support/Cost.h"
#include "support/Instrument.h"

namespace quenza::bench
{
namespace
{
std::shared_ptr<test::Instrument> everythingOn()
{
    const std::vector<test::Setting> settings { { "keyTrack", 1 },     { "holdLevel", 50 }, { "lowBand", 50 },
                                                { "stereoWidth", 80 }, { "xmod", 50 },      { "toneReso", 50 },
                                                { "noiseRing", 60 },   { "noiseType", 3 },  { "filterTrack", 50 } };
    return std::make_shared<test::Instrument> (settings, sampleRate, blockSize);
}

// A new pitch leaves the loudness model nothing to reuse, and a low one gives it the most harmonics to sum.
Work startOfLowHit()
{
    return { [instrument = everythingOn(), block = test::silence (blockSize), hits = 0]() mutable
             { instrument->play (block, { { .number = 12 + ++hits % 3, .velocity = 100 } }); } };
}

Work heldHit()
{
    return { [instrument = everythingOn(), audio = test::silence (test::framesIn (1.0))]() mutable
             { instrument->play (audio, { test::Note() }); } };
}

[[maybe_unused]] const bool added[] {
    addRow ("Every voice option, first block of a low note", 0.15, startOfLowHit),
    addRow ("Every voice option, one second of a held hit", noBudget, heldHit),
};
} // namespace
} // namespace quenza::bench
