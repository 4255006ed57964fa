#pragma once

#include <juce_core/juce_core.h>

/** The samples embedded in this edition. Any thread but the audio thread. */
namespace quenza
{
/** Their file names, sorted. */
const juce::StringArray& listFactorySamples();

/** Layer B only plays files, so this gives the path of an intact copy in the user's samples folder; empty when there
    is no such sample or the copy cannot be written.
*/
juce::String exportFactorySample (const juce::String& fileName);

/** Today's name of a factory sample, which once began with the maker's name; empty when it is none of ours. */
juce::String mapLegacyFactoryName (const juce::String& fileName);
} // namespace quenza
