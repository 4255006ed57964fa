#pragma once

#include "platform/DiskSteps.h"

namespace quenza::test
{
enum class Fault
{
    none,
    failOneStep, // that step fails, and the work goes on to clear up after it
    stopAtStep   // nothing reaches the disk from that step on, as if the process had died there
};

struct SteppedDiskOptions
{
    Fault fault = Fault::none;
    int step = 0;
    bool ignoresLetterCase = false;
    int alsoFailingStep = -1; // with failOneStep, a second fault
};

/** Stands in for the disk while it lives. It counts the steps of the file rules, can fail one of them or stop the
    work at one as a kill would, and can find names as a disk that ignores letter case: in ASCII letters only, as FAT
    and exFAT do, whose tables keep the Kelvin sign apart from "K".
*/
class SteppedDisk final : public DiskSteps
{
public:
    using Options = SteppedDiskOptions;

    explicit SteppedDisk (Options chosen = {}) : options (chosen) {}

    bool allows (Step step, const juce::File& file) override;
    juce::File find (const juce::File& file) override;

    struct Taken
    {
        Step step;
        juce::String fileName;
        bool isAllowed = true;
    };

    /** Every step asked for, allowed or not. */
    const std::vector<Taken>& getSteps() const noexcept { return steps; }

private:
    const Options options;
    std::vector<Taken> steps;
    const StandIn standIn { *this };
};
} // namespace quenza::test
