#include "presets/PresetStore.h"

#include "parameters/ParameterAccess.h"
#include "platform/SafeFiles.h"
#include "presets/DataFolders.h"
#include "presets/PresetFile.h"
#include "presets/SamplePaths.h"

namespace quenza
{
namespace
{
const juce::Identifier presetNameProperty ("presetName"), dicePartsProperty ("diceParts");
const juce::String initName ("Init"), defaultName ("Default"), diceNamePrefix ("Dice "), presetExtension (".xml");

constexpr int defaultDiceParts = static_cast<int> (DicePart::synth) | static_cast<int> (DicePart::sample);
constexpr float smallestModification = 1.0e-5f;

juce::File defaultPresetFile()
{
    return getDataFolder().getChildFile (defaultName + presetExtension);
}

juce::Array<juce::File> userPresetFiles()
{
    return getPresetsFolder().findChildFiles (juce::File::findFiles, false, "*" + presetExtension);
}

/** The extension may be in capitals, so the name alone does not tell the file. */
std::optional<juce::File> findUserPresetFile (const juce::String& name)
{
    for (const auto& file : userPresetFiles())
        if (file.getFileNameWithoutExtension() == name)
            return file;

    return std::nullopt;
}

const ContentRecord* findRecord (const PresetListEntry& entry)
{
    const auto& catalogue = getContentCatalogue();
    const auto index = static_cast<std::size_t> (entry.index);
    return entry.isFactory && index < catalogue.size() ? &catalogue[index] : nullptr;
}

juce::String findSourceTag (const juce::String& name)
{
    for (const auto& entry : PresetStore::listPresets())
        if (entry.name == name)
            return entry.category;

    if (name == defaultName)
        return "Saved default";

    return name.startsWith (diceNamePrefix) ? "Dice" : "Factory";
}
} // namespace

PresetStore::PresetStore (juce::AudioProcessorValueTreeState& tree, juce::UndoManager& history)
    : parameters (tree),
      undoManager (history),
      soundParameters (rangedParameters (tree.processor)),
      favourites (getDataFolder().getChildFile ("Favourites.txt"))
{
    std::erase_if (soundParameters, [] (const auto* parameter) { return isGlobalParameter (*parameter); });
    migrateLegacyDataFolder();
}

//==============================================================================
juce::String PresetStore::getCurrentPresetName() const
{
    return parameters.state.getProperty (presetNameProperty, initName).toString();
}

const juce::String& PresetStore::getSourceTag()
{
    // Compared by name, because a host's state renames the sound without telling the store.
    if (const auto name = getCurrentPresetName(); taggedName != name)
    {
        sourceTag = findSourceTag (name);
        taggedName = name;
    }

    return sourceTag;
}

bool PresetStore::isModified() const
{
    for (std::size_t i = 0; i < cleanValues.size(); ++i)
        if (std::abs (soundParameters[i]->getValue() - cleanValues[i]) > smallestModification)
            return true;

    return false;
}

void PresetStore::setPresetName (const juce::String& name)
{
    parameters.state.setProperty (presetNameProperty, name, nullptr);
    taggedName.reset();
    cleanValues.clear();

    for (const auto* parameter : soundParameters)
        cleanValues.push_back (parameter->getValue());
}

//==============================================================================
std::vector<PresetListEntry> PresetStore::listPresets()
{
    std::vector<PresetListEntry> list;
    auto factoryIndex = 0, userIndex = 0;

    for (const auto& record : getContentCatalogue())
        list.push_back ({ record.name, record.category, true, factoryIndex++ });

    for (const auto& name : listUserPresetNames())
        list.push_back ({ name, "User", false, userIndex++ });

    return list;
}

juce::StringArray PresetStore::listUserPresetNames()
{
    juce::StringArray names;

    for (const auto& file : userPresetFiles())
        names.add (file.getFileNameWithoutExtension());

    names.sort (true);
    return names;
}

bool PresetStore::isAvailable (const PresetListEntry& entry)
{
    const auto* record = findRecord (entry);
    return record == nullptr || record->content.isEmpty() || contentFileExists (record->content);
}

PresetStore::SampleChoice PresetStore::loadPreset (const PresetListEntry& entry)
{
    if (const auto* record = findRecord (entry))
        return applyCatalogueRecord (*record);

    const auto file = entry.isFactory ? std::nullopt : findUserPresetFile (entry.name);
    return file ? loadPresetFile (*file, entry.name) : std::nullopt;
}

PresetStore::SampleChoice PresetStore::loadPresetFile (const juce::File& file, const juce::String& name)
{
    const auto sound = readPresetFile (file);

    if (! sound)
        return std::nullopt;

    applySound (*sound, name);
    missingContent.clear();
    return resolveSamplePath (sound->samplePath);
}

juce::String PresetStore::applyCatalogueRecord (const ContentRecord& record)
{
    const auto sound = resolveRecord (record);
    applySound (sound, record.name);
    missingContent = sound.samplePath.isEmpty() ? record.content : juce::String();
    return sound.samplePath;
}

PresetStore::SampleChoice PresetStore::stepPreset (int delta)
{
    const auto list = listPresets();
    const auto current = std::ranges::find (list, getCurrentPresetName(), &PresetListEntry::name);
    const auto start = current != list.end() ? current - list.begin() : 0;

    // This ends at a factory preset at the latest: there always is one, and they always load.
    for (auto position = start + delta;; position += delta < 0 ? -1 : 1)
        if (auto sample = loadPreset (*(list.begin() + juce::negativeAwareModulo (position, std::ssize (list)))))
            return sample;
}

bool PresetStore::savePreset (const juce::String& name, const juce::String& samplePath)
{
    const auto legalName = juce::File::createLegalFileName (name.trim());

    if (! legalName.containsNonWhitespaceChars())
        return false;

    const auto newFile = fileInFolder (getPresetsFolder(), legalName + presetExtension);

    if (! writePresetXml (findUserPresetFile (legalName).value_or (newFile), legalName, currentSound (samplePath)))
        return false;

    setPresetName (legalName);
    return true;
}

//==============================================================================
bool PresetStore::hasDefaultPreset()
{
    return defaultPresetFile().existsAsFile();
}

bool PresetStore::saveDefaultPreset (const juce::String& samplePath) const
{
    return writePresetXml (defaultPresetFile(), getCurrentPresetName(), currentSound (samplePath));
}

bool PresetStore::removeDefaultPreset()
{
    return defaultPresetFile().deleteFile();
}

PresetStore::SampleChoice PresetStore::loadStartUpSound()
{
    if (! hasDefaultPreset())
    {
        setPresetName (initName);
        return std::nullopt;
    }

    auto sample = loadPresetFile (defaultPresetFile(), defaultName);
    undoManager.clearUndoHistory();
    return sample;
}

//==============================================================================
int PresetStore::getDiceParts() const
{
    return parameters.state.getProperty (dicePartsProperty, defaultDiceParts);
}

void PresetStore::toggleDicePart (DicePart part)
{
    parameters.state.setProperty (dicePartsProperty, getDiceParts() ^ static_cast<int> (part), nullptr);
}

PresetStore::SampleChoice PresetStore::dice (int mask, juce::Random& random)
{
    const auto roll = rollDice (mask, getContentCatalogue(), soundParameters, random);

    if (roll.changes.empty())
        return std::nullopt;

    applyAsOneUndoStep (roll.changes, "Dice");
    setPresetName (diceNamePrefix + juce::String (++diceCount));
    missingContent.clear();
    return roll.samplePath;
}

//==============================================================================
Sound PresetStore::currentSound (const juce::String& samplePath) const
{
    Sound sound { {}, samplePath };

    for (const auto* parameter : soundParameters)
        sound.values.push_back ({ parameter->paramID, plainValue (*parameter) });

    return sound;
}

void PresetStore::applySound (const Sound& sound, const juce::String& name)
{
    std::vector<ParameterChange> changes;

    for (auto* parameter : soundParameters)
        changes.push_back ({ parameter, sound.normalisedValueOf (*parameter) });

    applyAsOneUndoStep (changes, "Load preset");
    setPresetName (name);
}

void PresetStore::applyAsOneUndoStep (const std::vector<ParameterChange>& changes, const juce::String& stepName)
{
    // Edits that the tree has yet to hear of belong to the step before, and later ones to the step after.
    flushParametersToTree (parameters);
    undoManager.beginNewTransaction (stepName);

    for (const auto& [parameter, value] : changes)
        if (value != parameter->getValue())
            parameter->setValueNotifyingHost (value);

    flushParametersToTree (parameters);
    undoManager.beginNewTransaction();
}
} // namespace quenza
