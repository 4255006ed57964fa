#pragma once

#include <juce_core/juce_core.h>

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

/** Creates the file's folder and replaces the file, whole or not at all, and true only once it is on the disk. Only
    the file that stood under the name as this began is replaced.
*/
[[nodiscard]] bool writeWholeFile (const juce::File& file, const void* data, std::size_t numBytes);

/** The text as it stands, in UTF-8 without a byte-order mark. */
[[nodiscard]] inline bool writeWholeFile (const juce::File& file, const juce::String& text)
{
    return writeWholeFile (file, text.toRawUTF8(), text.getNumBytesAsUTF8());
}

/** What else has to follow a file to its new name, such as a mark that is kept by name. False when that could not be
    written: it is then asked again when the folder is next opened.
*/
using RenameFollower = std::function<bool (const juce::File& from, const juce::File& to)>;

/** Gives an existing file another name in its folder and the text in place of its own, as one change: it stands
    either under its old name as it was, or under the new one with the text, however the change was cut short once
    `finishInterruptedWrites` has seen the folder. Fails, leaving it as it was, where another file stands under the new
    name in whatever letter case the disk finds it; nothing is replaced.
*/
[[nodiscard]] bool renameWithNewText (const juce::File& from, const juce::File& to, const juce::String& text,
                                      const RenameFollower& follow);

/** Completes or undoes each rename in the folder that stopped half-way, and removes what an interrupted write left.
    Leaves those that another program is still doing.
*/
void finishInterruptedWrites (const juce::File& folder, const RenameFollower& follow);
} // namespace quenza
