#pragma once

#include <juce_core/juce_core.h>

namespace quenza
{
/** The file of that name in the folder. File::getChildFile takes a leading "~" for a home folder on Linux. */
inline juce::File fileInFolder (const juce::File& folder, const juce::String& fileName)
{
    return folder.getChildFile ("./" + fileName);
}

/** Creates the file's folder and replaces the file, whole or not at all. File::replaceWithData and replaceWithText
    ignore a failed write, so on a full disk they put a stump in the good file's place.
*/
[[nodiscard]] bool writeWholeFile (const juce::File& file, const void* data, std::size_t numBytes);

/** The text as it stands, in UTF-8 without a byte-order mark. */
[[nodiscard]] inline bool writeWholeFile (const juce::File& file, const juce::String& text)
{
    return writeWholeFile (file, text.toRawUTF8(), text.getNumBytesAsUTF8());
}
} // namespace quenza
