#include "platform/native/NativeFiles.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quenza::native
{
namespace
{
constexpr mode_t readAndWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH; // less the umask

int descriptorOf (Handle handle)
{
    return static_cast<int> (handle);
}

FileIdentity identityOf (const struct stat& status)
{
    return { static_cast<std::uint64_t> (status.st_dev), static_cast<std::uint64_t> (status.st_ino) };
}
} // namespace

Handle createExclusively (const Path& file)
{
    return open (file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, readAndWrite);
}

Opened openToHold (const Path& file, bool mayCreate)
{
    // For writing too, since some disks lock nothing else exclusively; not blocking, in case a pipe stands there.
    const auto descriptor =
        open (file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | (mayCreate ? O_CREAT : 0), readAndWrite);
    struct stat status = {};

    if (descriptor < 0)
        return {};

    if (fstat (descriptor, &status) != 0 || ! S_ISREG (status.st_mode))
    {
        ::close (descriptor);
        return {};
    }

    return { descriptor };
}

void close (Handle handle)
{
    ::close (descriptorOf (handle));
}

Lock lockExclusively (Handle handle)
{
    for (;;)
    {
        if (flock (descriptorOf (handle), LOCK_EX | LOCK_NB) == 0)
            return Lock::exclusive;

        if (errno != EINTR)
            return errno == EWOULDBLOCK ? Lock::heldByAnother : Lock::unavailable;
    }
}

bool isOpenForWriting (Handle handle)
{
    return (fcntl (descriptorOf (handle), F_GETFL) & O_ACCMODE) != O_RDONLY;
}

bool writeAll (Handle handle, const void* data, std::size_t numBytes)
{
    for (const auto* bytes = static_cast<const char*> (data); numBytes > 0;)
    {
        const auto written = ::write (descriptorOf (handle), bytes, numBytes);

        if (written < 0 && errno == EINTR)
            continue;

        if (written <= 0)
            return false;

        bytes += written;
        numBytes -= static_cast<std::size_t> (written);
    }

    return true;
}

bool flush (Handle handle)
{
    return fsync (descriptorOf (handle)) == 0;
}

std::optional<std::vector<char>> readAll (Handle handle, std::int64_t largestBytes)
{
    struct stat status = {};

    if (fstat (descriptorOf (handle), &status) != 0 || status.st_size > largestBytes)
        return std::nullopt;

    std::vector<char> bytes (static_cast<std::size_t> (status.st_size));
    std::size_t numRead = 0;

    while (numRead < bytes.size())
    {
        const auto result =
            pread (descriptorOf (handle), bytes.data() + numRead, bytes.size() - numRead, static_cast<off_t> (numRead));

        if (result < 0 && errno == EINTR)
            continue;

        if (result < 0)
            return std::nullopt;

        if (result == 0)
            break;

        numRead += static_cast<std::size_t> (result);
    }

    bytes.resize (numRead);
    return bytes;
}

std::optional<FileIdentity> identify (Handle handle)
{
    struct stat status = {};

    if (fstat (descriptorOf (handle), &status) != 0)
        return std::nullopt;

    return identityOf (status);
}

std::optional<FileIdentity> identify (const Path& file)
{
    struct stat status = {};

    if (lstat (file.c_str(), &status) != 0)
        return std::nullopt;

    return identityOf (status);
}

bool isRemovalPending (Handle)
{
    // A removal takes the name at once here, whoever has the file open.
    return false;
}

std::optional<std::vector<Path>> listFiles (const Path& folder)
{
    std::vector<Path> names;
    auto* const stream = opendir (folder.c_str());

    // Nothing that stands there is a folder.
    if (stream == nullptr)
        return errno == ENOENT || errno == ENOTDIR ? std::optional (names) : std::nullopt;

    errno = 0;

    while (const auto* entry = readdir (stream)) // NOLINT(concurrency-mt-unsafe): the stream is this call's alone
    {
        struct stat status = {};
        const Path name (entry->d_name);

        // Links count as what they lead to, as they do for everybody else who opens the folder.
        if (name != "." && name != ".."
            && (entry->d_type == DT_REG
                || ((entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK)
                    && stat ((folder / name).c_str(), &status) == 0 && S_ISREG (status.st_mode))))
            names.push_back (name);

        errno = 0;
    }

    const auto isComplete = errno == 0;
    closedir (stream);
    return isComplete ? std::optional (names) : std::nullopt;
}

bool moveWithoutReplacing (const Path& from, const Path& to)
{
#if defined(__linux__)
    if (renameat2 (AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;

    // Only a disk that cannot move so gets the plain move, after the check that the caller made.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
#endif

    return std::rename (from.c_str(), to.c_str()) == 0;
}

bool moveReplacing (const Path& from, const Path& to)
{
    return std::rename (from.c_str(), to.c_str()) == 0;
}

bool removeFile (const Path& file)
{
    return unlink (file.c_str()) == 0;
}

bool flushFolder (const Path& folder)
{
    const auto descriptor = open (folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    if (descriptor < 0)
        return false;

    // A disk that cannot flush a folder's names on their own says so; there is nothing more to ask of it.
    const auto isFlushed = fsync (descriptor) == 0 || errno == EINVAL;
    ::close (descriptor);
    return isFlushed;
}

std::uint64_t currentProcessId()
{
    return static_cast<std::uint64_t> (getpid());
}

bool isProcessRunning (std::uint64_t processId)
{
    const auto id = static_cast<pid_t> (processId);

    // One whose number cannot be a process's counts as running, as one that we may not ask after does.
    if (id <= 0 || static_cast<std::uint64_t> (id) != processId)
        return true;

    return kill (id, 0) == 0 || errno != ESRCH;
}
} // namespace quenza::native
