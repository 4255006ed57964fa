/*
 * Converts a sound to the XML of a preset and back. The root element holds the name and the
 * sample's path, and each value is a child with its id. The text is made apart from the write, so
 * that a caller can also store it in another way, as a save that renames the file does.
 */
#include "presets/PresetFile.h"

#include "Edition.h"
#include "platform/SafeFiles.h"
#include "platform/StoredPath.h"
#include "presets/StoredText.h"
#include "presets/StoredXml.h"

namespace quenza
{
namespace
{
constexpr auto presetTag = "QuenzaPreset";
constexpr auto parameterTag = "PARAM";

// A finite number beyond the float range is clamped, so 1e300 becomes the largest float, while
// infinity and NaN become 0.
float readValue (const juce::XmlElement& element)
{
    constexpr double largest = std::numeric_limits<float>::max();
    const auto value = parseStoredNumber (element.getStringAttribute ("value"));
    return std::isfinite (value) ? static_cast<float> (std::clamp (value, -largest, largest)) : 0.0f;
}
} // namespace

std::optional<Sound> readPresetFile (const juce::File& file)
{
    const auto xml = parseStoredXml (readStoredText (file).value_or (juce::String()), presetTag);

    if (xml == nullptr)
        return std::nullopt;

    Sound sound;

    // Ids are kept as they stand, without a check that such a parameter exists.
    for (const auto* element : xml->getChildIterator())
        if (element->getTagName().equalsIgnoreCase (parameterTag))
            sound.values.push_back ({ element->getStringAttribute ("id"), readValue (*element) });

    if (const auto path = xml->getStringAttribute ("samplePath"); isAbsoluteStoredPath (path))
        sound.samplePath = path;

    return sound;
}

juce::String presetFileText (const juce::String& name, const Sound& sound)
{
    juce::XmlElement xml (presetTag);
    // The reader uses neither the product nor the name.
    xml.setAttribute ("product", edition::constants.productName);
    xml.setAttribute ("name", name);
    xml.setAttribute ("samplePath", sound.samplePath);

    for (const auto& [id, value] : sound.values)
    {
        auto* element = xml.createNewChildElement (parameterTag);
        element->setAttribute ("id", id);
        element->setAttribute ("value", value);
    }

    return xml.toString();
}

bool writePresetXml (const juce::File& file, const juce::String& name, const Sound& sound, const FolderLock& lock)
{
    return writeWholeFile (file, presetFileText (name, sound), &lock);
}
} // namespace quenza
