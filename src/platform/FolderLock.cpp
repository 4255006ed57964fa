#include "platform/FolderLock.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace quenza
{
namespace
{
using Clock = std::chrono::steady_clock;
using State = FolderLock::State;

constexpr std::chrono::milliseconds pollInterval { 10 };

/** A folder that a thread of this process holds. The disk's lock may not keep the threads of one process apart: an
    NFS client's locks belong to the process, so this does.
*/
struct HeldFolder
{
    juce::String path;
    std::thread::id holder;
    int depth = 0;
    State state = State::unavailable;
    std::optional<HeldFile> lockFile;
};

std::mutex heldFoldersLock;
std::condition_variable folderReleased;
std::list<HeldFolder> heldFolders; // guarded by heldFoldersLock

auto findHeld (const juce::String& path)
{
    return std::ranges::find (heldFolders, path, &HeldFolder::path);
}

//==============================================================================
/** What a lock's file says of its holder. */
struct Holder
{
    juce::String machine;
    std::uint64_t process = 0;
    juce::int64 madeAtMs = 0; // by the holder's clock
    bool isLocked = false;    // whether the disk locked the file for it, so that its lock tells whether it is gone

    juce::String toText() const
    {
        return machine + "\n" + juce::String (process) + "\n" + juce::String (madeAtMs) + "\n"
               + (isLocked ? "locked" : "unlocked") + "\n";
    }

    static std::optional<Holder> fromText (const juce::String& text)
    {
        const auto lines = juce::StringArray::fromLines (text);

        if (lines.size() < 4 || ! lines[1].containsOnly ("0123456789") || ! lines[2].containsOnly ("0123456789")
            || lines[1].isEmpty() || lines[2].isEmpty())
            return std::nullopt;

        return Holder { lines[0], static_cast<std::uint64_t> (lines[1].getLargeIntValue()), lines[2].getLargeIntValue(),
                        lines[3] == "locked" };
    }
};

juce::String thisMachine()
{
    return juce::SystemStats::getComputerName().replaceCharacters ("\r\n", "  ");
}

bool isOlderThan (juce::int64 madeAtMs, std::chrono::milliseconds age)
{
    return juce::Time::currentTimeMillis() - madeAtMs > age.count();
}

/** Whether the holder that the file names is gone. `isUnlockedHere` says that the disk let this process lock the file,
    so that no program of this machine has it locked. A lock of this process that none of its threads holds, as this
    one is about to take it, was left by a change that was cut short.
*/
bool isLeftBehind (const juce::File& file, const std::optional<juce::MemoryBlock>& text, bool isUnlockedHere)
{
    const auto holder = text ? Holder::fromText (text->toString()) : std::nullopt;

    // One that says nothing of its holder yet was left so, or is being made: whoever makes one locks it first, and
    // finding it locked now by this process, gives it up.
    if (! holder)
        return isUnlockedHere || isOlderThan (file.getLastModificationTime().toMilliseconds(), FolderLock::longestHold);

    // Another machine's lock may not reach here, as on a network disk that locks for each of its clients alone.
    if (holder->machine == thisMachine()
        && ((isUnlockedHere && holder->isLocked) || holder->process == currentProcessId()
            || ! isProcessRunning (holder->process)))
        return true;

    return isOlderThan (holder->madeAtMs, FolderLock::longestHold);
}

enum class Taking
{
    taken,
    heldElsewhere,
    again,   // what stood there was broken, or went meanwhile
    unusable // the disk refuses what the lock takes
};

/** Moved out of the way and removed, unless it turns out to be another's lock that was made in the meantime. */
Taking breakLock (const juce::File& file, std::optional<FileIdentity> leftBehind)
{
    const auto aside = file.getParentDirectory().getChildFile (newScratchKey() + scratchExtension);

    if (! moveWithoutReplacing (file, aside))
        return identify (file) == leftBehind ? Taking::unusable : Taking::again;

    // Flushed before anything else changes, as every move is.
    if (! flushFolder (file.getParentDirectory()))
        return Taking::unusable;

    if (identify (aside) != leftBehind)
    {
        // Its holder sees that it has lost its name, should another program take the name meanwhile.
        std::ignore = moveWithoutReplacing (aside, file);
        return Taking::again;
    }

    return removeFile (aside) ? Taking::again : Taking::unusable;
}

/** Another's lock, or one left behind, which is broken then. */
Taking judgeExisting (const juce::File& file, std::optional<FileIdentity> standing)
{
    auto attempt = HeldFile::tryToHold (file, HeldFile::Opening::existing);

    if (attempt.isHeldByAnother)
        return Taking::heldElsewhere;

    if (attempt.held)
    {
        const auto& held = *attempt.held;

        // Gone from its name since it was found: whoever let it go or broke it is done with it.
        if (! held.isStillNamed())
            return Taking::again;

        return isLeftBehind (file, held.read(), held.isExclusive()) ? breakLock (file, held.getIdentity())
                                                                    : Taking::heldElsewhere;
    }

    if (! standing)
        return Taking::again;

    // Not a file, or one that another user made: its holder may still be asked after.
    if (! file.existsAsFile())
        return Taking::unusable;

    juce::MemoryBlock text;
    const auto isRead = file.getSize() <= (1 << 16) && file.loadFileAsData (text);
    return isLeftBehind (file, isRead ? std::optional (text) : std::nullopt, false) ? breakLock (file, standing)
                                                                                    : Taking::heldElsewhere;
}

/** One try at making the lock's file, or at telling who has it. */
std::pair<Taking, std::optional<HeldFile>> takeOnce (const juce::File& file)
{
    if (auto made = HeldFile::create (file))
    {
        const auto text =
            Holder { thisMachine(), currentProcessId(), juce::Time::currentTimeMillis(), made->isExclusive() }.toText();

        // A disk that has no room for these few bytes has none for a change either.
        if (! made->write (text.toRawUTF8(), text.getNumBytesAsUTF8()) || ! made->flush())
        {
            if (made->isStillNamed())
                std::ignore = removeFile (file);

            return { Taking::unusable, std::nullopt };
        }

        // Another program that found it in the instant before it was locked may have taken it for left behind.
        if (made->isStillNamed())
            return { Taking::taken, std::move (made) };

        return { Taking::again, std::nullopt };
    }

    const auto standing = identify (file);
    return { standing ? judgeExisting (file, standing) : Taking::unusable, std::nullopt };
}

/** The lock's file held, or another program holding it once the time is up. */
std::pair<State, std::optional<HeldFile>> lockTheFile (const juce::File& folder, Clock::time_point deadline)
{
    auto file = folder.getChildFile (FolderLock::fileName);
    constexpr auto maxTries = 8; // at breaking what stood there, or at making a file that cannot be made, in a row
    auto triesLeft = maxTries;

    for (;;)
    {
        auto [taking, held] = takeOnce (file);

        switch (taking)
        {
            case Taking::taken: return { State::held, std::move (held) };

            case Taking::unusable:
                if (const auto fallback = folder.getChildFile (FolderLock::fallbackFileName);
                    file != fallback && identify (file) && ! file.existsAsFile())
                {
                    file = fallback;
                    continue;
                }

                [[fallthrough]];

            case Taking::again:
                if (--triesLeft == 0)
                    return { taking == Taking::unusable ? State::unavailable : State::heldElsewhere, std::nullopt };

                // A file that its holder lets go may, on Windows, neither be made nor opened for an instant.
                if (taking == Taking::unusable)
                    std::this_thread::sleep_for (std::chrono::milliseconds (1));

                continue;

            case Taking::heldElsewhere: triesLeft = maxTries; break;
        }

        if (Clock::now() >= deadline)
            return { State::heldElsewhere, std::nullopt };

        std::this_thread::sleep_for (pollInterval);
    }
}
} // namespace

FolderLock::FolderLock (juce::File folderToLock, std::chrono::milliseconds patience) : folder (std::move (folderToLock))
{
    const auto deadline = Clock::now() + patience;
    const auto path = folder.getFullPathName();
    std::unique_lock lock (heldFoldersLock);

    for (;;)
    {
        const auto held = findHeld (path);

        if (held == heldFolders.end())
            break;

        if (held->holder == std::this_thread::get_id())
        {
            ++held->depth;
            state = held->state;
            lockFile = held->lockFile ? &*held->lockFile : nullptr;
            isEntered = true;
            return;
        }

        if (! folderReleased.wait_until (lock, deadline, [&] { return findHeld (path) == heldFolders.end(); }))
        {
            state = State::heldElsewhere;
            return;
        }
    }

    if (! folder.isDirectory())
        return;

    // The others of this process wait meanwhile, while this one may wait for another program.
    heldFolders.push_back ({ path, std::this_thread::get_id(), 1, State::unavailable, std::nullopt });
    lock.unlock();
    auto [fileState, heldFile] = lockTheFile (folder, deadline);
    lock.lock();

    const auto entry = findHeld (path);
    state = fileState;

    if (state != State::held)
    {
        heldFolders.erase (entry);
        folderReleased.notify_all();
        return;
    }

    entry->state = state;
    lockFile = &entry->lockFile.emplace (std::move (*heldFile));
    isEntered = true;
}

FolderLock::~FolderLock()
{
    if (! isEntered)
        return;

    const std::scoped_lock lock (heldFoldersLock);
    const auto held = findHeld (folder.getFullPathName());

    if (--held->depth > 0)
        return;

    // Removed while it is held, so that nobody can take it for left behind meanwhile; a lock that another program
    // has made under its name since is that one's.
    if (held->lockFile->isStillNamed())
        std::ignore = removeFile (held->lockFile->getFile());

    held->lockFile.reset();
    heldFolders.erase (held);
    folderReleased.notify_all();
}

bool FolderLock::isStillHeld() const
{
    return state == State::held && lockFile != nullptr && lockFile->isStillNamed();
}
} // namespace quenza
