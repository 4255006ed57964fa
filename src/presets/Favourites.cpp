#include "presets/Favourites.h"

#include "platform/SafeFiles.h"
#include "presets/StoredText.h"

namespace quenza
{
namespace
{
/** No value when the file is there but cannot be read, as while another program has it locked. */
std::optional<juce::StringArray> readNames (const juce::File& file)
{
    const auto text = readStoredText (file);

    if (! text)
        return std::nullopt;

    auto lines = juce::StringArray::fromLines (*text);

    // Written first, a name that began with a byte-order mark would lose it when read again.
    for (auto& line : lines)
        line = line.trimCharactersAtStart (juce::String::charToString (0xfeff));

    lines.removeEmptyStrings();
    return lines;
}
} // namespace

const juce::StringArray& Favourites::getNames()
{
    if (! names)
        reload();

    return *names;
}

void Favourites::reload()
{
    names = readNames (file).value_or (names.value_or (juce::StringArray()));
}

bool Favourites::toggle (const juce::String& name, const FolderLock& lock)
{
    const auto isFavourite = ! getNames().contains (name);

    return apply (
        [name, isFavourite] (juce::StringArray& list)
        {
            if (isFavourite)
                list.addIfNotAlreadyThere (name);
            else
                list.removeString (name);
        },
        lock);
}

bool Favourites::rename (const juce::String& from, const juce::String& to, bool keepsOldName, const FolderLock& lock)
{
    return apply (
        [from, to, keepsOldName] (juce::StringArray& list)
        {
            const auto place = list.indexOf (from);

            if (place < 0)
                return;

            if (! list.contains (to))
                list.insert (keepsOldName ? place + 1 : place, to);

            if (! keepsOldName)
                list.removeString (from);
        },
        lock);
}

bool Favourites::apply (const Change& change, const FolderLock& lock)
{
    // Read and written under the lock, so that another program's change at the same instant is not lost.
    const auto stored = lock.isStillHeld() ? readNames (file) : std::nullopt;

    if (! stored)
    {
        reload();
        return false;
    }

    auto changed = *stored;
    change (changed);

    // A rename of a preset that has no mark leaves the file alone.
    const auto isWritten = changed == *stored || writeWholeFile (file, changed.joinIntoString ("\r\n"), &lock);
    names = isWritten ? changed : *stored;
    return isWritten;
}
} // namespace quenza
