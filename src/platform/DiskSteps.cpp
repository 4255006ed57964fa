#include "platform/DiskSteps.h"

#include <atomic>
#include <mutex>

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

native::Path pathOf (const juce::File& file)
{
    return native::Path (reinterpret_cast<const char8_t*> (file.getFullPathName().toRawUTF8()));
}

/** From the system's own string: a name on Windows need not be whole UTF-16, which a conversion to UTF-8 throws at. */
[[maybe_unused]] juce::String fromSystemString (const char* name)
{
    return juce::String::fromUTF8 (name);
}

[[maybe_unused]] juce::String fromSystemString (const wchar_t* name)
{
    return juce::String (name);
}

juce::String nameOf (const native::Path& path)
{
    return fromSystemString (path.c_str());
}

native::Lock lockExclusively (const juce::File& file, native::Handle handle)
{
    // Asked of the handle itself, so that a stand-in for a network disk sees what the disk would.
    if (! DiskSteps::current().locks (file, native::isOpenForWriting (handle)))
        return native::Lock::unavailable;

    return native::lockExclusively (handle);
}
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
      handle (std::exchange (other.handle, native::noHandle)),
      exclusive (other.exclusive)
{
}

std::optional<HeldFile> HeldFile::create (const juce::File& file)
{
    // The disk may take the name for a file of another letter case.
    if (! allows (Step::open, file) || identify (file))
        return std::nullopt;

    const auto handle = native::createExclusively (pathOf (file));

    if (handle == native::noHandle)
        return std::nullopt;

    const auto lock = allows (Step::lock, file) ? lockExclusively (file, handle) : native::Lock::unavailable;
    HeldFile held (file, handle, lock == native::Lock::exclusive);

    // Another program that opened the name before this one held it has taken it for left over, and may have removed
    // it; what it has not, this removes, as it would.
    if (lock == native::Lock::heldByAnother)
    {
        if (held.isStillNamed())
            std::ignore = removeFile (file);

        return std::nullopt;
    }

    if (! held.isStillNamed())
        return std::nullopt;

    return held;
}

HeldFile::Attempt HeldFile::tryToHold (const juce::File& file, Opening opening)
{
    const auto name = found (file);
    const auto opened = native::openToHold (pathOf (name), opening == Opening::existingOrNew);

    if (opened.handle == native::noHandle)
        return { std::nullopt, opened.isHeldByAnother };

    const auto lock = lockExclusively (name, opened.handle);

    if (lock == native::Lock::heldByAnother)
    {
        native::close (opened.handle);
        return { std::nullopt, true };
    }

    return { HeldFile (name, opened.handle, lock == native::Lock::exclusive) };
}

std::optional<HeldFile> HeldFile::hold (const juce::File& file)
{
    return std::move (tryToHold (file, Opening::existing).held);
}

HeldFile::~HeldFile()
{
    if (handle != native::noHandle)
        native::close (handle);
}

bool HeldFile::write (const void* data, std::size_t numBytes)
{
    return allows (Step::write, file) && native::writeAll (handle, data, numBytes);
}

bool HeldFile::flush()
{
    return allows (Step::flush, file) && native::flush (handle);
}

std::optional<juce::MemoryBlock> HeldFile::read() const
{
    const auto bytes = native::readAll (handle, largestReadBytes);

    if (! bytes)
        return std::nullopt;

    return juce::MemoryBlock (bytes->data(), bytes->size());
}

std::optional<FileIdentity> HeldFile::getIdentity() const
{
    return native::identify (handle);
}

bool HeldFile::isStillNamed() const
{
    if (native::isRemovalPending (handle))
        return false;

    const auto identity = getIdentity();
    return identity && identity == identify (file);
}

//==============================================================================
std::optional<FileIdentity> identify (const juce::File& file)
{
    return native::identify (pathOf (found (file)));
}

std::optional<juce::Array<juce::File>> listFolder (const juce::File& folder, const juce::String& wildcard)
{
    if (! allows (Step::list, folder))
        return std::nullopt;

    const auto names = native::listFiles (pathOf (folder));

    if (! names)
        return std::nullopt;

    // As JUCE's own listings match, on every system.
    juce::Array<juce::File> files;

    for (const auto& path : *names)
        if (const auto name = nameOf (path); name.matchesWildcard (wildcard, true))
            files.add (folder.getChildFile ("./" + name));

    return files;
}

bool moveWithoutReplacing (const juce::File& from, const juce::File& to, std::optional<FileIdentity> staleEntry)
{
    // The check comes first for the disks that ignore letter case, and is all that a disk without an exclusive move
    // allows. A move that it stops is no step.
    const auto standing = identify (to);

    if ((standing && standing != staleEntry) || ! allows (Step::move, to))
        return false;

    const auto source = pathOf (found (from)), target = pathOf (to);

    // An entry that the disk keeps for a file that has left the name: a move that may replace passes over it, and
    // replaces nothing that anybody holds.
    if (standing)
        return native::moveReplacing (source, target);

    return native::moveWithoutReplacing (source, target);
}

bool moveReplacing (const juce::File& from, const juce::File& to, std::optional<FileIdentity> expected)
{
    if (! expected)
        return moveWithoutReplacing (from, to);

    if (identify (to) != expected || ! allows (Step::move, to))
        return false;

    return native::moveReplacing (pathOf (found (from)), pathOf (found (to)));
}

bool removeFile (const juce::File& file)
{
    return allows (Step::remove, file) && native::removeFile (pathOf (found (file)));
}

bool flushFolder (const juce::File& folder)
{
    return allows (Step::flushFolder, folder) && native::flushFolder (pathOf (folder));
}

std::uint64_t currentProcessId()
{
    return native::currentProcessId();
}

bool isProcessRunning (std::uint64_t processId)
{
    return native::isProcessRunning (processId);
}
} // namespace quenza
