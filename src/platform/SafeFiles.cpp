#include "platform/SafeFiles.h"

#include "platform/DiskSteps.h"

namespace quenza
{
namespace
{
// Not ".tmp": an earlier build left the only copy of a preset under such a name when it was cut short.
constexpr auto newTextExtension = ".partial";

/** A rename goes through three files named after one key, none of which a list takes for one of ours: the journal
    that names both ends of the move, the new text, and the old file while it is out of the way. The journal comes
    first and goes last, and is on the disk before anything moves, so whoever finds it can tell how far the move came.
*/
struct RenameFiles
{
    RenameFiles (const juce::File& folderOfTheRename, const juce::String& key)
        : folder (folderOfTheRename),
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

/** Creates the folder and those above it, and makes their names last with them. */
bool createFolder (const juce::File& folder)
{
    const auto parent = folder.getParentDirectory();
    return folder.isDirectory()
           || (parent != folder && createFolder (parent) && folder.createDirectory().wasOk() && flushFolder (parent));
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

/** Both names, each ended by a null. */
juce::MemoryBlock journalEntry (const juce::File& from, const juce::File& to)
{
    juce::MemoryOutputStream entry;

    for (const auto& name : { from.getFileName(), to.getFileName() })
        entry.write (name.toRawUTF8(), name.getNumBytesAsUTF8() + 1);

    return entry.getMemoryBlock();
}

/** None for an entry that a power cut left half-written; nothing had moved yet then. */
std::optional<std::pair<juce::File, juce::File>> readJournal (HeldFile& journal)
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

    if (files.size() != 2 || ! bytes.empty())
        return std::nullopt;

    return std::pair (files[0], files[1]);
}

/** Drops a rename that has not moved anything, or has moved everything back: the new text, then the journal. */
bool abandon (const RenameFiles& files)
{
    return isGoneOrRemoved (files.newText) && flushFolder (files.folder) && isGoneOrRemoved (files.journal);
}

/** As the folder lists it: in its own letter case. */
bool isListed (const juce::File& file)
{
    const auto name = file.getFileName();
    const auto files = file.getParentDirectory().findChildFiles (juce::File::findFiles, false);
    return std::ranges::any_of (files, [&] (const auto& each) { return each.getFileName() == name; });
}

enum class Outcome
{
    renamed,
    undone,
    stuck
};

/** How far the rename came, once it is taken on to the end it was nearer. */
Outcome finishRename (const RenameFiles& files, const std::optional<std::pair<juce::File, juce::File>>& names)
{
    const auto hasNewText = identify (files.newText).has_value(), hasOldFile = identify (files.oldFile).has_value();

    if (! names)
        return hasOldFile ? Outcome::stuck : Outcome::undone;

    const auto& [from, to] = *names;

    if (hasNewText && hasOldFile)
    {
        if (moveWithoutReplacing (files.newText, to))
            return flushFolder (files.folder) ? Outcome::renamed : Outcome::stuck;

        return moveWithoutReplacing (files.oldFile, from) ? Outcome::undone : Outcome::stuck;
    }

    if (hasOldFile)
        return identify (to)                                ? Outcome::renamed
               : moveWithoutReplacing (files.oldFile, from) ? Outcome::undone
                                                            : Outcome::stuck;

    if (hasNewText)
        return Outcome::undone;

    return isListed (to) && ! isListed (from) ? Outcome::renamed : Outcome::undone;
}

/** The last steps of a rename, once the new text stands under the new name. Each removal is on the disk before the
    journal goes, so that a power cut keeps nothing that no journal names.
*/
void complete (const RenameFiles& files, const juce::File& from, const juce::File& to, const RenameFollower& follow)
{
    const auto isTidy = isGoneOrRemoved (files.oldFile) && flushFolder (files.folder);

    if (follow (from, to) && isTidy)
        std::ignore = removeFile (files.journal) && flushFolder (files.folder);
}

/** Takes a rename back from wherever it stopped, each move on the disk before the next, and false. Where the new text
    stands under the new name and cannot leave it, the rename is completed instead. What can be neither, the next
    opening of the folder sees to.
*/
bool takeBack (const RenameFiles& files, HeldFile& newText, const juce::File& from, const juce::File& to,
               const RenameFollower& follow)
{
    const auto isUnderTheNewName = ! identify (files.newText) && identify (to) == newText.getIdentity();

    if (isUnderTheNewName && ! moveWithoutReplacing (to, files.newText))
    {
        complete (files, from, to, follow);
        return true;
    }

    std::ignore = flushFolder (files.folder);

    if (identify (files.oldFile) && ! moveWithoutReplacing (files.oldFile, from))
        return false;

    std::ignore = flushFolder (files.folder) && abandon (files) && flushFolder (files.folder);
    return false;
}
} // namespace

bool writeWholeFile (const juce::File& file, const void* data, std::size_t numBytes)
{
    const auto folder = file.getParentDirectory();

    if (file.isDirectory() || ! createFolder (folder))
        return false;

    const auto replaced = identify (file);
    const auto newText = fileInFolder (folder, juce::Uuid().toString() + newTextExtension);

    // Held until it has its name, so that no other program that opens the folder meanwhile takes it for left over.
    const auto written = writeNewFile (newText, data, numBytes);

    if (! written)
        return false;

    if (! moveReplacing (newText, file, replaced))
    {
        std::ignore = removeFile (newText);
        return false;
    }

    // The move cannot be taken back, so the new file stands even where the disk does not confirm its name.
    std::ignore = flushFolder (folder);
    return true;
}

bool renameWithNewText (const juce::File& from, const juce::File& to, const juce::String& text,
                        const RenameFollower& follow)
{
    const auto folder = from.getParentDirectory();
    const RenameFiles files (folder, juce::Uuid().toString());

    // Both held to the end, so that no other program that opens the folder meanwhile takes the rename for stopped.
    const auto entry = journalEntry (from, to);
    const auto journal = writeNewFile (files.journal, entry.getData(), entry.getSize());
    auto newText = journal ? writeNewFile (files.newText, text.toRawUTF8(), text.getNumBytesAsUTF8()) : std::nullopt;

    // A disk that cannot lock lets another program that opens the folder take them for left over.
    if (! newText || ! flushFolder (folder) || ! journal->isStillNamed() || ! newText->isStillNamed()
        || ! moveWithoutReplacing (from, files.oldFile))
    {
        std::ignore = abandon (files);
        return false;
    }

    // Each move is on the disk before the next, so that a power cut cannot keep the later one alone.
    if (! flushFolder (folder) || ! moveWithoutReplacing (files.newText, to) || ! flushFolder (folder))
        return takeBack (files, *newText, from, to, follow);

    newText.reset();
    complete (files, from, to, follow);
    return true;
}

void finishInterruptedWrites (const juce::File& folder, const RenameFollower& follow)
{
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.rename"))
    {
        if (! isScratchFile (file, ".rename"))
            continue;

        auto journal = HeldFile::hold (file);

        if (! journal || ! journal->isStillNamed())
            continue;

        const RenameFiles files (folder, file.getFileNameWithoutExtension());
        const auto names = readJournal (*journal);
        const auto outcome = finishRename (files, names);

        if (outcome == Outcome::renamed)
            complete (files, names->first, names->second, follow);
        else if (outcome == Outcome::undone)
            std::ignore = abandon (files);
    }

    // What a write that was cut short leaves: the file under its own name is whole. One still held is being written.
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + newTextExtension))
        if (isScratchFile (file, newTextExtension)
            && ! identify (RenameFiles (folder, file.getFileNameWithoutExtension()).journal))
            if (const auto held = HeldFile::hold (file))
                std::ignore = removeFile (file);
}
} // namespace quenza
