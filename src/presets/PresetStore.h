#pragma once

#include "presets/Dice.h"
#include "presets/Favourites.h"
#include "presets/NamedSound.h"

namespace quenza
{
struct PresetListEntry
{
    juce::String name;
    juce::String category; // "User" for the user's own
    bool isFactory = false;
    int index = 0; // in the catalogue, or among the user's presets
};

/** How a change to the stored presets, marks or default went: true where it is stored. */
struct StoreChange
{
    enum class Outcome
    {
        stored,
        storedButMarkLeft, // the preset has its new name, but its mark could not follow it yet
        notStored,         // the disk refused: full or write-protected, or a folder that cannot be listed
        folderBusy,        // another program kept changing the folder for longer than a writer waits
        replacedMeanwhile, // another file stands under the name than the one that the user was asked about
        presetGone         // a mark for a name that no preset has any longer
    };

    Outcome outcome;

    explicit operator bool() const noexcept
    {
        return outcome == Outcome::stored || outcome == Outcome::storedButMarkLeft;
    }
    bool operator== (Outcome other) const noexcept { return outcome == other; }
};

/** The user's preset that a save under some name would replace, as it was found. */
struct SaveTarget
{
    std::optional<juce::File> file;
    std::optional<FileIdentity> identity;
    bool needsAsking = false; // it is not the preset that the sound was loaded from or last saved as

    juce::String getPresetName() const { return file ? file->getFileNameWithoutExtension() : juce::String(); }
};

/** Names, loads, saves and dices the sound of one instance. Message thread.

    A load or a roll is one undo step. It returns what is to become of layer B, for the processor's `applyPresetSample`.
*/
class PresetStore final : private juce::ValueTree::Listener
{
public:
    /** The file to play; empty for none; no value to keep the current sample, as after a load that failed. */
    using SampleChoice = std::optional<juce::String>;

    PresetStore (juce::AudioProcessorValueTreeState& tree, juce::UndoManager& history);
    ~PresetStore() override;

    //==============================================================================
    // The current sound. The three getters are cheap enough for a timer.

    juce::String getCurrentPresetName() const;

    /** Where the sound comes from: the category of the factory preset or "User" for the user's preset that it was
        loaded from or saved as, else "Dice", "Saved default" or "Factory" by its name. Looks at the disk only when the
        sound has been named anew.
    */
    const juce::String& getSourceTag();

    /** True when the sound is no longer what it was when it got its name. */
    bool isModified() const;

    /** Not undoable. The sound then belongs to no list entry in particular: the first one of that name, if any. */
    void setPresetName (const juce::String& name);

    /** Completes the properties of a project, on the thread that restores it. When they lack the values that the
        sound got its name with, or hold those of another name, the restored values become those, and the sound
        opens unmodified. A project saved before the values were kept lacks them; a build that does not know them
        keeps them as they were when it renames the sound. Any thread.
    */
    static void keepNamedSound (juce::NamedValueSet& properties, const Sound& restored);

    //==============================================================================
    /** The catalogue, then the user's presets. */
    static std::vector<PresetListEntry> listPresets();
    static juce::StringArray listUserPresetNames();

    /** False for a factory preset whose pack is not installed. It still loads, and plays its synth layer. */
    static bool isAvailable (const PresetListEntry& entry);

    SampleChoice loadPreset (const PresetListEntry& entry);
    SampleChoice loadPresetFile (const juce::File& file, const juce::String& name);
    juce::String applyCatalogueRecord (const ContentRecord& record);

    /** From the entry that the sound was loaded from or saved as. Wraps at both ends, and passes over files that do
        not load.
    */
    SampleChoice stepPreset (int delta);

    /** The pack file that the last load wanted and did not find, if any. */
    const juce::String& getMissingContent() const noexcept { return missingContent; }

    /** Saves under the legal form of the name, replacing a preset so named in any letter case, whose file and mark
        then take the name as typed, and gives the sound that name. With `expected`, only the file found there then is
        replaced, or none where none was. Fails when the file could not be renamed or written, when the folder cannot
        be listed to tell which file the name stands for, or when another program's change there does not end in time;
        a preset of that name then stays as it was.
    */
    StoreChange savePreset (const juce::String& name, const juce::String& samplePath,
                            const std::optional<SaveTarget>& expected = {});

    /** What saving under this name would replace. Names that differ only in letter case count as one, on every system
        and in every locale, since they are one file on some; so does a name whose file the system finds. None where
        the folder cannot be listed, for which the save then fails.
    */
    std::optional<SaveTarget> findSaveTarget (const juce::String& name) const;

    /** Takes each save that a crash, a kill or a power cut stopped to one end: the preset stands whole afterwards,
        under its old name as it was, or under the new one as it was to be. Every store does this when it opens, and
        every change to the folder first, under the folder's lock: where another program holds it as this opens, that
        one has seen to it.
    */
    static void finishInterruptedSaves();

    //==============================================================================
    // The sound of new instances.

    static bool hasDefaultPreset();
    StoreChange saveDefaultPreset (const juce::String& samplePath);
    StoreChange removeDefaultPreset();

    /** The default preset if there is one, else "Init". Leaves nothing to undo. */
    SampleChoice loadStartUpSound();

    //==============================================================================
    const juce::StringArray& getFavourites() { return favourites.getNames(); }

    /** A mark is given only to a name that a preset has. Where the change is not stored, the favourites are then
        those stored.
    */
    StoreChange toggleFavourite (const juce::String& name);

    //==============================================================================
    /** The mask of the parts that the user lets Dice change. Saved with the project, and not undoable. */
    int getDiceParts() const;
    void toggleDicePart (DicePart part);

    /** A mask without a part changes nothing. */
    SampleChoice dice (int mask, juce::Random& random);

private:
    class FolderChange;

    /** Whether the sound is the user's preset of its name, rather than the factory's. Kept in the tree, so that a
        project brings it back with the name.
    */
    bool isUserPreset() const;
    void nameUserPreset (const juce::String& name);

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;

    juce::String nextDiceName();
    Sound currentSound (const juce::String& samplePath) const;
    void applySound (const Sound& sound, const juce::String& name);
    void applyAsOneUndoStep (const std::vector<ParameterChange>& changes, const juce::String& stepName);

    juce::AudioProcessorValueTreeState& parameters;
    juce::UndoManager& undoManager;
    std::vector<juce::RangedAudioParameter*> soundParameters; // all but the global ones, in layout order
    std::vector<float> cleanValues;                           // theirs when the sound was last named

    std::optional<std::pair<juce::String, bool>> taggedAs; // the name and isUserPreset that sourceTag was found for
    juce::String sourceTag;

    juce::String missingContent;
    Favourites favourites;
    int diceCount = 0; // of the last roll's name

    JUCE_DECLARE_NON_COPYABLE (PresetStore)
};
} // namespace quenza
