#pragma once

#include <juce_core/juce_core.h>

/** The three folders of the OS below which all our files live. Nothing here creates one. */
namespace quenza
{
/** Names a folder that stands in for all three. Windows does not derive them from a home folder that a test could
    move, and a variable also reaches the plug-ins and programs that a test starts.
*/
inline constexpr auto testHomeVariable = "QUENZA_TEST_HOME";

juce::File userApplicationDataFolder();
juce::File commonApplicationDataFolder();
juce::File documentsFolder();

/** The folder that an environment variable names now, quoted or not; an empty File unless that is an absolute path. */
juce::File folderFromEnvironment (const char* variable);
} // namespace quenza
