#pragma once

#include <juce_core/juce_core.h>

namespace quenza
{
/** Parses a preset or a host's state, which may be damaged or hostile. Null unless it is whole, of a sane size, and has
    this root, in any letter case.
*/
std::unique_ptr<juce::XmlElement> parseStoredXml (const juce::String& text, juce::StringRef rootTag);
} // namespace quenza
