#pragma once

#include <juce_core/juce_core.h>

namespace quenza
{
/** Reads a typed number in the given unit: "1.2k" is 1200 Hz and "2 s" is 2000 ms. A comma is the decimal point of a
    text that has no point, as people write it in much of the world. Unreadable text is 0. */
double parseValueText (const juce::String& typed, const juce::String& unitLabel);
} // namespace quenza
