#include "platform/SafeFiles.h"
#include "support/DiskFaults.h"
#include "support/Sandbox.h"
#include "support/SteppedDisk.h"

#include <future>
#include <gmock/gmock.h>

namespace quenza::test
{
namespace
{
using State = FolderLock::State;
using namespace std::chrono_literals;

/** What another thread, which stands for another program, finds of the folder's lock. */
State stateElsewhere (const juce::File& folder, std::chrono::milliseconds patience = {})
{
    return std::async (std::launch::async, [&] { return FolderLock (folder, patience).getState(); }).get();
}

juce::File lockFileOf (const juce::File& folder)
{
    return folder.getChildFile (FolderLock::fileName);
}

/** "Kick.xml" half-way to "KICK.xml": its journal, the new text, and the old file out of the way. */
struct HalfwayRename
{
    HalfwayRename()
    {
        const std::string journal ("Kick.xml\0KICK.xml\0", 18);
        EXPECT_TRUE (writeWholeFile (files[0], journal.data(), journal.size()) && writeWholeFile (files[1], "new")
                     && writeWholeFile (files[2], "old"));
    }

    void age (juce::RelativeTime time) const
    {
        for (const auto& file : files)
            EXPECT_TRUE (file.setLastModificationTime (juce::Time::getCurrentTime() - time));
    }

    const juce::File folder = Sandbox::home();
    const juce::String key = juce::String::repeatedString ("ab", 16);
    const std::array<juce::File, 3> files { folder.getChildFile (key + ".rename"),
                                            folder.getChildFile (key + ".partial"),
                                            folder.getChildFile (key + ".old") };
};
} // namespace

TEST (FolderLock, KeepsOutTheOtherProgramsAndThreadsAndLetsItsHolderIn)
{
    const auto folder = Sandbox::home();

    {
        const FolderLock lock (folder, {});
        ASSERT_EQ (lock.getState(), State::held);
        EXPECT_EQ (FolderLock (folder, {}).getState(), State::held) << "its holder again";
        EXPECT_EQ (stateElsewhere (folder), State::heldElsewhere);
        EXPECT_EQ (stateElsewhere (folder, 30ms), State::heldElsewhere);
    }

    EXPECT_EQ (stateElsewhere (folder), State::held);

    {
        // Another program's hold on the file: a second opening of it, which the disk keeps apart.
        const auto otherProgram = HeldFile::tryToHold (lockFileOf (folder), HeldFile::Opening::existing);
        ASSERT_TRUE (otherProgram.held && otherProgram.held->isExclusive());
        EXPECT_EQ (FolderLock (folder, 30ms).getState(), State::heldElsewhere);
    }

    // One that waits gets it once the holder lets go.
    std::optional<FolderLock> lock;
    lock.emplace (folder, std::chrono::milliseconds {});
    auto waiting = std::async (std::launch::async, [&] { return FolderLock (folder, 10s).getState(); });
    std::this_thread::sleep_for (50ms);
    lock.reset();
    EXPECT_EQ (waiting.get(), State::held);
}

TEST (FolderLock, IsNoOnesWhereTheDiskCannotLock)
{
    const auto folder = Sandbox::home();

    for (const auto locking : { Locking::none, Locking::forWritingOnly })
    {
        const SteppedDisk disk ({ .locking = locking });
        const FolderLock lock (folder, {});
        EXPECT_EQ (lock.getState(), locking == Locking::none ? State::unavailable : State::held);
        EXPECT_TRUE (lock.mayWrite());

        // The threads of this program still keep out of each other's way.
        EXPECT_EQ (stateElsewhere (folder), State::heldElsewhere);
    }

    EXPECT_EQ (FolderLock (folder.getChildFile ("Missing"), {}).getState(), State::unavailable);
    EXPECT_FALSE (folder.getChildFile ("Missing").exists());

    if (FullDisk::isAvailable)
    {
        lockFileOf (folder).deleteFile();
        const ReadOnlyFolder readOnly (folder);
        EXPECT_EQ (FolderLock (folder, {}).getState(), State::unavailable);
    }
}

TEST (FolderLock, WhereTheDiskCannotLockOnlyWhatHasBeenLeftForAnHourIsTaken)
{
    const HalfwayRename rename;
    auto timesFollowed = 0;
    const auto follow = [&] (auto&, auto&) { return ++timesFollowed > 0; };
    const auto files = [&] { return filesBelow (rename.folder).size(); };

    {
        const SteppedDisk disk ({ .locking = Locking::none });

        // Another program may be in the middle of it.
        finishInterruptedWrites (rename.folder, follow, State::unavailable);
        EXPECT_EQ (files(), 3u);

        rename.age (juce::RelativeTime::minutes (50));
        finishInterruptedWrites (rename.folder, follow, State::unavailable);
        EXPECT_EQ (files(), 3u);

        // Whoever holds the lock is at work there, however old what it left.
        rename.age (juce::RelativeTime::hours (2));
        finishInterruptedWrites (rename.folder, follow, State::heldElsewhere);
        EXPECT_EQ (files(), 3u);

        finishInterruptedWrites (rename.folder, follow, State::unavailable);
    }

    EXPECT_THAT (filesBelow (rename.folder), testing::ElementsAre ("KICK.xml"));
    EXPECT_EQ (rename.folder.getChildFile ("KICK.xml").loadFileAsString(), "new");
    EXPECT_EQ (timesFollowed, 1);
}

TEST (FolderLock, AWriteClearsWhatWritesThatWereCutShortLeftInItsFolder)
{
    const auto folder = Sandbox::home().getChildFile ("Renders");
    const auto scratch = [&] (const char* extension)
    { return folder.getChildFile (juce::Uuid().toString() + extension); };

    const auto left = scratch (".partial"), leftLong = scratch (".partial"), inUse = scratch (".partial"),
               users = folder.getChildFile ("notes.partial"), usersToo = scratch (".txt");

    // Not written as we write, which would clear the first of them away as it wrote the second.
    ASSERT_TRUE (folder.createDirectory());

    for (const auto& file : { left, leftLong, users, usersToo })
        ASSERT_TRUE (file.replaceWithText ("text"));

    const auto written = HeldFile::create (inUse);
    ASSERT_TRUE (written);
    ASSERT_TRUE (leftLong.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::hours (2)));

    // Where the disk cannot lock, nobody can tell whether a recent one is still being written.
    {
        const SteppedDisk disk ({ .locking = Locking::none });
        ASSERT_TRUE (writeWholeFile (folder.getChildFile ("Hit 1.wav"), "hit"));
    }

    EXPECT_TRUE (left.existsAsFile() && ! leftLong.exists());

    ASSERT_TRUE (writeWholeFile (folder.getChildFile ("Hit 2.wav"), "hit"));
    EXPECT_THAT (filesBelow (folder), testing::UnorderedElementsAre ("Hit 1.wav", "Hit 2.wav", "notes.partial",
                                                                     inUse.getFileName().toStdString(),
                                                                     usersToo.getFileName().toStdString()));
}
} // namespace quenza::test
