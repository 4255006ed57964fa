#pragma once

#include "platform/FolderLock.h"

#include <functional>

/** The rules by which every file that we store reaches the disk. Whatever the instant of a crash, a kill or a power
    cut, and whether or not the disk is full, the file stands afterwards either as it was or as it was to be: whole,
    and under a name that lists it.
*/
namespace quenza
{
/** The file of that name in the folder. File::getChildFile takes a leading "~" for a home folder on Linux. */
inline juce::File fileInFolder (const juce::File& folder, const juce::String& fileName)
{
    return folder.getChildFile ("./" + fileName);
}

/** Creates the folder and those above it where they are missing, and makes their names last. */
[[nodiscard]] bool createFolder (const juce::File& folder);

/** A writer's hold on the lock that keeps the others' changes out of the folder: creates the folder where it is
    missing, and waits a while for another holder.
*/
[[nodiscard]] FolderLock lockFolderForWriting (const juce::File& folder);

/** Creates the file's folder and replaces the file, whole or not at all. True once the new file stands under the name
    with all its bytes on the disk; the name is made to last too, and where the disk will not do that, a power cut may
    yet bring back the file that stood there before, whole. Only the file that stood under the name as this began is
    replaced. Removes what earlier writes that were cut short left in the folder first.

    Where every writer in the folder holds its lock, pass it: the file is then replaced only while it is still held.
*/
[[nodiscard]] bool writeWholeFile (const juce::File& file, const void* data, std::size_t numBytes,
                                   const FolderLock* lockOfItsWriters = nullptr);

/** The text as it stands, in UTF-8 without a byte-order mark. */
[[nodiscard]] inline bool writeWholeFile (const juce::File& file, const juce::String& text,
                                          const FolderLock* lockOfItsWriters = nullptr)
{
    return writeWholeFile (file, text.toRawUTF8(), text.getNumBytesAsUTF8(), lockOfItsWriters);
}

/** What else has to follow a file to its new name, such as a mark that is kept by name. False when that could not be
    written: it is then asked again when the folder's lock is next taken.
*/
using RenameFollower = std::function<bool (const juce::File& from, const juce::File& to)>;

enum class Renamed
{
    yes,
    butNotFollowed, // the file has its new name, and what follows it is asked again later
    no
};

/** Gives an existing file another name in its folder and the text in place of its own, as one change: it stands
    either under its old name as it was, or under the new one with the text, however the change was cut short once
    `finishInterruptedWrites` has seen the folder. Fails before anything moves where another file stands under the new
    name in whatever letter case the disk finds it, or where the folder cannot be listed to tell; nothing is replaced.
    Hold the lock that keeps the others' changes out of the folder, which is asked before each move.
*/
[[nodiscard]] Renamed renameWithNewText (const juce::File& from, const juce::File& to, const juce::String& text,
                                         const RenameFollower& follow, const FolderLock& lock);

/** Whether writes or renames that were cut short may have left anything in the folder. */
bool mayHoldInterruptedWrites (const juce::File& folder);

/** Removes what writes that were cut short left in the folder: only our own scratch files, and only those that nobody
    is still writing. Where the disk cannot lock them, nobody can tell that, so only those that have been left alone
    for an hour; unless every writer there holds the folder's lock, as this does, and then nobody else can be writing.
*/
void removeAbandonedWrites (const juce::File& folder, const FolderLock* lockOfItsWriters = nullptr);

/** Completes or undoes each rename in the folder that stopped half-way, then removes what interrupted writes left.
    Needs the folder's lock held: every rename there is made under it. False while a rename stays half-way or what
    follows one could not be written; what is left only to tidy, as an old file that cannot be removed, is tried again
    next time without holding anything up.
*/
[[nodiscard]] bool finishInterruptedWrites (const juce::File& folder, const RenameFollower& follow,
                                            const FolderLock& lock);
} // namespace quenza
