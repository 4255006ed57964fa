/*
 * Parses the JSON embedded in the program into one shared list of presets, and turns a preset into
 * the sound that this machine can play. A pack file is looked for at each resolve, so one that
 * appears while the program runs counts from the next call. Resolving changes a copy, never the
 * list.
 */
#include "presets/ContentCatalogue.h"

#include "Edition.h"
#include "presets/DataFolders.h"
#include "presets/FactorySamples.h"

#include <CatalogueData.h>

namespace quenza
{
namespace
{
constexpr float highestMixWithoutSample = 50.0f;

juce::String embeddedCatalogueText()
{
    auto size = 0;
    const auto* data = CatalogueData::getNamedResource (edition::constants.catalogueResource, size);
    return juce::String::fromUTF8 (data, size);
}

ContentRecord parseRecord (const juce::var& json)
{
    ContentRecord record { .name = json["name"].toString(),
                           .category = json["category"].toString(),
                           .sample = json["sample"].toString(),
                           .content = json["content"].toString() };

    if (auto* values = json["values"].getDynamicObject())
        for (const auto& [id, value] : values->getProperties())
            record.values.push_back ({ id.toString(), static_cast<float> (value) });

    return record;
}
} // namespace

const ContentCatalogue& getContentCatalogue()
{
    // Initialised under the language's own lock, so threads that come first together still parse
    // once.
    static const auto catalogue = parseContentCatalogue (embeddedCatalogueText());
    return catalogue;
}

ContentCatalogue parseContentCatalogue (const juce::String& json)
{
    ContentCatalogue catalogue;

    // Text that does not parse gives no array and ends at the fallback below.
    if (const auto parsed = juce::JSON::parse (json); parsed.isArray())
        for (const auto& element : *parsed.getArray())
            if (auto record = parseRecord (element); record.name.isNotEmpty())
                catalogue.push_back (std::move (record));

    if (catalogue.empty())
        catalogue.push_back ({ .name = "Init", .category = "Basics" });

    return catalogue;
}

juce::String contentFilePath (const juce::String& relativePath)
{
    // An empty name would otherwise give the content folder itself.
    return relativePath.isEmpty() ? juce::String() : getContentFolder().getChildFile (relativePath).getFullPathName();
}

bool contentFileExists (const juce::String& relativePath)
{
    return juce::File (contentFilePath (relativePath)).existsAsFile();
}

juce::String resolveRecordSample (const ContentRecord& record)
{
    // Content wins where both are set, and a missing pack file never falls back to the sample.
    if (record.content.isEmpty())
        return exportFactorySample (record.sample);

    return contentFileExists (record.content) ? contentFilePath (record.content) : juce::String();
}

Sound resolveRecord (const ContentRecord& record)
{
    Sound sound { record.values, resolveRecordSample (record) };

    // A layerMix of 80 becomes 50 and one of 30 stays; a record that names no file keeps its mix.
    if (sound.samplePath.isEmpty() && (record.content.isNotEmpty() || record.sample.isNotEmpty()))
        for (auto& [id, value] : sound.values)
            if (id == "layerMix")
                value = std::min (value, highestMixWithoutSample);

    return sound;
}
} // namespace quenza
