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

/** The lock file held, whether the disk cannot lock, or another program holding it once the time is up. */
std::pair<State, std::optional<HeldFile>> lockTheFile (const juce::File& folder, Clock::time_point deadline)
{
    const auto file = folder.getChildFile (FolderLock::fileName);

    for (;;)
    {
        auto attempt = HeldFile::tryToHold (file, HeldFile::Opening::existingOrNew);

        if (attempt.held)
        {
            const auto isExclusive = attempt.held->isExclusive();
            return { isExclusive ? State::held : State::unavailable, std::move (attempt.held) };
        }

        // A file that cannot be made or opened, as in a folder that is read-only, keeps nobody out.
        if (! attempt.isHeldByAnother)
            return { State::unavailable, std::nullopt };

        if (Clock::now() >= deadline)
            return { State::heldElsewhere, std::nullopt };

        std::this_thread::sleep_for (pollInterval);
    }
}
} // namespace

FolderLock::FolderLock (const juce::File& folder, std::chrono::milliseconds patience) : path (folder.getFullPathName())
{
    const auto deadline = Clock::now() + patience;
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
            isEntered = true;
            return;
        }

        if (! folderReleased.wait_until (lock, deadline, [this] { return findHeld (path) == heldFolders.end(); }))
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
    auto [fileState, lockFile] = lockTheFile (folder, deadline);
    lock.lock();

    const auto entry = findHeld (path);
    state = fileState;

    if (state == State::heldElsewhere)
    {
        heldFolders.erase (entry);
        folderReleased.notify_all();
        return;
    }

    entry->state = state;
    if (lockFile)
        entry->lockFile.emplace (std::move (*lockFile));
    isEntered = true;
}

FolderLock::~FolderLock()
{
    if (! isEntered)
        return;

    const std::scoped_lock lock (heldFoldersLock);
    const auto held = findHeld (path);

    if (--held->depth > 0)
        return;

    // Closed first, so that whoever comes next finds the file free.
    held->lockFile.reset();
    heldFolders.erase (held);
    folderReleased.notify_all();
}
} // namespace quenza
