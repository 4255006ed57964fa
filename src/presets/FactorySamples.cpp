/*
 * Finds the samples built into the program by their original file names and puts copies of them on
 * disk on demand. An export looks up the embedded bytes, compares the copy with them and writes it
 * only when the two differ. The list of names is built once, and an older name maps to a sample
 * only if the result is in that list.
 */
#include "presets/FactorySamples.h"

#include "Edition.h"
#include "platform/SafeFiles.h"
#include "presets/DataFolders.h"

#include <BinaryData.h>

#include <span>

namespace quenza
{
namespace
{
using Bytes = std::span<const char>;

// The bytes are a view of the program's own data, so nobody frees them. Names must match in letter
// case too.
Bytes findEmbeddedSample (const juce::String& fileName)
{
    for (const auto* resource : std::span (BinaryData::namedResourceList, BinaryData::namedResourceListSize))
    {
        if (fileName == BinaryData::getNamedResourceOriginalFilename (resource))
        {
            auto size = 0;
            const auto* data = BinaryData::getNamedResource (resource, size);
            return { data, static_cast<std::size_t> (size) };
        }
    }

    return {};
}

bool holds (const juce::File& file, Bytes bytes)
{
    juce::MemoryBlock contents;
    return file.loadFileAsData (contents) && contents.matches (bytes.data(), bytes.size());
}
} // namespace

const juce::StringArray& listFactorySamples()
{
    static const auto names = []
    {
        juce::StringArray result;

        for (const juce::String name : std::span (BinaryData::originalFilenames, BinaryData::namedResourceListSize))
            if (name.endsWithIgnoreCase (".wav"))
                result.add (name);

        result.sort (true);
        return result;
    }();

    return names;
}

juce::String exportFactorySample (const juce::String& fileName)
{
    static juce::CriticalSection exportLock;
    static juce::StringArray verifiedPaths;

    const auto bytes = findEmbeddedSample (fileName);

    if (bytes.empty())
        return {};

    // Held over both the check and the write, so that two threads cannot write the same copy at
    // once; it guards verifiedPaths as well.
    const juce::ScopedLock lock (exportLock);
    const auto copy = getUserSamplesFolder().getChildFile (fileName);
    const auto& path = copy.getFullPathName();

    // Every change of preset comes here, so a copy is read through once per run and after that judged by its size.
    const auto isIntact =
        copy.getSize() == std::ssize (bytes) && (verifiedPaths.contains (path) || holds (copy, bytes));

    if (! isIntact && ! writeWholeFile (copy, bytes.data(), bytes.size()))
        return {};

    // A copy just written counts as verified too, so it is not read back.
    verifiedPaths.addIfNotAlreadyThere (path);
    return path;
}

juce::String mapLegacyFactoryName (const juce::String& fileName)
{
    // "Varnet Kick.wav" becomes the product name followed by " Kick.wav"; other names go to the
    // lookup unchanged.
    const auto name = fileName.startsWith ("Varnet ")
                          ? edition::constants.productName + fileName.fromFirstOccurrenceOf (" ", true, false)
                          : fileName;

    return listFactorySamples().contains (name) ? name : juce::String();
}
} // namespace quenza
