/*
 * Looks each folder up afresh on every call, below the test home if the environment variable
 * yields one, otherwise among JUCE's special locations.
 */
#include "platform/KnownFolders.h"

#include "platform/StoredPath.h"

namespace quenza
{
namespace
{
juce::File knownFolder (juce::File::SpecialLocationType location, const char* nameInTestHome)
{
    const auto testHome = folderFromEnvironment (testHomeVariable);
    // A variable that is unset or holds a relative path gives an empty File, and so the OS's own
    // folder.
    return testHome != juce::File() ? testHome.getChildFile (nameInTestHome)
                                    : juce::File::getSpecialLocation (location);
}
} // namespace

juce::File userApplicationDataFolder()
{
    return knownFolder (juce::File::userApplicationDataDirectory, ".config");
}

juce::File commonApplicationDataFolder()
{
    return knownFolder (juce::File::commonApplicationDataDirectory, "All Users");
}

juce::File documentsFolder()
{
    return knownFolder (juce::File::userDocumentsDirectory, "Documents");
}

juce::File folderFromEnvironment (const char* variable)
{
    // Trimmed first, as unquoted() looks only at the outermost characters: a blank outside the
    // quotes would keep them.
    return fileForStoredPath (juce::SystemStats::getEnvironmentVariable (variable, {}).trim().unquoted());
}
} // namespace quenza
