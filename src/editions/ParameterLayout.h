#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quenza
{
/** All of this edition's parameters, in the order in which the host sees them. */
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
} // namespace quenza
