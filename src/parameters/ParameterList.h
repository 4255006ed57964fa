/*
 * Declares the helpers that fill a parameter list, one per kind of parameter. Each `add` call
 * appends one entry, so the order of the calls fixes the order of the list.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quenza
{
/** The parameters under construction, in the order in which the host will see them. */
using ParameterList = std::vector<std::unique_ptr<juce::RangedAudioParameter>>;

/** Minimum, maximum, interval and skew. */
using ParameterRange = juce::NormalisableRange<float>;

// Hands the parameter to the caller without listing it, for those that need attributes beyond a
// unit label.
std::unique_ptr<juce::AudioParameterFloat> makeFloatParameter (const char* id, const char* name,
                                                               const ParameterRange& range, float defaultValue,
                                                               const juce::AudioParameterFloatAttributes& attributes);

// The default is given in the parameter's own unit, not as a position from 0 to 1.
void addRangedParameter (ParameterList&, const char* id, const char* name, const ParameterRange&, float defaultValue,
                         const char* unit);
void addPercentParameter (ParameterList&, const char* id, const char* name, float defaultValue, float maximum = 100.0f);
// The extent is the reach to either side of 0: 100 means -100 to 100.
void addBipolarParameter (ParameterList&, const char* id, const char* name, float defaultValue = 0.0f,
                          float extent = 100.0f);
void addFrequencyParameter (ParameterList&, const char* id, const char* name, float minimumHz, float maximumHz,
                            float skew, float defaultHz);
// Both bounds are legal values.
void addIntParameter (ParameterList&, const char* id, const char* name, int minimum, int maximum, int defaultValue);
void addChoiceParameter (ParameterList&, const char* id, const char* name, const juce::StringArray& items,
                         int defaultIndex = 0);
void addToggleParameter (ParameterList&, const char* id, const char* name, bool defaultValue = false);
} // namespace quenza
