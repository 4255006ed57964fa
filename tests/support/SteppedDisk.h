#pragma once

#include "platform/DiskSteps.h"

#include <functional>
#include <map>
#include <thread>

namespace quenza::test
{
enum class Fault
{
    none,
    failOneStep, // that step fails, and the work goes on to clear up after it
    stopAtStep   // nothing reaches the disk from that step on, as if the process had died there
};

enum class Locking
{
    local,
    forWritingOnly, // as on an NFS client, where a descriptor open only for reading cannot be locked exclusively
    none
};

struct SteppedDiskOptions
{
    Fault fault = Fault::none;
    int step = 0;
    bool ignoresLetterCase = false;
    int alsoFailingStep = -1; // with failOneStep, a second fault
    Locking locking = Locking::local;
    bool cachesEntries = false; // as FUSE does for a second: a name still finds the file that was last found under it

    /** Comes before each step of the thread that made the disk, with its number, as another program's work at that
        instant would.
    */
    std::function<void (int step)> beforeStep;

    /** The same, told which step it is and on which file. */
    std::function<void (DiskSteps::Step, const juce::File&)> beforeStepOn;
};

/** Stands in for the disk while it lives. It counts the steps of the file rules, can fail one of them or stop the
    work at one as a kill would, and can find names as a disk that ignores letter case: in ASCII letters only, as FAT
    and exFAT do, whose tables keep the Kelvin sign apart from "K". It can lock as a network disk does, or not at all.

    The steps of the thread that made it are counted and cut; other threads, which stand for other programs, find the
    same disk, and have their way on it.
*/
class SteppedDisk final : public DiskSteps
{
public:
    using Options = SteppedDiskOptions;

    explicit SteppedDisk (Options chosen = {}) : options (chosen) {}

    bool allows (Step step, const juce::File& file) override;
    juce::File find (const juce::File& file) override;
    bool locks (const juce::File& file, bool isOpenForWriting) override;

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
    const std::thread::id owner = std::this_thread::get_id();
    std::vector<Taken> steps;
    std::map<juce::String, FileIdentity> entries; // by folder and name in capitals
    const StandIn standIn { *this };
};
} // namespace quenza::test
