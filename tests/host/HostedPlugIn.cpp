/*
 * Loads an edition's VST3 through JUCE's hosting classes and drives it as a host would: by
 * parameter name and text, in blocks of audio, and by saved state. The constructor either leaves a
 * prepared instance or throws, so the other methods use it without a check.
 */
#include "host/HostedPlugIn.h"

namespace quenza::test
{
namespace
{
// Gives null for a block without the header that stateOf's copyXmlToBinary writes.
std::unique_ptr<juce::XmlElement> xmlOf (const juce::MemoryBlock& state)
{
    return juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
}

juce::MemoryBlock stateOf (const juce::XmlElement& xml)
{
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (xml, state);
    return state;
}
} // namespace

HostedPlugIn::HostedPlugIn (const Deliverable& deliverable)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, deliverable.plugIn().getFullPathName());

    // A file with no plug-in type, or with several, leaves the instance null and ends in the
    // exception below, as a failed creation does.
    if (found.size() == 1)
        instance = format.createInstanceFromDescription (*found[0], testRate, blockSize);

    if (instance == nullptr)
        throw std::runtime_error ("Could not load " + deliverable.plugIn().getFullPathName().toStdString());

    instance->prepareToPlay (testRate, blockSize);
}

juce::AudioProcessorParameter& HostedPlugIn::parameter (const juce::String& name) const
{
    for (auto* each : instance->getParameters())
        if (each->getName (100) == name)
            return *each;

    throw std::invalid_argument ("There is no parameter " + name.toStdString());
}

void HostedPlugIn::automate (const juce::String& name, const juce::String& text) const
{
    auto& found = parameter (name);
    found.setValue (found.getValueForText (text));
}

Audio HostedPlugIn::play (double seconds, bool withNote, int noteFrame) const
{
    auto audio = silence (framesIn (seconds));
    juce::MidiBuffer midi;

    // The event goes in with the first block, so noteFrame has to be less than blockSize.
    if (withNote)
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, 1.0f), noteFrame);

    inBlocks (audio, blockSize,
              [&] (Audio& block)
              {
                  instance->processBlock (block, midi);
                  // Without this the same note would start again in every block.
                  midi.clear();
              });

    return audio;
}

juce::MemoryBlock HostedPlugIn::save() const
{
    juce::MemoryBlock state;
    instance->getStateInformation (state);
    return state;
}

void HostedPlugIn::restore (const juce::MemoryBlock& state) const
{
    instance->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}

void HostedPlugIn::restoreWithAttribute (const char* name, const juce::String& value) const
{
    // The state has two layers: the wrapper's XML holds, as base64 text under IComponent, the
    // plug-in's own state, which is XML in binary form again. They are unpacked from the outside
    // in and rebuilt from the inside out.
    const auto wrapping = xmlOf (save());
    auto* component = wrapping->getChildByName ("IComponent");

    juce::MemoryBlock inner;
    inner.fromBase64Encoding (component->getAllSubText());
    const auto xml = xmlOf (inner);
    xml->setAttribute (name, value);

    // addTextElement appends, so the old text has to go first.
    component->deleteAllTextElements();
    component->addTextElement (stateOf (*xml).toBase64Encoding());
    restore (stateOf (*wrapping));
}
} // namespace quenza::test
