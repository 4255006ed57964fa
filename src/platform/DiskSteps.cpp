#include "platform/DiskSteps.h"

#include <atomic>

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
    #include <cstdio>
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
std::optional<std::intptr_t> openHeld (const juce::File& file, DWORD access, DWORD disposition)
{
    const auto path = file.getFullPathName();
    const auto handle =
        CreateFileW (nameOf (path), access, FILE_SHARE_DELETE, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;

    return reinterpret_cast<std::intptr_t> (handle);
}
#else
/** None when another holds the file. A disk that cannot lock at all lets everybody hold it. */
std::optional<std::intptr_t> lockedOrClosed (int descriptor)
{
    if (descriptor < 0)
        return std::nullopt;

    if (flock (descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        close (descriptor);
        return std::nullopt;
    }

    return descriptor;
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
HeldFile::HeldFile (juce::File heldFile, std::intptr_t osHandle) : file (std::move (heldFile)), handle (osHandle) {}

HeldFile::HeldFile (HeldFile&& other) noexcept
    : file (std::move (other.file)),
      handle (std::exchange (other.handle, -1))
{
}

std::optional<HeldFile> HeldFile::create (const juce::File& file)
{
    // The disk may take the name for a file of another letter case.
    if (! allows (Step::open, file) || identify (file))
        return std::nullopt;

#if JUCE_WINDOWS
    const auto handle = openHeld (file, GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
#else
    constexpr mode_t readAndWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH; // less the umask
    const auto handle =
        lockedOrClosed (open (file.getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, readAndWrite));
#endif

    if (! handle)
        return std::nullopt;

    // Another program that opened the name before this one held it may have taken it for left over, and removed it.
    HeldFile held (file, *handle);

    if (! held.isStillNamed())
        return std::nullopt;

    return held;
}

std::optional<HeldFile> HeldFile::hold (const juce::File& file)
{
    const auto name = found (file);

#if JUCE_WINDOWS
    const auto handle = openHeld (name, GENERIC_READ, OPEN_EXISTING);
#else
    // Not blocking, in case a pipe stands under the name.
    auto handle = lockedOrClosed (open (name.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status = {};

    if (handle && (fstat (descriptorOf (*handle), &status) != 0 || ! S_ISREG (status.st_mode)))
    {
        close (descriptorOf (*handle));
        handle.reset();
    }
#endif

    if (! handle)
        return std::nullopt;

    return HeldFile (name, *handle);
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

std::optional<juce::MemoryBlock> HeldFile::read()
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

bool moveWithoutReplacing (const juce::File& from, const juce::File& to)
{
    // The check comes first for the disks that ignore letter case, and is all that a disk without an exclusive move
    // allows.
    if (! allows (Step::move, to) || identify (to))
        return false;

    const auto source = found (from).getFullPathName(), target = to.getFullPathName();

#if JUCE_WINDOWS
    return MoveFileExW (nameOf (source), nameOf (target), MOVEFILE_WRITE_THROUGH) != 0;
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

    if (! allows (Step::move, to) || identify (to) != expected)
        return false;

    const auto source = found (from).getFullPathName(), target = found (to).getFullPathName();

#if JUCE_WINDOWS
    return MoveFileExW (nameOf (source), nameOf (target), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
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
    return DeleteFileW (nameOf (path)) != 0;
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
} // namespace quenza
