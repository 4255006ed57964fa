#pragma once

#include <juce_core/juce_core.h>

namespace quenza
{
/** Where this machine has the sample that a project or a preset names, wherever that was saved: a factory sample is
    exported afresh, and a pack file is looked for under the content root. Any other path comes back as it is.
*/
juce::String resolveSamplePath (const juce::String& storedPath);
} // namespace quenza
