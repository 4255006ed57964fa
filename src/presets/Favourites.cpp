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
        names = readNames (file).value_or (juce::StringArray());

    return *names;
}

void Favourites::toggle (const juce::String& name)
{
    unsavedChanges.push_back ({ name, ! getNames().contains (name) });

    const auto stored = readNames (file);

    if (stored)
        names = stored;

    for (const auto& change : unsavedChanges)
    {
        if (change.isFavourite)
            names->addIfNotAlreadyThere (change.name);
        else
            names->removeString (change.name);
    }

    if (stored && writeWholeFile (file, names->joinIntoString ("\r\n")))
        unsavedChanges.clear();
}
} // namespace quenza
