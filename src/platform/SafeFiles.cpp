#include "platform/SafeFiles.h"

#include "platform/DiskSteps.h"
#include "platform/LetterCase.h"

namespace quenza
{
namespace
{
constexpr auto newTextExtension = scratchExtension;

/** A rename goes through three files named after one key, none of which a list takes for one of ours: the journal
    that names both ends of the move, the new text, and the old file while it is out of the way. The journal comes
    first and goes last, and is on the disk before anything moves, so whoever finds it can tell how far the move came.
*/
struct RenameFiles
{
    RenameFiles (juce::File folderOfTheRename, const juce::String& key)
        : folder (std::move (folderOfTheRename)),
          newText (fileInFolder (folder, key + newTextExtension)),
          oldFile (fileInFolder (folder, key + ".old")),
          journal (fileInFolder (folder, key + ".rename"))
    {
    }

    juce::File folder, newText, oldFile, journal;
};

/** Ours, with the extension given: 32 hexadecimal digits before it. */
bool isScratchFile (const juce::File& file, juce::StringRef extension)
{
    const auto key = file.getFileNameWithoutExtension();
    return file.getFileExtension() == extension && key.length() == 32 && key.containsOnly ("0123456789abcdef");
}

bool isGoneOrRemoved (const juce::File& file)
{
    return ! identify (file) || removeFile (file);
}

/** Where a disk cannot lock, what nobody has touched for this long is left over: no write takes a moment. Long enough
    for the clocks of a network disk and of its users to differ.
*/
bool isLongAbandoned (const juce::File& file)
{
    return file.getLastModificationTime() < juce::Time::getCurrentTime() - juce::RelativeTime::hours (1);
}

/** Held, and by nobody else as far as anybody can tell. */
bool mayTakeOver (const std::optional<HeldFile>& held, const FolderLock* lockOfItsWriters)
{
    return held
           && (held->isExclusive() || (lockOfItsWriters != nullptr && lockOfItsWriters->isStillHeld())
               || isLongAbandoned (held->getFile()));
}

/** A new file with the bytes, on the disk. Removed again when that fails. */
std::optional<HeldFile> writeNewFile (const juce::File& file, const void* data, std::size_t numBytes)
{
    auto held = HeldFile::create (file);

    if (held && held->write (data, numBytes) && held->flush())
        return held;

    if (held)
        std::ignore = removeFile (file);

    return std::nullopt;
}

/** What a rename's journal says: where from and where to, and whether the rename has been given up, so that whoever
    finds it takes it back too, whatever else it finds.
*/
struct Journal
{
    juce::File from, to;
    bool isTakenBack = false;
};

/** Follows the names in a journal whose rename has been given up. */
constexpr std::string_view takenBackMark { "back\0", 5 };

/** Both names, each ended by a null. */
juce::MemoryBlock journalEntry (const juce::File& from, const juce::File& to)
{
    juce::MemoryOutputStream entry;

    for (const auto& name : { from.getFileName(), to.getFileName() })
        entry.write (name.toRawUTF8(), name.getNumBytesAsUTF8() + 1);

    return entry.getMemoryBlock();
}

/** None for an entry that a power cut left half-written; nothing had moved yet then. */
std::optional<Journal> readJournal (HeldFile& journal)
{
    const auto entry = journal.read().value_or (juce::MemoryBlock());
    std::string_view bytes (static_cast<const char*> (entry.getData()), entry.getSize());
    std::vector<juce::File> files;
    const auto folder = journal.getFile().getParentDirectory();

    for (auto end = bytes.find ('\0'); end != bytes.npos && files.size() < 2; end = bytes.find ('\0'))
    {
        const auto name = bytes.substr (0, end);
        bytes.remove_prefix (end + 1);

        if (! juce::CharPointer_UTF8::isValidString (name.data(), static_cast<int> (name.size())))
            return std::nullopt;

        const auto file = fileInFolder (folder, juce::String::fromUTF8 (name.data(), static_cast<int> (name.size())));

        if (name.empty() || file.getParentDirectory() != folder)
            return std::nullopt;

        files.push_back (file);
    }

    if (files.size() != 2 || (! bytes.empty() && bytes != takenBackMark))
        return std::nullopt;

    return Journal { files[0], files[1], ! bytes.empty() };
}

/** Drops a rename that has not moved anything, or has moved everything back: the new text, then the journal. Never
    while the old file is out of the way, and each move back is on the disk before the new text goes.
*/
bool abandon (const RenameFiles& files)
{
    return ! identify (files.oldFile) && flushFolder (files.folder) && isGoneOrRemoved (files.newText)
           && flushFolder (files.folder) && isGoneOrRemoved (files.journal);
}

/** As the folder lists it: in its own letter case. None where it cannot be listed. */
std::optional<bool> isListed (const juce::File& file)
{
    const auto files = listFolder (file.getParentDirectory(), "*");

    if (! files)
        return std::nullopt;

    const auto name = file.getFileName();
    return std::ranges::any_of (*files, [&] (const auto& each) { return each.getFileName() == name; });
}

/** Whether a file other than `from` stands under the name, asked before anything moves. A disk that ignores letter
    case finds `from` itself under a name that differs from its own only so, and a FUSE disk numbers each spelling of
    a name apart: where the numbers differ, another file is there only where the folder lists one of that name in some
    letter case. None where the folder cannot be listed.
*/
std::optional<bool> isTakenByAnother (const juce::File& name, const juce::File& from)
{
    const auto target = identify (name);

    if (! target || target == identify (from))
        return false;

    const auto files = listFolder (name.getParentDirectory(), "*");

    if (! files)
        return std::nullopt;

    const auto isOther = [&] (const juce::File& each)
    {
        const auto listed = each.getFileName();
        return listed != from.getFileName() && equalIgnoringLetterCase (listed, name.getFileName());
    };

    return std::ranges::any_of (*files, isOther);
}

/** What a disk that caches its entries still finds under the name while the folder lists nothing there in any letter
    case: the entry of a file that has just left it, as FUSE keeps one for a second, numbering each spelling of a name
    apart. None where the name is free, or where anything is listed under it.
*/
std::optional<FileIdentity> staleEntryUnder (const juce::File& name)
{
    // A link or a folder is not listed either.
    if (name.isSymbolicLink() || name.isDirectory())
        return std::nullopt;

    const auto standing = identify (name);
    const auto files = standing ? listFolder (name.getParentDirectory(), "*") : std::nullopt;
    const auto isListed = [&] (const juce::File& each)
    { return equalIgnoringLetterCase (each.getFileName(), name.getFileName()); };

    return files && std::ranges::none_of (*files, isListed) ? standing : std::nullopt;
}

enum class Outcome
{
    renamed,
    undone,
    stuck
};

/** With the old file aside. The new text leaves its own name only for the new one, so without it the rename is done
    where the new name is listed, and is taken back where it is not.
*/
Outcome finishWithOldFileAside (const RenameFiles& files, const juce::File& from, const juce::File& to)
{
    if (identify (files.newText) && moveWithoutReplacing (files.newText, to, staleEntryUnder (to)))
        return flushFolder (files.folder) ? Outcome::renamed : Outcome::stuck;

    if (! identify (files.newText))
    {
        const auto isDone = isListed (to);

        if (! isDone)
            return Outcome::stuck;

        if (*isDone)
            return Outcome::renamed;
    }

    return moveWithoutReplacing (files.oldFile, from) ? Outcome::undone : Outcome::stuck;
}

/** With the old file back, or never moved. The new text goes only once it is back; should the old file be gone
    too, the new text is all there is.
*/
Outcome finishWithOldFileBack (const RenameFiles& files, const juce::File& from, const juce::File& to)
{
    if (identify (files.newText))
        return identify (from)                                                          ? Outcome::undone
               : moveWithoutReplacing (files.newText, to) && flushFolder (files.folder) ? Outcome::renamed
                                                                                        : Outcome::stuck;

    const auto isNewListed = isListed (to), isOldListed = isListed (from);

    if (! isNewListed || ! isOldListed)
        return Outcome::stuck;

    return *isNewListed && ! *isOldListed ? Outcome::renamed : Outcome::undone;
}

/** How far the rename came, once it is taken on to the end it was nearer, or back where it was given up. */
Outcome finishRename (const RenameFiles& files, const std::optional<Journal>& journal)
{
    const auto hasOldFile = identify (files.oldFile).has_value();

    if (! journal)
        return hasOldFile ? Outcome::stuck : Outcome::undone;

    if (journal->isTakenBack)
        return ! hasOldFile || moveWithoutReplacing (files.oldFile, journal->from) ? Outcome::undone : Outcome::stuck;

    return hasOldFile ? finishWithOldFileAside (files, journal->from, journal->to)
                      : finishWithOldFileBack (files, journal->from, journal->to);
}

/** The last steps of a rename, once the new text stands under the new name. Each removal is on the disk before the
    journal goes, so that a power cut keeps nothing that no journal names. The journal stays for the next holder of the
    lock while what follows the file could not be written.
*/
Renamed complete (const RenameFiles& files, const juce::File& from, const juce::File& to, const RenameFollower& follow)
{
    const auto isTidy = isGoneOrRemoved (files.oldFile) && flushFolder (files.folder);

    if (! follow (from, to))
        return Renamed::butNotFollowed;

    if (isTidy)
        std::ignore = removeFile (files.journal) && flushFolder (files.folder);

    return Renamed::yes;
}

/** Takes a rename back from wherever it stopped. The new text leaves the new name only while the old file is there
    to take its place: without it, as where the new text cannot leave, the rename is completed instead. Otherwise the
    journal is marked as given up first, so that whoever finds it takes the rename back too, as the save reports. Every
    move back is made even where the disk does not confirm the one before; the journal then stays, and the next holder
    of the lock sees to the rest.
*/
Renamed takeBack (const RenameFiles& files, HeldFile& journal, HeldFile& newText, const juce::File& from,
                  const juce::File& to, const RenameFollower& follow)
{
    const auto isUnderTheNewName = ! identify (files.newText) && identify (to) == newText.getIdentity();

    if (isUnderTheNewName && (! identify (files.oldFile) || ! moveWithoutReplacing (to, files.newText)))
        return complete (files, from, to, follow);

    std::ignore = journal.write (takenBackMark.data(), takenBackMark.size()) && journal.flush();
    const auto isFlushed = flushFolder (files.folder);
    const auto isBack = ! identify (files.oldFile) || moveWithoutReplacing (files.oldFile, from);

    // Each move back is on the disk before anything else changes, as abandoning it makes sure first.
    if (isFlushed && isBack)
        std::ignore = abandon (files);
    else
        std::ignore = flushFolder (files.folder);

    return Renamed::no;
}

/** Ours, and left by a write that nobody is still doing: one that a rename's journal names is the rename's. */
bool isAbandonedWrite (const juce::File& file, const FolderLock* lockOfItsWriters)
{
    return isScratchFile (file, newTextExtension)
           && ! identify (RenameFiles (file.getParentDirectory(), file.getFileNameWithoutExtension()).journal)
           && mayTakeOver (HeldFile::hold (file), lockOfItsWriters);
}

/** The journals of renames in the folder. */
juce::Array<juce::File> journalsIn (const juce::File& folder)
{
    auto files = listFolder (folder, "*.rename").value_or (juce::Array<juce::File>());
    files.removeIf ([] (const auto& file) { return ! isScratchFile (file, ".rename"); });
    return files;
}
} // namespace

bool createFolder (const juce::File& folder)
{
    // Another program may make it at the same instant.
    const auto parent = folder.getParentDirectory();
    return folder.isDirectory()
           || (parent != folder && createFolder (parent) && (folder.createDirectory().wasOk() || folder.isDirectory())
               && flushFolder (parent));
}

FolderLock lockFolderForWriting (const juce::File& folder)
{
    std::ignore = createFolder (folder);
    return { folder, FolderLock::writersPatience };
}

bool writeWholeFile (const juce::File& file, const void* data, std::size_t numBytes, const FolderLock* lockOfItsWriters)
{
    const auto folder = file.getParentDirectory();

    if (file.isDirectory() || ! createFolder (folder))
        return false;

    removeAbandonedWrites (folder, lockOfItsWriters);
    const auto replaced = identify (file);

    // Held until it has its name, so that no other program that opens the folder meanwhile takes it for left over.
    // One that does so in the instant between its making and its holding has removed it: then another name is tried.
    std::optional<HeldFile> written;
    juce::File newText;

    for (auto tries = 0; tries < 3 && ! written; ++tries)
    {
        newText = fileInFolder (folder, newScratchKey() + newTextExtension);

        if (auto attempt = writeNewFile (newText, data, numBytes))
            written.emplace (std::move (*attempt));
    }

    if (! written)
        return false;

    if ((lockOfItsWriters != nullptr && ! lockOfItsWriters->isStillHeld()) || ! moveReplacing (newText, file, replaced))
    {
        std::ignore = removeFile (newText);
        return false;
    }

    // The move cannot be taken back, so the new file stands even where the disk does not confirm its name.
    std::ignore = flushFolder (folder);
    return true;
}

Renamed renameWithNewText (const juce::File& from, const juce::File& to, const juce::String& text,
                           const RenameFollower& follow, const FolderLock& lock)
{
    const auto folder = from.getParentDirectory();
    const RenameFiles files (folder, newScratchKey());
    if (! identify (from) || isTakenByAnother (to, from).value_or (true))
        return Renamed::no;

    // Both held to the end, so that no other program that opens the folder meanwhile takes the rename for stopped.
    const auto entry = journalEntry (from, to);
    auto journal = writeNewFile (files.journal, entry.getData(), entry.getSize());
    auto newText = journal ? writeNewFile (files.newText, text.toRawUTF8(), text.getNumBytesAsUTF8()) : std::nullopt;

    // A disk that cannot lock lets another program that opens the folder take them for left over.
    if (! newText || ! flushFolder (folder) || ! journal->isStillNamed() || ! newText->isStillNamed()
        || ! lock.isStillHeld() || ! moveWithoutReplacing (from, files.oldFile))
    {
        std::ignore = abandon (files);
        return Renamed::no;
    }

    // Each move is on the disk before the next, so that a power cut cannot keep the later one alone.
    if (! flushFolder (folder) || ! lock.isStillHeld()
        || ! moveWithoutReplacing (files.newText, to, staleEntryUnder (to)) || ! flushFolder (folder))
        return takeBack (files, *journal, *newText, from, to, follow);

    newText.reset();
    return complete (files, from, to, follow);
}

bool mayHoldInterruptedWrites (const juce::File& folder)
{
    const auto holdsAny = [&] (const char* extension)
    { return ! listFolder (folder, juce::String ("*") + extension).value_or (juce::Array<juce::File>()).isEmpty(); };

    return holdsAny (newTextExtension) || holdsAny (".rename");
}

void removeAbandonedWrites (const juce::File& folder, const FolderLock* lockOfItsWriters)
{
    for (const auto& file :
         listFolder (folder, juce::String ("*") + newTextExtension).value_or (juce::Array<juce::File>()))
        if (isAbandonedWrite (file, lockOfItsWriters))
            std::ignore = removeFile (file);
}

bool finishInterruptedWrites (const juce::File& folder, const RenameFollower& follow, const FolderLock& lock)
{
    if (! lock.isHeld())
        return journalsIn (folder).isEmpty();

    auto isFinished = true;

    for (const auto& file : journalsIn (folder))
    {
        auto journal = HeldFile::hold (file);

        if (! mayTakeOver (journal, &lock) || ! journal->isStillNamed())
            continue;

        const RenameFiles files (folder, file.getFileNameWithoutExtension());
        const auto entry = readJournal (*journal);
        const auto outcome = finishRename (files, entry);

        // A journal that stays only for what is left to tidy, as an old file that cannot be removed, keeps nothing
        // from anybody, and is tried again next time.
        if (outcome == Outcome::renamed)
            isFinished = complete (files, entry->from, entry->to, follow) == Renamed::yes && isFinished;
        else if (outcome == Outcome::undone)
            std::ignore = abandon (files);
        else
            isFinished = false;
    }

    removeAbandonedWrites (folder, &lock);
    return isFinished;
}
} // namespace quenza
