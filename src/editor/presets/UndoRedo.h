#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Steps through the history of a tree that has an undo manager, allowing for how late it hears of edits. */
namespace quenza
{
void undoEdit (juce::AudioProcessorValueTreeState&);
void redoEdit (juce::AudioProcessorValueTreeState&);
} // namespace quenza
