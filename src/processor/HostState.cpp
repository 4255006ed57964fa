#include "processor/HostState.h"

#include "parameters/ParameterAccess.h"
#include "platform/StoredPath.h"
#include "presets/PresetStore.h"
#include "presets/StoredText.h"
#include "presets/StoredXml.h"

namespace quenza
{
namespace
{
constexpr auto samplePathAttribute = "samplePath";
constexpr auto sampleBlobAttribute = "sampleBlob";

/** Unpacks what copyXmlToBinary wrote. Its counterpart in JUCE would hand any text to the parser unchecked. */
juce::String storedText (const void* data, int sizeInBytes)
{
    constexpr int headerBytes = 8;
    const auto* bytes = static_cast<const char*> (data);

    if (sizeInBytes <= headerBytes || std::string_view (bytes, 4) != "VC2!")
        return {};

    const auto claimed = static_cast<int> (juce::ByteOrder::littleEndianInt (bytes + 4));
    const auto length = std::clamp (claimed, 0, std::min (sizeInBytes - headerBytes, maxStoredTextBytes));
    return decodeStoredText ({ bytes + headerBytes, static_cast<std::size_t> (length) });
}

/** In the parameter's own unit. None when the state lacks it or it is not finite. */
std::optional<float> storedValue (const juce::XmlElement& xml, const juce::RangedAudioParameter& parameter)
{
    if (const auto* element = xml.getChildByAttribute ("id", parameter.getParameterID()))
        if (const auto value = parseStoredNumber (element->getStringAttribute ("value", "nan"));
            std::abs (value) <= std::numeric_limits<float>::max())
            return static_cast<float> (value);

    return std::nullopt;
}

/** A parameter without a stored value takes its default. */
float storedNormalisedValue (const juce::XmlElement& xml, const juce::RangedAudioParameter& parameter)
{
    const auto value = storedValue (xml, parameter);
    return value ? parameter.convertTo0to1 (*value) : parameter.getDefaultValue();
}

/** What restoring the state makes of the sound, for the preset store. */
Sound storedSound (const juce::XmlElement& xml, const juce::AudioProcessor& processor)
{
    Sound sound;

    for (const auto* parameter : rangedParameters (processor))
        if (const auto value = storedValue (xml, *parameter); value && ! isGlobalParameter (*parameter))
            sound.values.push_back ({ parameter->paramID, *value });

    return sound;
}
} // namespace

HostState::HostState (juce::AudioProcessorValueTreeState& tree, SampleLoader& loader)
    : parameters (tree),
      samples (loader),
      stateType (tree.state.getType().toString())
{
    parameters.state.addListener (this);
}

HostState::~HostState()
{
    parameters.state.removeListener (this);
    cancelPendingUpdate();
}

void HostState::save (juce::MemoryBlock& destination) const
{
    juce::XmlElement xml (stateType);

    {
        const juce::ScopedLock lock (propertiesLock);
        properties.copyToXmlAttributes (xml);
    }

    xml.setAttribute (samplePathAttribute, samples.getSamplePath());
    xml.setAttribute (sampleBlobAttribute, "");

    for (const auto* parameter : rangedParameters (parameters.processor))
    {
        auto* element = xml.createNewChildElement ("PARAM");
        element->setAttribute ("id", parameter->getParameterID());
        element->setAttribute ("value", plainValue (*parameter));
    }

    juce::AudioProcessor::copyXmlToBinary (xml, destination);
}

void HostState::restore (const void* data, int sizeInBytes)
{
    const auto xml = parseStoredXml (storedText (data, sizeInBytes), stateType);

    if (xml == nullptr)
        return;

    restoreParameters (*xml);
    restoreProperties (*xml);

    if (const auto path = xml->getStringAttribute (samplePathAttribute); isAbsoluteStoredPath (path))
        samples.loadSampleAsync (path, true);
    else
        samples.clearUserSample();

    if (juce::MessageManager::existsAndIsCurrentThread())
        handleAsyncUpdate();
    else
        triggerAsyncUpdate();
}

void HostState::restoreParameters (const juce::XmlElement& xml) const
{
    for (auto* parameter : rangedParameters (parameters.processor))
        if (const auto value = storedNormalisedValue (xml, *parameter); value != parameter->getValue())
            parameter->setValueNotifyingHost (value);
}

void HostState::restoreProperties (const juce::XmlElement& xml)
{
    // Here rather than on the message thread, where the parameters may have moved on by then.
    const auto restored = storedSound (xml, parameters.processor);

    const juce::ScopedLock lock (propertiesLock);
    properties.clear();

    // As text: setFromXmlAttributes would allocate whatever size a "base64:" attribute claims.
    for (int i = 0; i < xml.getNumAttributes(); ++i)
        properties.set (xml.getAttributeName (i), xml.getAttributeValue (i));

    properties.remove (samplePathAttribute);
    properties.remove (sampleBlobAttribute);
    PresetStore::keepNamedSound (properties, restored);
}

void HostState::handleAsyncUpdate()
{
    juce::ValueTree restored (stateType);

    {
        const juce::ScopedLock lock (propertiesLock);

        for (const auto& [name, value] : properties)
            restored.setProperty (name, value, nullptr);

        parameters.state.copyPropertiesFrom (restored, nullptr);
    }

    // The restored values reach the tree first, or its timer would later record them as an edit to undo.
    flushParametersToTree (parameters);

    if (parameters.undoManager != nullptr)
        parameters.undoManager->clearUndoHistory();
}

void HostState::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& name)
{
    if (tree != parameters.state)
        return;

    const juce::ScopedLock lock (propertiesLock);

    if (tree.hasProperty (name))
        properties.set (name, tree[name]);
    else
        properties.remove (name);
}
} // namespace quenza
