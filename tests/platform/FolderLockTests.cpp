/*
 * Takes the lock of a sandbox folder from this thread and from others, and checks the state it
 * reports, the files it leaves and what may be done under it. A second thread plays another
 * program, while a HeldFile or a lock file written by hand plays a holder whose words the test
 * picks. A SteppedDisk stands in for the disk while it is in scope, so the blocks and the order of
 * the locals decide which disk a call meets and when a lock is let go. The last two tests turn to
 * what renames and writes that were cut short leave behind.
 */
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
    // A thread of its own is needed, since the holder's thread would be let in again. get() waits
    // for it, so the captured references stay valid, and the temporary lock is gone before the
    // state is returned.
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
        // The length is given because a null ends each name: twice eight letters and a null make
        // 18. Without it the string would stop after "Kick.xml".
        const std::string journal ("Kick.xml\0KICK.xml\0", 18);
        // The journal goes first. A write clears away a .partial file that nobody holds, so the
        // third write could take the second one's file if no journal of the same key stood beside
        // it.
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
    // Members are set up in the order of their declaration, so the folder and the key must stay
    // above the array built from them.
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
        // The inner lock of the line above has already ended, so this also shows that its end did
        // not release the outer one.
        EXPECT_EQ (stateElsewhere (folder), State::heldElsewhere);
        EXPECT_EQ (stateElsewhere (folder, 30ms), State::heldElsewhere);
    }

    EXPECT_EQ (stateElsewhere (folder), State::held);

    {
        // Another program's lock, whose file the disk keeps it to, and which it removes when it is done.
        auto otherProgram = HeldFile::create (lockFileOf (folder));
        // The disk must really have locked the file. An empty one that is not locked counts as
        // left behind on such a disk, and the lock below would then be had.
        ASSERT_TRUE (otherProgram && otherProgram->isExclusive());
        EXPECT_EQ (FolderLock (folder, 30ms).getState(), State::heldElsewhere);
        ASSERT_TRUE (lockFileOf (folder).deleteFile());
    }

    // One that waits gets it once the holder lets go.
    std::optional<FolderLock> lock;
    lock.emplace (folder, std::chrono::milliseconds {});
    auto waiting = std::async (std::launch::async, [&] { return FolderLock (folder, 10s).getState(); });
    // Gives the other thread time to start waiting. Should it start later still, it finds the
    // folder free and the result is the same, so a slow machine cannot fail the test.
    std::this_thread::sleep_for (50ms);
    lock.reset();
    EXPECT_EQ (waiting.get(), State::held);
}

TEST (FolderLock, HoldsOnADiskThatCannotLockAndBreaksWhatAHolderThatIsGoneLeft)
{
    const auto folder = Sandbox::home();
    const auto file = lockFileOf (folder);
    const auto now = juce::Time::currentTimeMillis();
    const auto minutesAgo = [&] (int minutes) { return juce::String (now - minutes * 60000); };
    const auto machine = juce::SystemStats::getComputerName();

    // No process of this machine has such a number, on any system.
    const juce::String endedId ("999999999");

    // Process 1 runs on every machine.
    const auto running = machine + "\n1\n" + minutesAgo (0);
    // A lock file's lines are the machine, the process number, the time in milliseconds and, added
    // in the table, whether its holder had locked it. "far" stands for a machine that is not this
    // one.
    const auto farAway = "far\n1\n" + minutesAgo (0), farAwayLongAgo = "far\n1\n" + minutesAgo (2);

    // A file that says "locked" but is not locked shows that a holder of this machine is gone. One
    // that says "unlocked" is judged by whether its process still runs. Another machine's
    // processes cannot be looked up, so there the time in the text decides: two minutes is too
    // old, though the file itself is new. Only an empty text leaves the file's own age to count,
    // and then only where the disk cannot lock: 10 seconds is waited for, 120 is not.
    const struct
    {
        const char* what;
        Locking locking;
        juce::String text; // of the lock file that another holder left
        bool isHeldOpen;   // by that holder, which the disk tells where it can lock
        int ageSeconds;    // of the file
        bool isBroken;
    } cases[] {
        { "a holder here at work, locked", Locking::local, running + "\nlocked\n", true, 0, false },
        { "a holder here that locked it and is gone", Locking::local, running + "\nlocked\n", false, 0, true },
        { "a holder here that did not lock it", Locking::local, running + "\nunlocked\n", false, 0, false },
        { "another machine's holder, whose lock may not reach here", Locking::local, farAway + "\nlocked\n", false, 0,
          false },
        { "another machine's holder, long ago", Locking::local, farAwayLongAgo + "\nlocked\n", false, 0, true },
        { "another machine's holder on a disk that cannot lock", Locking::none, farAway + "\nunlocked\n", false, 0,
          false },
        { "and long ago", Locking::none, farAwayLongAgo + "\nunlocked\n", false, 0, true },
        { "a running process here", Locking::none, running + "\nunlocked\n", false, 0, false },
        { "an ended process here", Locking::none, machine + "\n" + endedId + "\n" + minutesAgo (0) + "\nunlocked\n",
          false, 0, true },
        { "a holder that has not yet said who it is", Locking::none, "", false, 10, false },
        { "and long ago", Locking::none, "", false, 120, true },
        { "an earlier build's file that says nothing", Locking::local, "", false, 0, true },
    };

    for (const auto& [what, locking, text, isHeldOpen, ageSeconds, isBroken] : cases)
    {
        SCOPED_TRACE (what);
        Sandbox::clear();
        // Comes before the holder, so that its file is made, and locked or not, on the disk that
        // the row asks for.
        const SteppedDisk disk ({ .locking = locking });
        auto holder = HeldFile::create (file);
        ASSERT_TRUE (holder && holder->write (text.toRawUTF8(), text.getNumBytesAsUTF8()));

        if (! isHeldOpen)
            holder.reset();

        // Set after the write and the close, as writing would make the file new again.
        ASSERT_TRUE (
            file.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::seconds (ageSeconds)));
        const FolderLock lock (folder, 30ms);
        EXPECT_EQ (lock.getState(), isBroken ? State::held : State::heldElsewhere);
        EXPECT_EQ (lock.isStillHeld(), isBroken);
        // Holds in both outcomes: either the other holder's file was left alone, or the new lock's
        // own file stands under the same name.
        EXPECT_EQ (file.existsAsFile(), true);
    }

    // It names its holder, and goes when that is done.
    {
        // Nothing clears the sandbox after the loop. The folder is free here because the last
        // row's lock is broken and its successor has been let go, so a row that is not broken
        // should not be put last.
        const FolderLock lock (folder, {});
        const auto lines = juce::StringArray::fromLines (file.loadFileAsString());
        EXPECT_EQ (lines[0], machine);
        EXPECT_EQ (lines[1], juce::String (static_cast<juce::int64> (currentProcessId())));
    }

    EXPECT_TRUE (folder.findChildFiles (juce::File::findFilesAndDirectories, true).isEmpty());
}

TEST (FolderLock, IsLostWhenItsFileLeavesTheNameAndIsTakenAgainMeanwhile)
{
    const auto folder = Sandbox::home();
    const FolderLock lock (folder, {});
    ASSERT_TRUE (lock.isStillHeld());

    // A tool that tidies folders removes it; another program then makes its own.
    ASSERT_TRUE (lockFileOf (folder).deleteFile());
    EXPECT_FALSE (lock.isStillHeld());
    // No lock file stands there now, yet the other thread is kept out, so the threads of one
    // process are held apart by more than the file.
    EXPECT_EQ (stateElsewhere (folder), State::heldElsewhere) << "this process's threads still wait";
    ASSERT_TRUE (writeWholeFile (lockFileOf (folder),
                                 "far\n1\n" + juce::String (juce::Time::currentTimeMillis()) + "\nunlocked\n"));
    // A file under the right name is not enough; it has to be the one that this lock made.
    EXPECT_FALSE (lock.isStillHeld());
    EXPECT_FALSE (writeWholeFile (folder.getChildFile ("Kick.xml"), "new", &lock));
    EXPECT_FALSE (folder.getChildFile ("Kick.xml").exists());
}

TEST (FolderLock, IsMadeAgainWhereAnotherProgramTookItForLeftBehindBeforeItWasLocked)
{
    // Another program finds the new lock in the instant before it is locked and says who holds it, and breaks it.
    const auto folder = Sandbox::home();
    auto isBroken = false;
    SteppedDisk disk ({ .beforeStep = [&] (int)
                        {
                            const auto file = lockFileOf (folder);

                            // An empty file is one that was made but does not yet name its holder.
                            // The exchange comes last, so the flag is set only when such a file is
                            // found, and it lets the second one live.
                            if (file.existsAsFile() && file.getSize() == 0 && ! std::exchange (isBroken, true))
                            {
                                EXPECT_TRUE (file.deleteFile());
                            }
                        } });

    // It has no patience at all, so making the file again does not depend on being allowed to
    // wait.
    const FolderLock lock (folder, {});
    EXPECT_TRUE (isBroken && lock.isStillHeld());
    EXPECT_EQ (std::ranges::count (disk.getSteps(), DiskSteps::Step::lock, &SteppedDisk::Taken::step), 2)
        << "made again";
}

TEST (FolderLock, FallsBackToAnotherNameWhereSomethingElseStandsUnderItsOwn)
{
    const auto folder = Sandbox::home();
    // Creating the child creates its parents too, so a folder that is not empty now stands under
    // the lock's name.
    ASSERT_TRUE (lockFileOf (folder).getChildFile ("kept").create().wasOk());

    {
        const FolderLock lock (folder, {});
        EXPECT_TRUE (lock.isStillHeld());
        EXPECT_TRUE (folder.getChildFile (FolderLock::fallbackFileName).existsAsFile());
        EXPECT_EQ (stateElsewhere (folder), State::heldElsewhere);
    }

    EXPECT_TRUE (lockFileOf (folder).getChildFile ("kept").existsAsFile());
    EXPECT_FALSE (folder.getChildFile (FolderLock::fallbackFileName).exists());
}

TEST (FolderLock, CannotBeHadWhereTheFolderIsMissingOrCannotBeWritten)
{
    const auto folder = Sandbox::home();
    EXPECT_EQ (FolderLock (folder.getChildFile ("Missing"), {}).getState(), State::unavailable);
    // The lock does not make the folder it is asked for, though writeWholeFile would.
    EXPECT_FALSE (folder.getChildFile ("Missing").exists());

    if (FullDisk::isAvailable)
    {
        const ReadOnlyFolder readOnly (folder);
        EXPECT_EQ (FolderLock (folder, {}).getState(), State::unavailable);
    }
}

TEST (FolderLock, WhereItIsHeldWhatARenameLeftIsTakenAtOnceEvenWhereTheDiskCannotLock)
{
    const HalfwayRename rename;
    auto timesFollowed = 0;
    const auto follow = [&] (auto&, auto&) { return ++timesFollowed > 0; };

    {
        const SteppedDisk disk ({ .locking = Locking::none });

        // Another program is at work there.
        std::promise<void> held, done;
        const auto other = std::async (std::launch::async,
                                       [&]
                                       {
                                           const FolderLock lock (rename.folder, {});
                                           held.set_value();
                                           done.get_future().wait();
                                       });
        // Without this wait the call below could come before the other thread has its lock.
        held.get_future().wait();
        EXPECT_FALSE (finishInterruptedWrites (rename.folder, follow, FolderLock (rename.folder, {})));
        // The three are the journal, the new text and the old file; the lock's own file, though
        // held now, is not counted.
        EXPECT_EQ (filesBelow (rename.folder).size(), 3u);
        done.set_value();
        // Setting the promise only tells the thread to go on. Its lock has surely ended once its
        // function has returned, which is what this waits for.
        other.wait();

        EXPECT_TRUE (finishInterruptedWrites (rename.folder, follow, FolderLock (rename.folder, {})));
    }

    EXPECT_THAT (filesBelow (rename.folder), testing::ElementsAre ("KICK.xml"));
    EXPECT_EQ (rename.folder.getChildFile ("KICK.xml").loadFileAsString(), "new");
    // Covers both calls, so the one that was kept out did not follow the rename either.
    EXPECT_EQ (timesFollowed, 1);
}

TEST (FolderLock, AWriteClearsWhatWritesThatWereCutShortLeftInItsFolder)
{
    const auto folder = Sandbox::home().getChildFile ("Renders");
    const auto scratch = [&] (const char* extension)
    { return folder.getChildFile (juce::Uuid().toString() + extension); };

    // A leftover is known by both parts of its name, the key and the extension. The user's files
    // have one part each: "notes.partial" lacks the key, and the last has a key but ends in
    // ".txt".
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
        // Only age can tell here, so the write spares the new leftover and clears the one that is
        // two hours old.
        const SteppedDisk disk ({ .locking = Locking::none });
        ASSERT_TRUE (writeWholeFile (folder.getChildFile ("Hit 1.wav"), "hit"));
    }

    EXPECT_TRUE (left.existsAsFile() && ! leftLong.exists());

    // Back on the real disk, a file that can be locked has no writer. The new leftover goes now
    // too, while the one that is still held open stays.
    ASSERT_TRUE (writeWholeFile (folder.getChildFile ("Hit 2.wav"), "hit"));
    EXPECT_THAT (filesBelow (folder), testing::UnorderedElementsAre ("Hit 1.wav", "Hit 2.wav", "notes.partial",
                                                                     inUse.getFileName().toStdString(),
                                                                     usersToo.getFileName().toStdString()));
}
} // namespace quenza::test
