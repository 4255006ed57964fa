#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** Text from presets, favourites and projects, which may be damaged or edited by hand. */
namespace quenza
{
/** Nothing that we store comes near this. */
inline constexpr int maxStoredTextBytes = 1 << 20;

/** UTF-8, or UTF-16 after its byte-order mark. A byte that is not UTF-8 counts as Windows-1252, and a null as a line
    end. JUCE's own conversions let broken sequences through, over which its strings then run past their end.
*/
juce::String decodeStoredText (std::string_view bytes);

/** Empty for a missing file. No value for one that is too large or cannot be read, as while it is locked. */
std::optional<juce::String> readStoredText (const juce::File& file);

/** The number that the text begins with, or 0. Not finite when it says so or lies beyond the range of a double. */
double parseStoredNumber (const juce::String& text);
} // namespace quenza
