#pragma once

#include "parameters/TypedNumber.h"
#include "ui/Parts.h"
#include "ui/ValueFormatter.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** Between parameter values and the texts that the user reads and types. */
namespace quenza
{
Parts toParts (const FormattedValue&);

/** The full form, for readouts and text entry. A parameter without a unit shows its own text. */
Parts formatParameterValue (const juce::RangedAudioParameter&, float plainValue);
juce::String formatParameterValueText (const juce::RangedAudioParameter&, float plainValue);

/** One decimal shorter, for where the full form does not fit. Empty for a parameter without a unit. */
Parts formatKnobValue (const juce::RangedAudioParameter&, double plainValue);

/** Splits off the second word of a text when it is a known unit. */
Parts splitValueText (const juce::String&);
} // namespace quenza
