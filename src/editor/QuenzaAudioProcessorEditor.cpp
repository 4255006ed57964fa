#include "processor/QuenzaAudioProcessor.h"

namespace quenza
{
juce::AudioProcessorEditor* QuenzaAudioProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}
} // namespace quenza
