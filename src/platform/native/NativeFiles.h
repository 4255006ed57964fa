#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace quenza
{
/** One file as the disk knows it, whatever name it was reached by. */
struct FileIdentity
{
    std::uint64_t volume = 0, index = 0;
    bool operator== (const FileIdentity&) const = default;
};

/** The system's own calls for our files, one system to a source file. They know nothing of the tests that stand in
    for the disk: that is for `DiskSteps` above them.
*/
namespace native
{
using Path = std::filesystem::path;

/** A descriptor on POSIX, a HANDLE on Windows. */
using Handle = std::intptr_t;
inline constexpr Handle noHandle = -1;

/** A new file open for reading and writing, or none when the name stands already or the file cannot be made. */
Handle createExclusively (const Path& file);

struct Opened
{
    Handle handle = noHandle;
    bool isHeldByAnother = false; // rather than missing, or not to be opened
};

/** An existing file, or a new one too where asked, open for reading and writing; none for anything but a file. */
Opened openToHold (const Path& file, bool mayCreate);

void close (Handle);

enum class Lock
{
    exclusive,
    heldByAnother,
    unavailable // the disk cannot lock, or not so: nobody can tell who else holds the file
};

/** Never waits. On Windows a file that we hold is locked from its opening, since nobody else may open it meanwhile. */
Lock lockExclusively (Handle);

/** Some disks lock only a file that is open for writing. */
bool isOpenForWriting (Handle);

/** Short writes are taken up until all is written. */
bool writeAll (Handle, const void* data, std::size_t numBytes);

/** True once what was written is on the disk. */
bool flush (Handle);

/** The whole file from its start; none where it is larger than that. */
std::optional<std::vector<char>> readAll (Handle, std::int64_t largestBytes);

std::optional<FileIdentity> identify (Handle);

/** None when nothing stands under the name. A link counts as itself. */
std::optional<FileIdentity> identify (const Path& file);

/** True for a file that was removed while open: Windows keeps its name until the last handle closes. */
bool isRemovalPending (Handle);

/** The names of the files directly in the folder, links counted as what they lead to; none for a folder that is there
    but cannot be read. A missing folder holds none.
*/
std::optional<std::vector<Path>> listFiles (const Path& folder);

/** Fails when the target names a file, where the system can tell at the move; elsewhere it replaces one. */
bool moveWithoutReplacing (const Path& from, const Path& to);

bool moveReplacing (const Path& from, const Path& to);

bool removeFile (const Path& file);

/** Makes the names in the folder last. */
bool flushFolder (const Path& folder);

std::uint64_t currentProcessId();

/** False only where the process is known to be gone. */
bool isProcessRunning (std::uint64_t processId);
} // namespace native
} // namespace quenza
