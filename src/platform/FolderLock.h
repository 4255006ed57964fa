#pragma once

#include "platform/DiskSteps.h"

#include <chrono>

namespace quenza
{
/** The one lock for the changes to a folder's files, which whoever writes there, or finishes what was cut short, holds
    meanwhile: the other programs that share the folder, and the other threads of this one, wait or pass it by. A
    thread that holds it may take it again.

    It is a file in the folder that only its holder can make, since every disk that can store a file, a network disk
    too, makes a new one for one program alone. It names its holder's machine and process and when it was made, and it
    goes when its holder is done. A holder that is gone leaves it behind, and it is broken: at once where it names this
    machine and the disk can lock it, and so tell that nobody here holds it any more, or where its process is known to
    be gone from this machine; otherwise once it is older than any change can take.
*/
class FolderLock
{
public:
    enum class State
    {
        held,
        heldElsewhere,
        unavailable // no lock can be made there: the folder is missing or cannot be written
    };

    /** Waits for another holder as long as the patience lasts. Creates nothing where the folder is missing. */
    FolderLock (juce::File folder, std::chrono::milliseconds patience);
    ~FolderLock();

    State getState() const noexcept { return state; }
    bool isHeld() const noexcept { return state == State::held; }

    /** False once its file has left the name, as when a tool that tidies folders has removed it, and another program
        may hold a lock of its own: nothing more may be changed then. Asked before each step that cannot be undone.
    */
    bool isStillHeld() const;

    /** Where `fileName` stands for something that is not a file, such as a folder, the lock is `fallbackFileName`. */
    static constexpr auto fileName = ".lock", fallbackFileName = ".lock.2";

    /** How long a writer waits for another program's change: a save takes milliseconds. */
    static constexpr std::chrono::milliseconds writersPatience { 2000 };

    /** No change takes this long, on any disk: a lock whose holder cannot be asked after is broken at this age. Long
        enough for the clocks of two machines that share a network disk to differ by a little.
    */
    static constexpr std::chrono::seconds longestHold { 60 };

private:
    const juce::File folder;
    State state = State::unavailable;
    bool isEntered = false;
    const HeldFile* lockFile = nullptr;

    JUCE_DECLARE_NON_COPYABLE (FolderLock)
};
} // namespace quenza
