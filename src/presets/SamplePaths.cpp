/*
 * Maps a stored sample path in two passes: a factory sample to a fresh export, then whatever
 * results to a file on disk or under the content root. A pass that finds nothing hands its input
 * on, so the result may still name a missing file.
 */
#include "presets/SamplePaths.h"

#include "platform/StoredPath.h"
#include "presets/DataFolders.h"
#include "presets/FactorySamples.h"

namespace quenza
{
namespace
{
/** For a path that ends in <maker>/<any edition>/Samples/<factory sample>. */
juce::String resolveMissingSamplePath (const juce::String& path)
{
    const auto names = juce::StringArray::fromTokens (path, "/\\", {});
    const auto last = names.size() - 1;

    if (last >= 3 && names[last - 1] == samplesFolderName && names[last - 3] == makerFolderName)
        if (auto exported = exportFactorySample (mapLegacyFactoryName (names[last])); exported.isNotEmpty())
            return exported;

    return path;
}

juce::String getContentSamplePath (const juce::String& path)
{
    if (fileForStoredPath (path).existsAsFile())
        return path;

    const auto text = path.replaceCharacter ('\\', '/');
    const auto root = getContentFolder().getFullPathName();
    const auto marker = "/" + juce::String (samplesFolderName) + "/";

    // Tries the longest tail first, since a folder above the pack may also be called Samples:
    // "D:\Samples\Kit\Samples\a.wav" is looked up as "/Samples/Kit/Samples/a.wav", then as
    // "/Samples/a.wav".
    for (auto start = text.indexOf (marker); start >= 0; start = text.indexOf (start + 1, marker))
        if (const auto packFile = fileForStoredPath (root + text.substring (start)); packFile.existsAsFile())
            return packFile.getFullPathName();

    return path;
}
} // namespace

juce::String resolveSamplePath (const juce::String& storedPath)
{
    return getContentSamplePath (resolveMissingSamplePath (storedPath));
}
} // namespace quenza
