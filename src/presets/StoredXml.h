#pragma once

#include <juce_core/juce_core.h>

namespace quenza
{
/** The elements and attributes of a preset or a host's state, which may be damaged or hostile. Null unless it is whole,
    of a sane size, and has this root, in any letter case.

    JUCE's parser recurses without limit, expands entities without end, reads past the end of a broken one, and takes
    half a tag for a whole one.
*/
std::unique_ptr<juce::XmlElement> parseStoredXml (const juce::String& text, juce::StringRef rootTag);
} // namespace quenza
