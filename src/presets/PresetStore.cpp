#include "presets/PresetStore.h"

#include "parameters/ParameterAccess.h"
#include "platform/LetterCase.h"
#include "platform/SafeFiles.h"
#include "presets/DataFolders.h"
#include "presets/PresetFile.h"
#include "presets/SamplePaths.h"

namespace quenza
{
namespace
{
const juce::Identifier presetNameProperty ("presetName"), userPresetProperty ("userPreset"),
    dicePartsProperty ("diceParts");
const juce::Identifier namedSoundProperty ("namedSound");
const juce::String initName ("Init"), defaultName ("Default"), diceNamePrefix ("Dice "), presetExtension (".xml");

constexpr int defaultDiceParts = static_cast<int> (DicePart::synth) | static_cast<int> (DicePart::sample);
constexpr float smallestModification = 1.0e-5f;

juce::File defaultPresetFile()
{
    return getDataFolder().getChildFile (defaultName + presetExtension);
}

/** None where the folder cannot be listed. */
std::optional<juce::Array<juce::File>> userPresetFiles()
{
    return listFolder (getPresetsFolder(), "*" + presetExtension);
}

juce::File presetFileNamed (const juce::String& name)
{
    return fileInFolder (getPresetsFolder(), name + presetExtension);
}

/** The file that a name stands for, if any. Where the folder cannot be listed nobody can tell. */
struct PresetLookup
{
    bool isKnown = true;
    std::optional<juce::File> file;
};

/** The extension may be in capitals, so the name alone does not tell the file. A name that differs only in letter
    case finds the file too, as it does on Windows, unless there is one of the exact name. Last, the file system has its
    say: one that ignores letter case may take the name for a file in ways of its own.
*/
PresetLookup findUserPresetFile (const juce::String& name)
{
    const auto files = userPresetFiles();

    if (! files)
        return { false, std::nullopt };

    std::optional<juce::File> found;

    for (const auto& file : *files)
    {
        const auto fileName = file.getFileNameWithoutExtension();

        if (fileName == name)
            return { true, file };

        if (! found && equalIgnoringLetterCase (fileName, name))
            found = file;
    }

    if (const auto file = presetFileNamed (name); ! found && file.existsAsFile())
        found = file;

    return { true, found };
}

/** Keeps the other programs' changes to the presets, the favourites and the default out while it lives. */
FolderLock lockForChanges()
{
    return lockFolderForWriting (getDataFolder());
}

juce::String legalPresetName (const juce::String& name)
{
    return juce::File::createLegalFileName (name.trim());
}

juce::File favouritesFile()
{
    return getDataFolder().getChildFile ("Favourites.txt");
}

/** The mark of a renamed preset goes with it, unless its old name still marks a factory preset too. */
bool followRename (Favourites& favourites, const juce::File& from, const juce::File& to)
{
    const auto oldName = from.getFileNameWithoutExtension();
    const auto isFactoryName =
        std::ranges::any_of (getContentCatalogue(), [&] (auto& each) { return each.name == oldName; });
    return favourites.rename (oldName, to.getFileNameWithoutExtension(), isFactoryName);
}

const ContentRecord* findRecord (const PresetListEntry& entry)
{
    const auto& catalogue = getContentCatalogue();
    const auto index = static_cast<std::size_t> (entry.index);
    return entry.isFactory && index < catalogue.size() ? &catalogue[index] : nullptr;
}

juce::String findSourceTag (const juce::String& name, bool isUserPreset)
{
    if (isUserPreset)
        return "User";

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
      favourites (favouritesFile())
{
    std::erase_if (soundParameters, [] (const auto* parameter) { return isGlobalParameter (*parameter); });
    migrateLegacyDataFolder();
    finishInterruptedSaves();
    parameters.state.addListener (this);
}

PresetStore::~PresetStore()
{
    parameters.state.removeListener (this);
}

//==============================================================================
juce::String PresetStore::getCurrentPresetName() const
{
    return parameters.state.getProperty (presetNameProperty, initName).toString();
}

const juce::String& PresetStore::getSourceTag()
{
    // Compared with the tree, because a host's state renames the sound without telling the store.
    if (auto key = std::pair (getCurrentPresetName(), isUserPreset()); taggedAs != key)
    {
        sourceTag = findSourceTag (key.first, key.second);
        taggedAs = std::move (key);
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
    parameters.state.removeProperty (userPresetProperty, nullptr);
    taggedAs.reset();

    // In the tree, so that a project keeps them; the tree hands them on to cleanValues.
    parameters.state.setProperty (namedSoundProperty, writeNamedSound ({ name, currentSound ({}) }), nullptr);
}

void PresetStore::keepNamedSound (juce::NamedValueSet& properties, const Sound& restored)
{
    const auto name = properties.getWithDefault (presetNameProperty, initName).toString();

    if (const auto named = readNamedSound (properties[namedSoundProperty].toString()); ! named || named->name != name)
        properties.set (namedSoundProperty, writeNamedSound ({ name, restored }));
}

void PresetStore::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    // Read once for each name or restore: the editor's timer asks isModified thirty times a second.
    if (tree != parameters.state || property != namedSoundProperty)
        return;

    cleanValues.clear();

    if (const auto named = readNamedSound (tree[property].toString()))
        for (const auto* parameter : soundParameters)
            cleanValues.push_back (named->sound.normalisedValueOf (*parameter));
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

    for (const auto& file : userPresetFiles().value_or (juce::Array<juce::File>()))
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

    const auto file = entry.isFactory ? std::nullopt : findUserPresetFile (entry.name).file;
    auto sample = file ? loadPresetFile (*file, entry.name) : std::nullopt;

    if (sample)
        nameUserPreset (entry.name);

    return sample;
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
    const auto name = getCurrentPresetName();
    const auto isEntry = [&, isUsers = isUserPreset()] (const PresetListEntry& entry)
    { return entry.name == name && entry.isFactory != isUsers; };

    auto current = std::ranges::find_if (list, isEntry);

    if (current == list.end())
        current = std::ranges::find (list, name, &PresetListEntry::name);

    const auto start = current != list.end() ? current - list.begin() : 0;

    // This ends at a factory preset at the latest: there always is one, and they always load.
    for (auto position = start + delta;; position += delta < 0 ? -1 : 1)
        if (auto sample = loadPreset (*(list.begin() + juce::negativeAwareModulo (position, std::ssize (list)))))
            return sample;
}

bool PresetStore::savePreset (const juce::String& name, const juce::String& samplePath)
{
    const auto legalName = legalPresetName (name);

    if (! legalName.containsNonWhitespaceChars())
        return false;

    // Another program's change to the folder would make what is found here untrue.
    const auto lock = lockForChanges();
    const auto lookup = findUserPresetFile (legalName);

    if (! lock.mayWrite() || ! lookup.isKnown)
        return false;

    // The preset found in another letter case takes the name as typed, and keeps its mark.
    const auto& found = lookup.file;
    const auto file = found ? fileInFolder (found->getParentDirectory(), legalName + found->getFileExtension())
                            : presetFileNamed (legalName);
    const auto text = presetFileText (legalName, currentSound (samplePath));
    const auto followMark = [this] (const auto& from, const auto& to) { return followRename (favourites, from, to); };

    if (found && found->getFileName() != file.getFileName() ? ! renameWithNewText (*found, file, text, followMark)
                                                            : ! writeWholeFile (file, text))
        return false;

    nameUserPreset (legalName);
    return true;
}

std::optional<juce::String> PresetStore::findPresetReplacedBy (const juce::String& name) const
{
    const auto file = findUserPresetFile (legalPresetName (name)).file;

    if (! file)
        return std::nullopt;

    const auto presetName = file->getFileNameWithoutExtension();

    if (isUserPreset() && presetName == getCurrentPresetName())
        return std::nullopt;

    return presetName;
}

void PresetStore::finishInterruptedSaves()
{
    const std::array folders { getDataFolder(), getPresetsFolder(), getUserSamplesFolder() };

    // Most starts find nothing, and then write nothing, not even the lock.
    if (std::ranges::none_of (folders, mayHoldInterruptedWrites))
        return;

    // Without waiting: whoever holds it is at work there, and sees to what it finds, as does the next start.
    const FolderLock lock (getDataFolder(), {});
    Favourites favourites (favouritesFile());
    const auto followMark = [&] (const auto& from, const auto& to) { return followRename (favourites, from, to); };

    for (const auto& folder : folders)
        finishInterruptedWrites (folder, followMark, lock.getState());
}

//==============================================================================
bool PresetStore::hasDefaultPreset()
{
    return defaultPresetFile().existsAsFile();
}

bool PresetStore::saveDefaultPreset (const juce::String& samplePath) const
{
    const auto lock = lockForChanges();
    return lock.mayWrite() && writePresetXml (defaultPresetFile(), getCurrentPresetName(), currentSound (samplePath));
}

bool PresetStore::removeDefaultPreset()
{
    const FolderLock lock (getDataFolder(), FolderLock::writersPatience);
    return lock.mayWrite() && defaultPresetFile().deleteFile();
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
    setPresetName (nextDiceName());
    missingContent.clear();
    return roll.samplePath;
}

//==============================================================================
bool PresetStore::isUserPreset() const
{
    return parameters.state.getProperty (userPresetProperty, false);
}

void PresetStore::nameUserPreset (const juce::String& name)
{
    setPresetName (name);
    parameters.state.setProperty (userPresetProperty, true, nullptr);
}

juce::String PresetStore::nextDiceName()
{
    // Another instance may have rolled and saved the same number, and a name that is taken would be suggested for
    // saving over it.
    const auto list = listPresets();
    juce::String name;

    do
        name = diceNamePrefix + juce::String (++diceCount);
    while (std::ranges::any_of (list, [&] (const auto& entry) { return equalIgnoringLetterCase (entry.name, name); })
           || presetFileNamed (name).existsAsFile());

    return name;
}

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
