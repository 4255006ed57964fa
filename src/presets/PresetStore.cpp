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

juce::String legalPresetName (const juce::String& name)
{
    return juce::File::createLegalFileName (name.trim());
}

juce::File favouritesFile()
{
    return getDataFolder().getChildFile ("Favourites.txt");
}

bool isFactoryName (const juce::String& name)
{
    return std::ranges::any_of (getContentCatalogue(), [&] (auto& each) { return each.name == name; });
}

/** The mark of a renamed preset goes with it, unless its old name still marks a factory preset too. */
RenameFollower markFollower (Favourites& favourites, const FolderLock& lock)
{
    return [&] (const juce::File& from, const juce::File& to)
    {
        const auto oldName = from.getFileNameWithoutExtension();
        return favourites.rename (oldName, to.getFileNameWithoutExtension(), isFactoryName (oldName), lock);
    };
}

/** Finishes what changes that were cut short left in the edition's folders, under their lock. True when nothing is
    left unfinished. The samples folder's copies are written by the loader too, which holds no lock.
*/
bool finishWhatWasLeft (Favourites& favourites, const FolderLock& lock)
{
    auto isFinished = true;

    for (const auto& folder : { getDataFolder(), getPresetsFolder() })
        if (mayHoldInterruptedWrites (folder))
            isFinished = finishInterruptedWrites (folder, markFollower (favourites, lock), lock) && isFinished;

    if (const auto samples = getUserSamplesFolder(); mayHoldInterruptedWrites (samples))
        removeAbandonedWrites (samples);

    return isFinished;
}

/** A name that some preset has, as far as anybody can tell. */
bool isPresetName (const juce::String& name)
{
    const auto files = userPresetFiles();
    return isFactoryName (name) || ! files
           || std::ranges::any_of (*files, [&] (auto& file) { return file.getFileNameWithoutExtension() == name; });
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

/** One change to the edition's files, which keeps the other programs' changes to the presets, the favourites and the
    default out while it lives. It first finishes what earlier changes left unfinished, as a database looks for a
    journal each time it takes its lock; where that cannot be done, the change is refused.
*/
class PresetStore::FolderChange
{
public:
    explicit FolderChange (Favourites& favourites) : isFinished (lock.isHeld() && finishWhatWasLeft (favourites, lock))
    {
    }

    /** None while the change may go ahead. */
    std::optional<StoreChange> refusal() const
    {
        if (lock.getState() == FolderLock::State::heldElsewhere)
            return StoreChange { StoreChange::Outcome::folderBusy };

        if (! isFinished || ! lock.isStillHeld())
            return StoreChange { StoreChange::Outcome::notStored };

        return std::nullopt;
    }

    const FolderLock& getLock() const noexcept { return lock; }

private:
    const FolderLock lock = lockFolderForWriting (getDataFolder());
    const bool isFinished;
};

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

StoreChange PresetStore::savePreset (const juce::String& name, const juce::String& samplePath,
                                     const std::optional<SaveTarget>& expected)
{
    using enum StoreChange::Outcome;
    const auto legalName = legalPresetName (name);

    if (! legalName.containsNonWhitespaceChars())
        return { notStored };

    // Another program's change to the folder would make what is found here untrue.
    const FolderChange change (favourites);

    if (const auto refusal = change.refusal())
        return *refusal;

    const auto target = findSaveTarget (legalName);

    if (! target)
        return { notStored };

    // Only what the user was asked about is replaced, or nothing where nothing stood.
    if (expected && (expected->file != target->file || expected->identity != target->identity))
        return { replacedMeanwhile };

    // The preset found in another letter case takes the name as typed, and keeps its mark.
    const auto& found = target->file;
    const auto file = found ? fileInFolder (found->getParentDirectory(), legalName + found->getFileExtension())
                            : presetFileNamed (legalName);
    const auto text = presetFileText (legalName, currentSound (samplePath));
    auto renamed = Renamed::yes;

    if (found && found->getFileName() != file.getFileName())
        renamed = renameWithNewText (*found, file, text, markFollower (favourites, change.getLock()), change.getLock());
    else if (! writeWholeFile (file, text, &change.getLock()))
        renamed = Renamed::no;

    if (renamed == Renamed::no)
        return { notStored };

    nameUserPreset (legalName);
    return { renamed == Renamed::yes ? stored : storedButMarkLeft };
}

std::optional<SaveTarget> PresetStore::findSaveTarget (const juce::String& name) const
{
    const auto lookup = findUserPresetFile (legalPresetName (name));

    if (! lookup.isKnown)
        return std::nullopt;

    SaveTarget target { lookup.file, lookup.file ? identify (*lookup.file) : std::nullopt, lookup.file.has_value() };

    if (isUserPreset() && target.getPresetName() == getCurrentPresetName())
        target.needsAsking = false;

    return target;
}

void PresetStore::finishInterruptedSaves()
{
    const std::array folders { getDataFolder(), getPresetsFolder(), getUserSamplesFolder() };

    // Most starts find nothing, and then write nothing, not even the lock.
    if (std::ranges::none_of (folders, mayHoldInterruptedWrites))
        return;

    // Without waiting: whoever holds it has seen to what it found, as each change does first.
    const FolderLock lock (getDataFolder(), {});
    Favourites favourites (favouritesFile());
    std::ignore = finishWhatWasLeft (favourites, lock);
}

//==============================================================================
bool PresetStore::hasDefaultPreset()
{
    return defaultPresetFile().existsAsFile();
}

StoreChange PresetStore::saveDefaultPreset (const juce::String& samplePath)
{
    const FolderChange change (favourites);

    if (const auto refusal = change.refusal())
        return *refusal;

    const auto isWritten =
        writePresetXml (defaultPresetFile(), getCurrentPresetName(), currentSound (samplePath), change.getLock());
    return { isWritten ? StoreChange::Outcome::stored : StoreChange::Outcome::notStored };
}

StoreChange PresetStore::removeDefaultPreset()
{
    const FolderChange change (favourites);

    if (const auto refusal = change.refusal())
        return *refusal;

    const auto file = defaultPresetFile();
    const auto isRemoved = ! identify (file) || (removeFile (file) && flushFolder (file.getParentDirectory()));
    return { isRemoved ? StoreChange::Outcome::stored : StoreChange::Outcome::notStored };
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
StoreChange PresetStore::toggleFavourite (const juce::String& name)
{
    const FolderChange change (favourites);
    auto refusal = change.refusal();

    // A mark is kept by name, so one given to a name that another program has just renamed would mark nothing, or
    // whatever is given that name later.
    if (! refusal && ! favourites.getNames().contains (name) && ! isPresetName (name))
        refusal = StoreChange { StoreChange::Outcome::presetGone };

    if (refusal)
    {
        favourites.reload();
        return *refusal;
    }

    return { favourites.toggle (name, change.getLock()) ? StoreChange::Outcome::stored
                                                        : StoreChange::Outcome::notStored };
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
