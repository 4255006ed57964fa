#pragma once

#include <juce_core/juce_core.h>

/** Paths from projects and presets may have been written on another OS, so these rules work on text and accept
    both spellings everywhere.
*/
namespace quenza
{
inline bool isAbsoluteStoredPath (const juce::String& path)
{
    constexpr auto longestPath = 4096;
    return path.length() <= longestPath
           && (path.startsWithChar ('/') || path.startsWithChar ('\\') || (path.isNotEmpty() && path[1] == ':'));
}

/** What follows the last separator of either kind. */
inline juce::String storedFileName (const juce::String& path)
{
    return path.substring (path.lastIndexOfAnyOf ("/\\") + 1);
}

/** The file that the path names on this machine; an empty File when this OS cannot have such a path. */
juce::File fileForStoredPath (const juce::String& path);
} // namespace quenza
