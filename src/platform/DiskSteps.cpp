#include "platform/DiskSteps.h"

#include <atomic>
#include <mutex>

#if JUCE_WINDOWS
    #ifndef WIN32_LEAN_AND_MEAN
        #define WIN32_LEAN_AND_MEAN
    #endif
    #ifndef NOMINMAX
        #define NOMINMAX
    #endif
    #include <windows.h>
#else
    #include <cerrno>
    #include <csignal>
    #include <cstdio>
    #include <dirent.h>
    #include <fcntl.h>
    #include <sys/file.h>
    #include <sys/stat.h>
    #include <unistd.h>
#endif

namespace quenza
{
namespace
{
using Step = DiskSteps::Step;

// Journals are small; anything larger under their names is not ours.
constexpr std::int64_t largestReadBytes = 1 << 16;

DiskSteps& systemDisk()
{
    static DiskSteps disk;
    return disk;
}

std::atomic<DiskSteps*> standIn { nullptr }; // read by the loader thread too, which exports samples

bool allows (Step step, const juce::File& file)
{
    return DiskSteps::current().allows (step, file);
}

juce::File found (const juce::File& file)
{
    return DiskSteps::current().find (file);
}

#if JUCE_WINDOWS
using Handle = HANDLE;

Handle handleOf (std::intptr_t handle)
{
    return reinterpret_cast<Handle> (handle);
}

const wchar_t* nameOf (const juce::String& path)
{
    return path.toWideCharPointer();
}

std::optional<FileIdentity> identityOf (const BY_HANDLE_FILE_INFORMATION& info)
{
    return FileIdentity { info.dwVolumeSerialNumber,
                          static_cast<std::uint64_t> (info.nFileIndexHigh) << 32 | info.nFileIndexLow };
}

/** Others may remove or rename the file meanwhile, as the holder does itself when it is done, but not open it. */
Handle openHeld (const juce::File& file, DWORD access, DWORD disposition)
{
    const auto path = file.getFullPathName();
    return CreateFileW (nameOf (path), access, FILE_SHARE_DELETE, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

/** A scanner or a sync tool that has the file open for a moment makes a move or a removal fail; such a step is tried
    again for half a second before it counts as failed.
*/
template <typename Action>
bool retriedWhileShared (Action&& action)
{
    for (auto attempt = 0;; ++attempt)
    {
        if (action() != 0)
            return true;

        const auto error = GetLastError();

        if ((error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION) || attempt == 10)
            return false;

        Sleep (50);
    }
}
#else
enum class Lock
{
    exclusive,
    heldByAnother,
    unavailable // the disk cannot lock, or not so: nobody can tell who else holds the file
};

constexpr mode_t readAndWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH; // less the umask

Lock lockExclusively (const juce::File& file, int descriptor)
{
    // Asked of the descriptor itself, so that a stand-in for a network disk sees what the disk would.
    const auto isOpenForWriting = (fcntl (descriptor, F_GETFL) & O_ACCMODE) != O_RDONLY;

    if (! DiskSteps::current().locks (file, isOpenForWriting))
        return Lock::unavailable;

    for (;;)
    {
        if (flock (descriptor, LOCK_EX | LOCK_NB) == 0)
            return Lock::exclusive;

        if (errno != EINTR)
            return errno == EWOULDBLOCK ? Lock::heldByAnother : Lock::unavailable;
    }
}

int descriptorOf (std::intptr_t handle)
{
    return static_cast<int> (handle);
}

std::optional<FileIdentity> identityOf (const struct stat& status)
{
    return FileIdentity { static_cast<std::uint64_t> (status.st_dev), static_cast<std::uint64_t> (status.st_ino) };
}
#endif
} // namespace

juce::String newScratchKey()
{
    // Not a juce::Uuid, whose seeding is not safe for two threads at once: the loader writes samples while the editor
    // writes presets.
    static std::mutex lock;
    static juce::Random random;
    const std::scoped_lock scoped (lock);
    juce::String key;

    for (auto half = 0; half < 2; ++half)
        key << juce::String::toHexString (random.nextInt64()).paddedLeft ('0', 16);

    return key;
}

DiskSteps& DiskSteps::current()
{
    auto* steps = standIn.load();
    return steps != nullptr ? *steps : systemDisk();
}

DiskSteps::StandIn::StandIn (DiskSteps& steps) : previous (standIn.exchange (&steps)) {}

DiskSteps::StandIn::~StandIn()
{
    standIn.store (previous);
}

//==============================================================================
HeldFile::HeldFile (juce::File heldFile, std::intptr_t osHandle, bool isExclusive)
    : file (std::move (heldFile)),
      handle (osHandle),
      exclusive (isExclusive)
{
}

HeldFile::HeldFile (HeldFile&& other) noexcept
    : file (std::move (other.file)),
      handle (std::exchange (other.handle, -1)),
      exclusive (other.exclusive)
{
}

std::optional<HeldFile> HeldFile::create (const juce::File& file)
{
    // The disk may take the name for a file of another letter case.
    if (! allows (Step::open, file) || identify (file))
        return std::nullopt;

#if JUCE_WINDOWS
    const auto handle = openHeld (file, GENERIC_READ | GENERIC_WRITE, CREATE_NEW);

    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;

    HeldFile held (file, reinterpret_cast<std::intptr_t> (handle),
                   allows (Step::lock, file) && DiskSteps::current().locks (file, true));
#else
    const auto descriptor =
        open (file.getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, readAndWrite);

    if (descriptor < 0)
        return std::nullopt;

    const auto lock = allows (Step::lock, file) ? lockExclusively (file, descriptor) : Lock::unavailable;
    HeldFile held (file, descriptor, lock == Lock::exclusive);

    if (lock == Lock::heldByAnother)
        return std::nullopt;
#endif

    // Another program that opened the name before this one held it may have taken it for left over, and removed it.
    if (! held.isStillNamed())
        return std::nullopt;

    return held;
}

HeldFile::Attempt HeldFile::tryToHold (const juce::File& file, Opening opening)
{
    const auto name = found (file);

#if JUCE_WINDOWS
    const auto handle =
        openHeld (name, GENERIC_READ | GENERIC_WRITE, opening == Opening::existing ? OPEN_EXISTING : OPEN_ALWAYS);

    if (handle == INVALID_HANDLE_VALUE)
        return { std::nullopt, GetLastError() == ERROR_SHARING_VIOLATION };

    if (GetFileType (handle) != FILE_TYPE_DISK)
    {
        CloseHandle (handle);
        return {};
    }

    // Nobody else opens it while it is open so, where the disk keeps to that.
    return { HeldFile (name, reinterpret_cast<std::intptr_t> (handle), DiskSteps::current().locks (name, true)) };
#else
    // For writing too, since some disks lock nothing else exclusively; not blocking, in case a pipe stands there.
    const auto flags = O_RDWR | O_NONBLOCK | O_CLOEXEC | (opening == Opening::existingOrNew ? O_CREAT : 0);
    const auto descriptor = open (name.getFullPathName().toRawUTF8(), flags, readAndWrite);
    struct stat status = {};

    if (descriptor < 0)
        return {};

    if (fstat (descriptor, &status) != 0 || ! S_ISREG (status.st_mode))
    {
        close (descriptor);
        return {};
    }

    const auto lock = lockExclusively (name, descriptor);

    if (lock == Lock::heldByAnother)
    {
        close (descriptor);
        return { std::nullopt, true };
    }

    return { HeldFile (name, descriptor, lock == Lock::exclusive) };
#endif
}

std::optional<HeldFile> HeldFile::hold (const juce::File& file)
{
    return std::move (tryToHold (file, Opening::existing).held);
}

HeldFile::~HeldFile()
{
    if (handle == -1)
        return;

#if JUCE_WINDOWS
    CloseHandle (handleOf (handle));
#else
    close (descriptorOf (handle));
#endif
}

bool HeldFile::write (const void* data, std::size_t numBytes)
{
    if (! allows (Step::write, file))
        return false;

    for (const auto* bytes = static_cast<const char*> (data); numBytes > 0;)
    {
#if JUCE_WINDOWS
        DWORD written = 0;
        const auto chunk = static_cast<DWORD> (std::min<std::size_t> (numBytes, 1 << 30));

        if (! WriteFile (handleOf (handle), bytes, chunk, &written, nullptr) || written == 0)
            return false;
#else
        const auto written = ::write (descriptorOf (handle), bytes, numBytes);

        if (written < 0 && errno == EINTR)
            continue;

        if (written <= 0)
            return false;
#endif

        bytes += written;
        numBytes -= static_cast<std::size_t> (written);
    }

    return true;
}

bool HeldFile::flush()
{
    if (! allows (Step::flush, file))
        return false;

#if JUCE_WINDOWS
    return FlushFileBuffers (handleOf (handle)) != 0;
#else
    return fsync (descriptorOf (handle)) == 0;
#endif
}

std::optional<juce::MemoryBlock> HeldFile::read() const
{
    juce::MemoryBlock bytes;

#if JUCE_WINDOWS
    LARGE_INTEGER size {};

    if (! GetFileSizeEx (handleOf (handle), &size) || size.QuadPart > largestReadBytes
        || SetFilePointer (handleOf (handle), 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
        return std::nullopt;

    bytes.setSize (static_cast<std::size_t> (size.QuadPart));
    DWORD numRead = 0;

    if (! ReadFile (handleOf (handle), bytes.getData(), static_cast<DWORD> (bytes.getSize()), &numRead, nullptr))
        return std::nullopt;

    bytes.setSize (numRead);
#else
    struct stat status = {};

    if (fstat (descriptorOf (handle), &status) != 0 || status.st_size > largestReadBytes)
        return std::nullopt;

    bytes.setSize (static_cast<std::size_t> (status.st_size));
    std::size_t numRead = 0;

    while (numRead < bytes.getSize())
    {
        const auto result = pread (descriptorOf (handle), static_cast<char*> (bytes.getData()) + numRead,
                                   bytes.getSize() - numRead, static_cast<off_t> (numRead));

        if (result < 0 && errno == EINTR)
            continue;

        if (result < 0)
            return std::nullopt;

        if (result == 0)
            break;

        numRead += static_cast<std::size_t> (result);
    }

    bytes.setSize (numRead);
#endif

    return bytes;
}

std::optional<FileIdentity> HeldFile::getIdentity() const
{
#if JUCE_WINDOWS
    BY_HANDLE_FILE_INFORMATION info {};

    if (! GetFileInformationByHandle (handleOf (handle), &info))
        return std::nullopt;

    return identityOf (info);
#else
    struct stat status = {};

    if (fstat (descriptorOf (handle), &status) != 0)
        return std::nullopt;

    return identityOf (status);
#endif
}

bool HeldFile::isStillNamed() const
{
#if JUCE_WINDOWS
    FILE_STANDARD_INFO info {};

    if (! GetFileInformationByHandleEx (handleOf (handle), FileStandardInfo, &info, sizeof (info))
        || info.DeletePending)
        return false;
#endif

    const auto identity = getIdentity();
    return identity && identity == identify (file);
}

//==============================================================================
std::optional<FileIdentity> identify (const juce::File& file)
{
    const auto path = found (file).getFullPathName();

#if JUCE_WINDOWS
    const auto handle = CreateFileW (nameOf (path), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;

    BY_HANDLE_FILE_INFORMATION info {};
    const auto isKnown = GetFileInformationByHandle (handle, &info) != 0;
    CloseHandle (handle);

    if (! isKnown)
        return std::nullopt;

    return identityOf (info);
#else
    struct stat status = {};

    if (lstat (path.toRawUTF8(), &status) != 0)
        return std::nullopt;

    return identityOf (status);
#endif
}

std::optional<juce::Array<juce::File>> listFolder (const juce::File& folder, const juce::String& wildcard)
{
    if (! allows (Step::list, folder))
        return std::nullopt;

    // As JUCE's own listings match, on every system.
    juce::Array<juce::File> files;
    const auto add = [&] (const juce::String& name)
    {
        if (name != "." && name != ".." && name.matchesWildcard (wildcard, true))
            files.add (folder.getChildFile ("./" + name));
    };

#if JUCE_WINDOWS
    WIN32_FIND_DATAW entry {};
    const auto pattern = folder.getChildFile ("*").getFullPathName();
    const auto search = FindFirstFileW (nameOf (pattern), &entry);

    if (search == INVALID_HANDLE_VALUE)
    {
        const auto error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_DIRECTORY
                   ? std::optional (files)
                   : std::nullopt;
    }

    do
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            add (juce::String (entry.cFileName));
    while (FindNextFileW (search, &entry));

    const auto isComplete = GetLastError() == ERROR_NO_MORE_FILES;
    FindClose (search);
#else
    auto* const stream = opendir (folder.getFullPathName().toRawUTF8());

    // Nothing that stands there is a folder.
    if (stream == nullptr)
        return errno == ENOENT || errno == ENOTDIR ? std::optional (files) : std::nullopt;

    errno = 0;

    while (const auto* entry = readdir (stream)) // NOLINT(concurrency-mt-unsafe): the stream is this call's alone
    {
        struct stat status = {};
        const auto name = juce::String::fromUTF8 (entry->d_name);

        // Links count as what they lead to, as they do for everybody else who opens the folder.
        if (entry->d_type == DT_REG
            || ((entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK)
                && stat ((folder.getFullPathName() + "/" + name).toRawUTF8(), &status) == 0
                && S_ISREG (status.st_mode)))
            add (name);

        errno = 0;
    }

    const auto isComplete = errno == 0;
    closedir (stream);
#endif

    return isComplete ? std::optional (files) : std::nullopt;
}

bool moveWithoutReplacing (const juce::File& from, const juce::File& to, std::optional<FileIdentity> movedAway)
{
    // The check comes first for the disks that ignore letter case, and is all that a disk without an exclusive move
    // allows. A move that it stops is no step.
    const auto standing = identify (to);

    if ((standing && standing != movedAway) || ! allows (Step::move, to))
        return false;

    const auto source = found (from).getFullPathName();
    const auto& target = to.getFullPathName();

    // An entry that the disk keeps for a file that has left the name: a move that may replace passes over it, and
    // replaces nothing that anybody holds.
    if (standing)
    {
#if JUCE_WINDOWS
        return retriedWhileShared (
            [&] {
                return MoveFileExW (nameOf (source), nameOf (target),
                                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
            });
#else
        return std::rename (source.toRawUTF8(), target.toRawUTF8()) == 0;
#endif
    }

#if JUCE_WINDOWS
    return retriedWhileShared ([&] { return MoveFileExW (nameOf (source), nameOf (target), MOVEFILE_WRITE_THROUGH); });
#else
    #if JUCE_LINUX
    if (renameat2 (AT_FDCWD, source.toRawUTF8(), AT_FDCWD, target.toRawUTF8(), RENAME_NOREPLACE) == 0)
        return true;

    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    #endif

    return std::rename (source.toRawUTF8(), target.toRawUTF8()) == 0;
#endif
}

bool moveReplacing (const juce::File& from, const juce::File& to, std::optional<FileIdentity> expected)
{
    if (! expected)
        return moveWithoutReplacing (from, to);

    if (identify (to) != expected || ! allows (Step::move, to))
        return false;

    const auto source = found (from).getFullPathName(), target = found (to).getFullPathName();

#if JUCE_WINDOWS
    return retriedWhileShared (
        [&]
        { return MoveFileExW (nameOf (source), nameOf (target), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH); });
#else
    return std::rename (source.toRawUTF8(), target.toRawUTF8()) == 0;
#endif
}

bool removeFile (const juce::File& file)
{
    if (! allows (Step::remove, file))
        return false;

    const auto path = found (file).getFullPathName();

#if JUCE_WINDOWS
    return retriedWhileShared ([&] { return DeleteFileW (nameOf (path)); });
#else
    return unlink (path.toRawUTF8()) == 0;
#endif
}

bool flushFolder (const juce::File& folder)
{
    if (! allows (Step::flushFolder, folder))
        return false;

#if JUCE_WINDOWS
    const auto path = folder.getFullPathName();
    const auto handle =
        CreateFileW (nameOf (path), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);

    // Where a folder cannot be opened so or flushed on its own, every move is written through at least.
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_ACCESS_DENIED;

    const auto isFlushed = FlushFileBuffers (handle) != 0 || GetLastError() == ERROR_INVALID_FUNCTION;
    CloseHandle (handle);
    return isFlushed;
#else
    const auto descriptor = open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    if (descriptor < 0)
        return false;

    // A disk that cannot flush a folder's names on their own says so; there is nothing more to ask of it.
    const auto isFlushed = fsync (descriptor) == 0 || errno == EINVAL;
    close (descriptor);
    return isFlushed;
#endif
}

std::uint64_t currentProcessId()
{
#if JUCE_WINDOWS
    return GetCurrentProcessId();
#else
    return static_cast<std::uint64_t> (getpid());
#endif
}

bool isProcessRunning (std::uint64_t processId)
{
#if JUCE_WINDOWS
    const auto process = OpenProcess (SYNCHRONIZE, FALSE, static_cast<DWORD> (processId));

    // One that we may not ask after is running, as is one whose number cannot be a process's.
    if (process == nullptr)
        return GetLastError() != ERROR_INVALID_PARAMETER;

    const auto isRunning = WaitForSingleObject (process, 0) == WAIT_TIMEOUT;
    CloseHandle (process);
    return isRunning;
#else
    const auto id = static_cast<pid_t> (processId);

    if (id <= 0 || static_cast<std::uint64_t> (id) != processId)
        return true;

    return kill (id, 0) == 0 || errno != ESRCH;
#endif
}
} // namespace quenza
