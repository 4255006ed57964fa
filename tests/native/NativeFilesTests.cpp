/*
 * Tests the native file operations on real files, in scratch folders that are made and removed
 * around the tests. Where a test needs a second process, runAgain starts this same program with a
 * special argument, and main answers that with an exit code before GoogleTest is set up. Scanner
 * keeps a file open and ScanFinisher lets go of it from a second thread, so that operations can be
 * tried on a file in use. main has to set programPath before the tests run, as runAgain starts the
 * program from it.
 */
#include "platform/native/NativeFiles.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#ifdef _WIN32
    #ifndef WIN32_LEAN_AND_MEAN
        #define WIN32_LEAN_AND_MEAN
    #endif
    #ifndef NOMINMAX
        #define NOMINMAX
    #endif
    #include <windows.h>
#else
    #include <fcntl.h>
    #include <spawn.h>
    #include <sys/stat.h>
    #include <sys/wait.h>
    #include <unistd.h>

extern char** environ; // NOLINT(readability-redundant-declaration): not every C library declares it
#endif

namespace quenza::native
{
namespace
{
namespace fs = std::filesystem;

#ifdef _WIN32
constexpr auto isWindows = true;
#else
constexpr auto isWindows = false;
#endif

// What this program does when it is started again by a test, as another program on the machine.
constexpr std::string_view tryToHoldArgument = "--try-to-hold", exitArgument = "--exit";
// Both differ from the -1 that Finished starts with, so a second program that never ran cannot
// pass for either answer.
constexpr int keptOutCode = 0, heldCode = 1;

fs::path programPath;

/** Wine shows most of what Windows does with files, not all. */
bool runsUnderWine()
{
#ifdef _WIN32
    // Wine's ntdll exports this function and that of Windows does not, so finding it is enough; it
    // is not called.
    return GetProcAddress (GetModuleHandleW (L"ntdll.dll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}

/** A folder of the test's own, removed with all in it. */
struct Scratch
{
    Scratch()
    {
        // The process id keeps apart test programs that run at the same time, and the counter
        // keeps apart the folders of one program.
        static std::atomic<int> count { 0 };
        folder = fs::temp_directory_path()
                 / ("native-files-" + std::to_string (currentProcessId()) + "-" + std::to_string (count++));
        // Process ids are used again, so a folder of this name may be left from an earlier run.
        // create_directory would accept it with its old files; removing what is not there is no
        // error.
        fs::remove_all (folder);
        fs::create_directory (folder);
    }

    ~Scratch()
    {
        // With an error code, remove_all reports a failure here instead of throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all (folder, ignored);
    }

    fs::path operator/ (const char* name) const { return folder / name; }

    fs::path folder;
};

void writeText (const fs::path& file, std::string_view text)
{
    // The stream is a temporary, so it is closed, and the text written out, by the end of this
    // statement. A file that stands is emptied first.
    std::ofstream (file, std::ios::binary) << text;
}

std::string readText (const fs::path& file)
{
    std::ifstream stream (file, std::ios::binary);
    // A missing file reads as empty text. The checks that compare with "from" or "to" therefore
    // fail for a file that has been moved away or removed.
    return { std::istreambuf_iterator<char> (stream), {} };
}

/** True when the file can be neither opened nor locked as ours: somebody holds it. */
bool isKeptOut (const fs::path& file)
{
    // Must not create: asking about a missing file would otherwise leave one behind.
    const auto opened = openToHold (file, false);

    // No handle can also mean that the file is missing or is a folder, which does not count as
    // kept out.
    if (opened.handle == noHandle)
        return opened.isHeldByAnother;

    const auto lock = lockExclusively (opened.handle);
    // Gives up the lock that the question may just have taken, so that asking leaves the file free
    // for the next holder.
    close (opened.handle);
    return lock == Lock::heldByAnother;
}

// The defaults are the answer when the program could not be started or, outside Windows, was ended
// by a signal: exit code -1 and no process id.
struct Finished
{
    std::uint64_t processId = 0;
    int exitCode = -1;
};

/** Runs this program again with the arguments, and waits until it has finished. */
Finished runAgain (std::string_view argument, const fs::path& file = {})
{
#ifdef _WIN32
    // A string of our own, because CreateProcessW may write into the command line it is given. The
    // file is passed even when it is empty, as "", so the second program gets three arguments in
    // either case, its own path included.
    auto commandLine =
        L"\"" + programPath.wstring() + L"\" " + fs::path (argument).wstring() + L" \"" + file.wstring() + L"\"";
    STARTUPINFOW startup { sizeof (startup) };
    PROCESS_INFORMATION process {};

    if (! CreateProcessW (nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return {};

    WaitForSingleObject (process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess (process.hProcess, &exitCode);
    CloseHandle (process.hThread);
    CloseHandle (process.hProcess);
    return { process.dwProcessId, static_cast<int> (exitCode) };
#else
    // Named strings, because the argument list below only points into them and they have to live
    // until the program is started.
    const std::string program = programPath, first (argument), second = file;
    std::vector<char*> arguments { const_cast<char*> (program.c_str()), const_cast<char*> (first.c_str()),
                                   const_cast<char*> (second.c_str()), nullptr };
    pid_t child = 0;
    int status = 0;

    // The order counts: there is a child to wait for only once the start has succeeded. Waiting
    // also collects the child, without which its id would still name a process after its end.
    if (posix_spawn (&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0
        || waitpid (child, &status, 0) != child || ! WIFEXITED (status))
        return {};

    return { static_cast<std::uint64_t> (child), WEXITSTATUS (status) };
#endif
}

/** Has a file open as a virus scanner does: for reading, sharing all but its removal. */
class Scanner
{
public:
    explicit Scanner (const fs::path& file)
    {
#ifdef _WIN32
        // FILE_SHARE_DELETE is left out, and that is what makes Windows refuse to rename, replace
        // or remove the file while this handle is open.
        handle = reinterpret_cast<Handle> (CreateFileW (file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
#else
        // Close-on-exec keeps the descriptor out of programs started meanwhile, which would
        // otherwise hold the file open too.
        handle = open (file.c_str(), O_RDONLY | O_CLOEXEC);
#endif
    }

    ~Scanner()
    {
        finish();
    }

    bool isScanning() const
    {
        return handle != noHandle;
    }

    Handle getHandle() const
    {
        return handle;
    }

    void finish()
    {
        // The handle is reset as it is closed, so the destructor's call does nothing after an
        // earlier finish. The two calls must not overlap: a thread that finishes the scan has to
        // be joined before the scanner is destroyed.
        if (handle != noHandle)
            close (std::exchange (handle, noHandle));
    }

private:
    Handle handle = noHandle;
};

/** Closes the file after a while, on a thread of its own. */
class ScanFinisher
{
public:
    // Keeps a reference to the scanner, which must outlive this object. Declaring the finisher
    // after the scanner ensures that, as it is then destroyed, and its thread joined, first.
    ScanFinisher (Scanner& scanner, std::chrono::milliseconds delay)
        : thread (
            [&scanner, delay]
            {
                std::this_thread::sleep_for (delay);
                scanner.finish();
            })
    {
    }

    ~ScanFinisher() { thread.join(); }

private:
    std::thread thread;
};

#ifndef _WIN32
/** A folder that the test may not read, as root too, who is taken for nobody meanwhile. */
class UnreadableFolder
{
public:
    explicit UnreadableFolder (fs::path folderToHide) : folder (std::move (folderToHide))
    {
        // Write and enter, but not read: the owner can still reach a file by its name but cannot
        // list the folder. This has to come before the change of user, since only the owner or
        // root may change the mode.
        chmod (folder.c_str(), S_IWUSR | S_IXUSR);

        constexpr uid_t nobody = 65534;

        // Root ignores the permission bits, so the effective user changes to one who has no rights
        // here. The real user stays root, which is what allows the way back. Ends the program on
        // failure, as the test would otherwise read the folder as root.
        if (getuid() == 0 && seteuid (nobody) != 0)
            std::abort();
    }

    ~UnreadableFolder()
    {
        // getuid gives the real user, which seteuid has not changed, so this holds exactly when
        // the constructor switched. Later tests must not run as the wrong user, hence the abort.
        if (getuid() == 0 && seteuid (0) != 0)
            std::abort();

        // Back to full rights, so that the scratch folder around it can be removed with its
        // content.
        chmod (folder.c_str(), S_IRWXU);
    }

private:
    fs::path folder;
};
#endif

TEST (NativeFiles, CreatesAFileOnlyWhereNoneStands)
{
    const Scratch scratch;
    const auto file = scratch / "new.txt", standing = scratch / "standing.txt";
    writeText (standing, "kept");

    const auto handle = createExclusively (file);
    ASSERT_NE (handle, noHandle);
    EXPECT_TRUE (isOpenForWriting (handle));

    // A name is taken whether its file is still open, closed long ago, or a folder; the text check
    // below shows that the refusal did not empty the file.
    EXPECT_EQ (createExclusively (file), noHandle);
    EXPECT_EQ (createExclusively (standing), noHandle);
    EXPECT_EQ (createExclusively (scratch.folder), noHandle);
    EXPECT_EQ (readText (standing), "kept");
    close (handle);

    // As an NFS client's disk asks, which locks only a file that is open for writing.
    const Scanner reader (standing);
    ASSERT_TRUE (reader.isScanning());
    EXPECT_FALSE (isOpenForWriting (reader.getHandle()));
}

TEST (NativeFiles, OpensOnlyFilesToHold)
{
    const Scratch scratch;
    const auto missing = scratch / "missing.txt", made = scratch / "made.txt";

    // A missing file that may not be created, then a folder with and without leave to create. None
    // of them may be reported as held by another, or a caller would take a plain failure for a
    // rival.
    for (const auto& [path, mayCreate] :
         { std::pair (missing, false), std::pair (scratch.folder, false), std::pair (scratch.folder, true) })
    {
        const auto opened = openToHold (path, mayCreate);
        EXPECT_EQ (opened.handle, noHandle) << path;
        EXPECT_FALSE (opened.isHeldByAnother) << path;
    }

    EXPECT_FALSE (fs::exists (missing));

    const auto opened = openToHold (made, true);
    ASSERT_NE (opened.handle, noHandle);
    EXPECT_TRUE (isOpenForWriting (opened.handle));
    EXPECT_TRUE (fs::is_regular_file (made));
    close (opened.handle);
}

TEST (NativeFiles, AHeldFileKeepsOutEveryOtherHolderUntilItCloses)
{
    const Scratch scratch;
    const auto file = scratch / "held.txt";
    const auto handle = createExclusively (file);
    ASSERT_NE (handle, noHandle);
    ASSERT_EQ (lockExclusively (handle), Lock::exclusive);

    // Asked from this process and then from another one, because some locks belong to a process as
    // a whole and would not stop a second handle within it.
    EXPECT_TRUE (isKeptOut (file));
    EXPECT_EQ (runAgain (tryToHoldArgument, file).exitCode, keptOutCode);

    // Closing alone has to release the lock; nothing unlocks it explicitly.
    close (handle);
    EXPECT_FALSE (isKeptOut (file));
    EXPECT_EQ (runAgain (tryToHoldArgument, file).exitCode, heldCode);
}

TEST (NativeFiles, WritesFlushesAndReadsBackTheWholeFile)
{
    const Scratch scratch;
    const auto handle = createExclusively (scratch / "file.txt");
    ASSERT_NE (handle, noHandle);

    const std::string text (5000, 'k');
    ASSERT_TRUE (writeAll (handle, text.data(), text.size()));
    // Has to go on where the first write ended: 5000 bytes and 3 more make 5003.
    ASSERT_TRUE (writeAll (handle, "end", 3));
    EXPECT_TRUE (flush (handle));

    const auto whole = text + "end";
    // Reading has to start at the file's beginning although the writes left off at its end. A
    // limit of 65536 gives all 5003 bytes; a limit of 5002 gives nothing at all, not a shortened
    // text.
    EXPECT_EQ (readAll (handle, 1 << 16), std::vector<char> (whole.begin(), whole.end()));
    EXPECT_EQ (readAll (handle, static_cast<std::int64_t> (whole.size()) - 1), std::nullopt);
    close (handle);
}

TEST (NativeFiles, IdentifiesAFileByWhatItIsNotByItsName)
{
    const Scratch scratch;
    const auto file = scratch / "file.txt", link = scratch / "link.txt", other = scratch / "other.txt";
    const auto handle = createExclusively (file);
    ASSERT_NE (handle, noHandle);
    writeText (other, "other");

    const auto identity = identify (file);
    ASSERT_TRUE (identity);
    EXPECT_EQ (identify (handle), identity);
    EXPECT_NE (identify (other), identity);
    EXPECT_EQ (identify (scratch / "missing.txt"), std::nullopt);

    // A second name for the same file, so the identity must be the same.
    fs::create_hard_link (file, link);
    EXPECT_EQ (identify (link), identity);

    // Taken before the move, after which other.txt no longer exists. The name file.txt must then
    // carry this identity and not its old one.
    const auto replacement = identify (other);
    close (handle);
    ASSERT_TRUE (moveReplacing (other, file));
    EXPECT_EQ (identify (file), replacement);
    EXPECT_NE (identify (file), identity);
}

TEST (NativeFiles, MovesWithoutReplacingOnlyOntoAFreeName)
{
    const Scratch scratch;
    const auto from = scratch / "from.txt", to = scratch / "to.txt", free = scratch / "free.txt";
    writeText (from, "from");
    writeText (to, "to");

    // A refused move must leave both files as they were, source included.
    EXPECT_FALSE (moveWithoutReplacing (from, to));
    EXPECT_EQ (readText (from), "from");
    EXPECT_EQ (readText (to), "to");

    EXPECT_TRUE (moveWithoutReplacing (from, free));
    EXPECT_FALSE (fs::exists (from));
    EXPECT_EQ (readText (free), "from");
}

TEST (NativeFiles, MovesReplacingTheFileThatStands)
{
    const Scratch scratch;
    const auto from = scratch / "from.txt", to = scratch / "to.txt";
    writeText (from, "from");
    writeText (to, "to");
    const auto moved = identify (from);

    EXPECT_TRUE (moveReplacing (from, to));
    EXPECT_FALSE (fs::exists (from));
    EXPECT_EQ (readText (to), "from");
    EXPECT_EQ (identify (to), moved); // what lets the caller replace only the file it expects
    // The source went with the first move, so a second one has nothing to move and must fail.
    EXPECT_FALSE (moveReplacing (from, to));
}

TEST (NativeFiles, RemovesAFileThatItsHolderKeepsOpen)
{
    const Scratch scratch;
    const auto file = scratch / "file.txt";
    const auto handle = createExclusively (file);
    ASSERT_NE (handle, noHandle);
    EXPECT_FALSE (isRemovalPending (handle));

    // Removal has to succeed while our own handle is open; the name is certain to be gone only
    // after the close below.
    EXPECT_TRUE (removeFile (file));

    // Windows takes the name at once, or keeps it only while the removal is pending; Wine does neither.
    if (! runsUnderWine())
    {
        EXPECT_TRUE (isRemovalPending (handle) || ! identify (file));
    }

    close (handle);

    EXPECT_FALSE (fs::exists (file));
    // Removing a file that is no longer there counts as a failure.
    EXPECT_FALSE (removeFile (file));
}

TEST (NativeFiles, FlushesAFolderThatIsThere)
{
    const Scratch scratch;
    writeText (scratch / "file.txt", "text");

    EXPECT_TRUE (flushFolder (scratch.folder));
    EXPECT_FALSE (flushFolder (scratch / "missing"));
}

TEST (NativeFiles, ListsTheFilesInAFolderAndNoneWhereNoFolderIs)
{
    const Scratch scratch;
    writeText (scratch / "b.txt", "b");
    writeText (scratch / "a.txt", "a");
    // Neither this folder nor the link to it below may appear in the list, which is of files only.
    fs::create_directory (scratch / "folder");

    // Where the system lets us link at all, a link counts as what it leads to.
    std::error_code noLinks;
    // Creating links can be refused, on Windows for want of a privilege. The error code then
    // shortens the expected list instead of failing the test.
    fs::create_symlink (scratch / "a.txt", scratch / "linked.txt", noLinks);
    fs::create_directory_symlink (scratch / "folder", scratch / "linked folder", noLinks);

    auto names = listFiles (scratch.folder);
    ASSERT_TRUE (names);
    // Folders are listed in no particular order, so the names are sorted before they are compared.
    // They are bare names, without the folder's path.
    std::ranges::sort (*names);
    const auto expected =
        noLinks ? std::vector<Path> { "a.txt", "b.txt" } : std::vector<Path> { "a.txt", "b.txt", "linked.txt" };
    EXPECT_EQ (*names, expected);

    // No folder there, or a file in its place, gives an empty list; a missing value is kept for a
    // folder that stands but cannot be read.
    for (const auto& nothing : { scratch / "missing", scratch / "a.txt" })
        EXPECT_EQ (listFiles (nothing), std::vector<Path>()) << nothing;
}

TEST (NativeFiles, ListsNoFilesOfAFolderThatCannotBeRead)
{
#ifdef _WIN32
    GTEST_SKIP() << "Wine keeps no access lists, and runs as root";
#else
    const Scratch scratch;
    const auto hidden = scratch / "hidden";
    fs::create_directory (hidden);
    writeText (hidden / "file.txt", "text");

    // Made after the file is written and declared after the scratch folder, so the rights and the
    // user are restored before the scratch folder is removed.
    const UnreadableFolder unreadable (hidden);
    EXPECT_EQ (listFiles (hidden), std::nullopt);
#endif
}

TEST (NativeFiles, TellsAProcessThatRunsFromOneThatIsGone)
{
    EXPECT_TRUE (isProcessRunning (currentProcessId()));

    // Returns only after the program has ended, so its id is known and no longer in use by it.
    const auto finished = runAgain (exitArgument);
    ASSERT_EQ (finished.exitCode, 0);
    EXPECT_FALSE (isProcessRunning (finished.processId));
}

TEST (NativeFiles, AFileThatAScannerHasOpenIsWaitedForThenLeftAsItWas)
{
    using namespace std::chrono_literals;

    // Each step has an operation, the file that is in its way, and a check that nothing has
    // changed. For "move", untouched means that from.txt still reads "from" and free.txt does not
    // exist.
    const struct
    {
        const char* step;
        const char* scanned; // the file that the scanner has open
        std::function<bool (const Scratch&)> take;
        std::function<bool (const Scratch&)> isUntouched;
    } steps[] { { "move", "from.txt", [] (auto& s) { return moveWithoutReplacing (s / "from.txt", s / "free.txt"); },
                  [] (auto& s) { return readText (s / "from.txt") == "from" && ! fs::exists (s / "free.txt"); } },
                { "replace", "to.txt", [] (auto& s) { return moveReplacing (s / "from.txt", s / "to.txt"); },
                  [] (auto& s) { return readText (s / "from.txt") == "from" && readText (s / "to.txt") == "to"; } },
                { "removal", "from.txt", [] (auto& s) { return removeFile (s / "from.txt"); },
                  [] (auto& s) { return readText (s / "from.txt") == "from"; } } };

    for (const auto& [step, scanned, take, isUntouched] : steps)
    {
        // With the scan done after 150 ms, the operation must wait and then succeed. With the scan
        // going on, it must give up on Windows and leave the files alone. Each round has fresh
        // files, as a success uses them up.
        for (const auto isFinishedInTime : { true, false })
        {
            SCOPED_TRACE (std::string (step) + (isFinishedInTime ? ", the scan done in time" : ", the scan going on"));
            const Scratch scratch;
            writeText (scratch / "from.txt", "from");
            writeText (scratch / "to.txt", "to");

            Scanner scanner (scratch / scanned);
            ASSERT_TRUE (scanner.isScanning());
            std::optional<ScanFinisher> finisher;

            if (isFinishedInTime)
                finisher.emplace (scanner, 150ms);

            // Elsewhere than on Windows, an open file stops none of these.
            if (isFinishedInTime || ! isWindows)
            {
                EXPECT_TRUE (take (scratch));
                // Shows that the check can tell a change, without which its success in the other
                // branch would prove nothing.
                EXPECT_FALSE (isUntouched (scratch));
            }
            else
            {
                EXPECT_FALSE (take (scratch));
                EXPECT_TRUE (isUntouched (scratch));
            }
        }
    }
}
} // namespace
} // namespace quenza::native

int main (int argc, char** argv)
{
    using namespace quenza::native;

#ifdef _WIN32
    std::wstring ownPath (MAX_PATH, L'\0');
    // Cuts the buffer to the length that was written, so the path does not end in null characters.
    ownPath.resize (GetModuleFileNameW (nullptr, ownPath.data(), static_cast<DWORD> (ownPath.size())));
    programPath = ownPath;
#else
    programPath = argv[0];
#endif

    // Exactly three: the program, the argument and the file to try. This must come before the
    // tests, or the second program would run them all and start further programs itself.
    if (argc == 3 && argv[1] == tryToHoldArgument)
        return isKeptOut (argv[2]) ? keptOutCode : heldCode;

    // runAgain passes an empty file name here too, so there are three arguments in practice; the
    // file is not looked at.
    if (argc >= 2 && argv[1] == exitArgument)
        return 0;

    testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
