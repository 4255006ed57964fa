#pragma once

#include <juce_core/juce_core.h>

namespace quenza
{
/** "A4" for 440 Hz and "A4 +20 ct" for 445 Hz; empty for no frequency. */
juce::String noteNameForFrequency (double frequencyHz);
} // namespace quenza
