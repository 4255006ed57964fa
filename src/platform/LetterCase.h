#pragma once

#include <juce_core/juce_core.h>

namespace quenza
{
/** The letter that stands for all the cases of a letter when names are compared: Unicode's simple case folding, one
    letter for one. JUCE's case functions go through the C library, whose letters are those of the process's locale;
    in the "C" locale, which a host may well leave its plug-ins in, "É" and "é" are two letters.
*/
juce::juce_wchar foldLetterCase (juce::juce_wchar letter) noexcept;

/** True when the names differ at most in letter case, as a file system that ignores letter case takes them for one
    file, whatever the process's locale.
*/
bool equalIgnoringLetterCase (const juce::String& a, const juce::String& b) noexcept;
} // namespace quenza
