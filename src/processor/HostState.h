#pragma once

#include "processor/SampleLoader.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace quenza
{
/** Saves and restores what a host keeps with its project: the parameters, the tree's own properties (the preset name
    and the values that the sound got it with among them) and the sample's path.

    Hosts do both from any thread, but the tree and its undo manager belong to the message thread. So this works on
    the parameters themselves and on a locked copy of the properties, and brings the tree up to date from there.
*/
class HostState final : private juce::ValueTree::Listener,
                        private juce::AsyncUpdater
{
public:
    HostState (juce::AudioProcessorValueTreeState& tree, SampleLoader& loader);
    ~HostState() override;

    void save (juce::MemoryBlock& destination) const;

    /** Data that is not a state changes nothing. */
    void restore (const void* data, int sizeInBytes);

private:
    void restoreParameters (const juce::XmlElement& xml) const;
    void restoreProperties (const juce::XmlElement& xml);

    void handleAsyncUpdate() override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& name) override;

    juce::AudioProcessorValueTreeState& parameters;
    SampleLoader& samples;
    const juce::String stateType;

    juce::CriticalSection propertiesLock;
    juce::NamedValueSet properties;
};
} // namespace quenza
