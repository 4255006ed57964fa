#include "platform/native/NativeFiles.h"

#ifndef WIN32_LEAN_AND_MEAN
    #define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
    #define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>

namespace quenza::native
{
namespace
{
HANDLE handleOf (Handle handle)
{
    return reinterpret_cast<HANDLE> (handle);
}

Handle ownHandle (HANDLE handle)
{
    return reinterpret_cast<Handle> (handle);
}

FileIdentity identityOf (const BY_HANDLE_FILE_INFORMATION& info)
{
    return { info.dwVolumeSerialNumber, static_cast<std::uint64_t> (info.nFileIndexHigh) << 32 | info.nFileIndexLow };
}

/** Others may remove or rename the file meanwhile, as the holder does itself when it is done, but not open it. */
HANDLE openHeld (const Path& file, DWORD disposition)
{
    return CreateFileW (file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, disposition,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
}

/** A scanner or a sync tool that has the file open for a moment makes a move or a removal fail; such a step is tried
    again for half a second before it counts as failed. A replace onto a file that is open fails as denied, not as
    shared.
*/
template <typename Action>
bool retriedWhileShared (Action&& action)
{
    constexpr DWORD pauseMs = 50;
    constexpr auto numRetries = 10;

    for (auto attempt = 0;; ++attempt)
    {
        if (action() != 0)
            return true;

        const auto error = GetLastError();
        const auto isShared =
            error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;

        if (! isShared || attempt == numRetries)
            return false;

        Sleep (pauseMs);
    }
}

// The access that a handle was opened with, as the system's own layer below Win32 tells it.
struct AccessInformation
{
    ACCESS_MASK accessFlags;
};

struct IoStatus
{
    union
    {
        LONG status;
        void* pointer;
    };
    ULONG_PTR information;
};

using QueryInformationFile = LONG (WINAPI*) (HANDLE, IoStatus*, void*, ULONG, int);
constexpr auto fileAccessInformation = 8;

std::optional<ACCESS_MASK> accessOf (HANDLE handle)
{
    static const auto query = []
    {
        const auto procedure = GetProcAddress (GetModuleHandleW (L"ntdll.dll"), "NtQueryInformationFile");
        return reinterpret_cast<QueryInformationFile> (reinterpret_cast<void (*)()> (procedure));
    }();

    IoStatus status {};
    AccessInformation info {};

    if (query == nullptr || query (handle, &status, &info, sizeof (info), fileAccessInformation) < 0)
        return std::nullopt;

    return info.accessFlags;
}
} // namespace

Handle createExclusively (const Path& file)
{
    return ownHandle (openHeld (file, CREATE_NEW));
}

Opened openToHold (const Path& file, bool mayCreate)
{
    const auto handle = openHeld (file, mayCreate ? OPEN_ALWAYS : OPEN_EXISTING);

    if (handle == INVALID_HANDLE_VALUE)
        return { noHandle, GetLastError() == ERROR_SHARING_VIOLATION };

    if (GetFileType (handle) != FILE_TYPE_DISK)
    {
        CloseHandle (handle);
        return {};
    }

    return { ownHandle (handle) };
}

void close (Handle handle)
{
    CloseHandle (handleOf (handle));
}

Lock lockExclusively (Handle)
{
    return Lock::exclusive;
}

bool isOpenForWriting (Handle handle)
{
    // Where the system will not say, the handle is one of ours, which are all opened for writing.
    const auto access = accessOf (handleOf (handle));
    return ! access || (*access & (FILE_WRITE_DATA | FILE_APPEND_DATA)) != 0;
}

bool writeAll (Handle handle, const void* data, std::size_t numBytes)
{
    constexpr std::size_t largestChunkBytes = 1 << 30; // what one call takes, in a DWORD

    for (const auto* bytes = static_cast<const char*> (data); numBytes > 0;)
    {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD> (std::min (numBytes, largestChunkBytes));

        if (! WriteFile (handleOf (handle), bytes, chunk, &written, nullptr) || written == 0)
            return false;

        bytes += written;
        numBytes -= written;
    }

    return true;
}

bool flush (Handle handle)
{
    return FlushFileBuffers (handleOf (handle)) != 0;
}

std::optional<std::vector<char>> readAll (Handle handle, std::int64_t largestBytes)
{
    LARGE_INTEGER size {};

    if (! GetFileSizeEx (handleOf (handle), &size) || size.QuadPart > largestBytes
        || SetFilePointer (handleOf (handle), 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
        return std::nullopt;

    std::vector<char> bytes (static_cast<std::size_t> (size.QuadPart));
    DWORD numRead = 0;

    if (! ReadFile (handleOf (handle), bytes.data(), static_cast<DWORD> (bytes.size()), &numRead, nullptr))
        return std::nullopt;

    bytes.resize (numRead);
    return bytes;
}

std::optional<FileIdentity> identify (Handle handle)
{
    BY_HANDLE_FILE_INFORMATION info {};

    if (! GetFileInformationByHandle (handleOf (handle), &info))
        return std::nullopt;

    return identityOf (info);
}

std::optional<FileIdentity> identify (const Path& file)
{
    const auto handle = CreateFileW (file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;

    const auto identity = identify (ownHandle (handle));
    CloseHandle (handle);
    return identity;
}

bool isRemovalPending (Handle handle)
{
    FILE_STANDARD_INFO info {};

    // One that cannot tell is taken for gone.
    return ! GetFileInformationByHandleEx (handleOf (handle), FileStandardInfo, &info, sizeof (info))
           || info.DeletePending;
}

std::optional<std::vector<Path>> listFiles (const Path& folder)
{
    std::vector<Path> names;
    WIN32_FIND_DATAW entry {};
    const auto search = FindFirstFileW ((folder / L"*").c_str(), &entry);

    // Nothing that stands there is a folder. Where a file does, some systems call the name within it invalid.
    if (search == INVALID_HANDLE_VALUE)
    {
        const auto error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_DIRECTORY
                       || error == ERROR_INVALID_NAME
                   ? std::optional (names)
                   : std::nullopt;
    }

    do
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.emplace_back (entry.cFileName);
    while (FindNextFileW (search, &entry));

    const auto isComplete = GetLastError() == ERROR_NO_MORE_FILES;
    FindClose (search);
    return isComplete ? std::optional (names) : std::nullopt;
}

bool moveWithoutReplacing (const Path& from, const Path& to)
{
    return retriedWhileShared ([&] { return MoveFileExW (from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH); });
}

bool moveReplacing (const Path& from, const Path& to)
{
    return retriedWhileShared (
        [&] { return MoveFileExW (from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH); });
}

bool removeFile (const Path& file)
{
    return retriedWhileShared ([&] { return DeleteFileW (file.c_str()); });
}

bool flushFolder (const Path& folder)
{
    const auto handle =
        CreateFileW (folder.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);

    // Where a folder cannot be opened so or flushed on its own, every move is written through at least.
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_ACCESS_DENIED;

    const auto isFlushed = FlushFileBuffers (handle) != 0 || GetLastError() == ERROR_INVALID_FUNCTION;
    CloseHandle (handle);
    return isFlushed;
}

std::uint64_t currentProcessId()
{
    return GetCurrentProcessId();
}

bool isProcessRunning (std::uint64_t processId)
{
    const auto process = OpenProcess (SYNCHRONIZE, FALSE, static_cast<DWORD> (processId));

    // One that we may not ask after is running, as is one whose number cannot be a process's.
    if (process == nullptr)
        return GetLastError() != ERROR_INVALID_PARAMETER;

    // Only one that has ended is signalled.
    const auto isRunning = WaitForSingleObject (process, 0) != WAIT_OBJECT_0;
    CloseHandle (process);
    return isRunning;
}
} // namespace quenza::native
