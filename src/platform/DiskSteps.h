#pragma once

#include "platform/native/NativeFiles.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace quenza
{
/** The single steps by which our files reach the disk, each as one call to the system. The rules for writing and
    moving files safely are built on these alone.

    Every step asks `allows` first, and every name goes through `find`, so that a test can stand in for the disk: fail
    a step or cut a save short at any of them, or find files in another letter case as some disks do.
*/
class DiskSteps
{
public:
    enum class Step
    {
        open,
        write,
        flush,
        move,
        remove,
        flushFolder,
        list,
        lock // between the making of a file and its locking, where another program may find it unlocked
    };

    virtual ~DiskSteps() = default;

    /** False makes the step fail as the system would, without touching the disk. */
    virtual bool allows (Step, const juce::File&) { return true; }

    /** The name of the entry that the disk takes this name for; the name itself where there is none. */
    virtual juce::File find (const juce::File& file) { return file; }

    /** False makes a lock fail as on a disk that cannot lock, rather than as one that another program holds. An NFS
        client's disk, for one, takes an exclusive lock only on a file that is open for writing.
    */
    virtual bool locks (const juce::File&, [[maybe_unused]] bool isOpenForWriting) { return true; }

    /** The disk's, or a test's while it stands in. */
    static DiskSteps& current();

    /** Stands in for the disk while it lives. Nothing else may write meanwhile. */
    class StandIn
    {
    public:
        explicit StandIn (DiskSteps& steps);
        ~StandIn();

    private:
        DiskSteps* const previous;

        JUCE_DECLARE_NON_COPYABLE (StandIn)
    };
};

/** A file that this process holds: no other program can hold it meanwhile, where the disk can lock. Closed when it
    goes.
*/
class HeldFile
{
public:
    /** A new file of that name, or none when one exists, it cannot be made or another program took it at once. */
    static std::optional<HeldFile> create (const juce::File& file);

    struct Attempt;
    enum class Opening
    {
        existing,
        existingOrNew
    };

    /** The file open for reading and writing, or whether another program holds it. */
    static Attempt tryToHold (const juce::File& file, Opening);

    /** An existing file, or none when it cannot be opened or another program holds it. */
    static std::optional<HeldFile> hold (const juce::File& file);

    /** False where the disk cannot lock: then nobody can tell whether another program holds the file too. */
    bool isExclusive() const noexcept { return exclusive; }

    HeldFile (HeldFile&& other) noexcept;
    HeldFile& operator= (HeldFile&&) = delete;
    ~HeldFile();

    /** Short writes are taken up until all is written. */
    [[nodiscard]] bool write (const void* data, std::size_t numBytes);

    /** True once what was written is on the disk. */
    [[nodiscard]] bool flush();

    /** The whole file, read from the start. */
    std::optional<juce::MemoryBlock> read() const;

    std::optional<FileIdentity> getIdentity() const;

    /** False once the file has lost its name, as when a program that held it before has finished with it. */
    bool isStillNamed() const;

    const juce::File& getFile() const noexcept { return file; }

private:
    HeldFile (juce::File, std::intptr_t, bool isExclusive);

    juce::File file;
    std::intptr_t handle;
    bool exclusive;
};

struct HeldFile::Attempt
{
    std::optional<HeldFile> held;
    bool isHeldByAnother = false; // rather than missing, or not to be opened or locked
};

/** A name for a scratch file of ours: 32 hexadecimal digits, none like another. Any thread. */
juce::String newScratchKey();

/** What a scratch file that is left over is called, so that whoever finds it knows it for ours. Not ".tmp": an
    earlier build left the only copy of a preset under such a name when it was cut short.
*/
inline constexpr auto scratchExtension = ".partial";

/** None when nothing is there. */
std::optional<FileIdentity> identify (const juce::File& file);

/** The files directly in the folder whose names match the wildcard in any letter case; none for a folder that is
    there but cannot be read, whose files nobody can tell. A missing folder holds none.
*/
std::optional<juce::Array<juce::File>> listFolder (const juce::File& folder, const juce::String& wildcard);

/** Never replaces a file: fails when the target names one, in whatever letter case the disk finds it. A disk that
    caches its entries, as FUSE does for a second, may still answer for a name that its file has left: pass what it
    finds there as `staleEntry`, and the name counts as free.
*/
[[nodiscard]] bool moveWithoutReplacing (const juce::File& from, const juce::File& to,
                                         std::optional<FileIdentity> staleEntry = {});

/** Replaces the target only while it is the file expected, or nothing when none is. */
[[nodiscard]] bool moveReplacing (const juce::File& from, const juce::File& to, std::optional<FileIdentity> expected);

[[nodiscard]] bool removeFile (const juce::File& file);

/** Makes the names in the folder last: that a move or a new file is done says nothing of the disk until then. */
[[nodiscard]] bool flushFolder (const juce::File& folder);

/** This process, as the other programs on this machine can ask after it. */
std::uint64_t currentProcessId();

/** False only where the process is known to be gone. */
bool isProcessRunning (std::uint64_t processId);
} // namespace quenza
