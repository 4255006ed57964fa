#pragma once

#include <juce_core/juce_core.h>

namespace quenza::test
{
/** Points this process's home folder, known folders and content root into a temporary folder, which it removes at the
 * end. */
class Sandbox
{
public:
    Sandbox();
    ~Sandbox();

    /** The stand-in for the home folder; also the place for a test's own files. */
    static juce::File home();

    /** Empties the home folder and points the content root at its "Packs" folder again. */
    static void clear();

    JUCE_DECLARE_NON_COPYABLE (Sandbox)
};

void setEnvironmentVariable (const char* name, const juce::String& value);
} // namespace quenza::test
