#pragma once

#include "platform/DiskSteps.h"

#include <chrono>

namespace quenza
{
/** The one lock for the changes to a folder's files, which whoever writes there, or recovers what was cut short, holds
    meanwhile: the other programs that share the folder, and the other threads of this one, wait or pass it by. A
    thread that holds it may take it again.

    It is a file in the folder, held open for writing, since a network disk may lock nothing else; it stays there.
*/
class FolderLock
{
public:
    enum class State
    {
        held,
        heldElsewhere,
        unavailable // the disk cannot lock: nobody can tell whether another program is at work there
    };

    /** Waits for another holder as long as the patience lasts. Creates nothing where the folder is missing. */
    FolderLock (const juce::File& folder, std::chrono::milliseconds patience);
    ~FolderLock();

    State getState() const noexcept { return state; }

    /** Held, or a disk that cannot lock, where the work goes on as well as it can. */
    bool mayWrite() const noexcept { return state != State::heldElsewhere; }

    static constexpr auto fileName = ".lock";

    /** How long a writer waits for another program's change: a save takes milliseconds. */
    static constexpr std::chrono::milliseconds writersPatience { 2000 };

private:
    const juce::String path;
    State state = State::unavailable;
    bool isEntered = false;

    JUCE_DECLARE_NON_COPYABLE (FolderLock)
};
} // namespace quenza
