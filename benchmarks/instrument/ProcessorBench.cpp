#include "support/Cost.h"
#include "support/Instrument.h"

namespace quenza::bench
{
namespace
{
std::vector<test::Note> sixteenths()
{
    std::vector<test::Note> notes;

    for (int frame = 0; frame < test::framesIn (1.0); frame += sixteenthFrames)
        notes.push_back ({ .frame = frame });

    return notes;
}

bool addPlayingRow (const char* name, double budgetR, const std::vector<test::Setting>& settings,
                    const std::vector<test::Note>& notes)
{
    return addRow (name, budgetR,
                   [=]
                   {
                       auto instrument = std::make_shared<test::Instrument> (settings, sampleRate, blockSize);
                       return Work { [=, audio = test::silence (test::framesIn (1.0))]() mutable
                                     { instrument->play (audio, notes); } };
                   });
}

[[maybe_unused]] const bool added[] {
    addPlayingRow ("One idle second", 0.25, {}, {}),
    addPlayingRow ("Default sound, one second of sixteenths", 1.5, {}, sixteenths()),
};
} // namespace
} // namespace quenza::bench
