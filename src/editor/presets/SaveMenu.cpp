#include "editor/presets/SaveMenu.h"

#include "presets/DataFolders.h"

namespace quenza
{
namespace
{
constexpr auto nameThisSound = "Name this sound.";

/** Why the default could not be saved or reset. */
juce::String describeDefaultRefusal (StoreChange change)
{
    return change == StoreChange::Outcome::folderBusy ? folderBusyMessage
                                                      : "The disk may be full, or the folder write-protected.";
}
} // namespace

enum class SaveMenu::Item
{
    saveAs = 1,
    saveDefault,
    resetDefault,
    showFolder
};

SaveMenu::SaveMenu (QuenzaAudioProcessor& owner, juce::Component& parent, PresetBar& presetBar)
    : processor (owner),
      editor (parent),
      bar (presetBar)
{
}

void SaveMenu::show()
{
    juce::PopupMenu items;
    items.addItem (static_cast<int> (Item::saveAs), "Save preset as...");
    items.addItem (static_cast<int> (Item::saveDefault), "Save as default for new instances");
    items.addItem (static_cast<int> (Item::resetDefault), "Reset the default to Init", PresetStore::hasDefaultPreset());
    items.addSeparator();
    items.addItem (static_cast<int> (Item::showFolder), "Show presets folder");

    menu.show (
        items, bar, [this] (int id) { perform (static_cast<Item> (id)); }, bar.menuAt (PresetBar::Zone::save));
}

void SaveMenu::editorResized()
{
    if (saveDialog != nullptr)
        saveDialog->centreInEditor();
}

void SaveMenu::perform (Item item)
{
    const auto name = processor.presetStore.getCurrentPresetName();

    switch (item)
    {
        case Item::saveAs: askForName (nameThisSound, name == "Init" ? juce::String() : name); break;

        case Item::saveDefault:
            if (const auto saved = processor.presetStore.saveDefaultPreset (processor.samples.getSamplePath()); ! saved)
                reportFailure ("Default not saved", describeDefaultRefusal (saved));
            break;

        case Item::resetDefault:
            if (const auto reset = processor.presetStore.removeDefaultPreset(); ! reset)
                reportFailure ("Default not reset", reset == StoreChange::Outcome::folderBusy
                                                        ? juce::String (folderBusyMessage)
                                                        : "Its file may be in use, or the folder write-protected.");
            break;

        case Item::showFolder:
            if (const auto folder = getPresetsFolder(); folder.createDirectory())
                folder.revealToUser();
            else
                reportFailure ("No presets folder", "The folder could not be created.");
            break;
    }
}

void SaveMenu::askForName (const juce::String& message, const juce::String& suggestion)
{
    saveDialog = std::make_unique<PresetDialog> (editor, "Save preset", message);
    saveDialog->askForName (suggestion,
                            [this] (const std::optional<juce::String>& name)
                            {
                                saveDialog.reset();

                                if (name && name->containsNonWhitespaceChars())
                                    savePreset (*name);
                            });
}

void SaveMenu::savePreset (const juce::String& name)
{
    // Asked outside the folder's lock, which nobody may keep while the user thinks; the save then replaces only what
    // the user was asked about.
    const auto target = processor.presetStore.findSaveTarget (name).value_or (SaveTarget {});

    if (target.needsAsking)
        askToReplace (target, name);
    else
        writePreset (name, target);
}

void SaveMenu::askToReplace (const SaveTarget& target, const juce::String& typedName)
{
    saveDialog = std::make_unique<PresetDialog> (editor, "Replace preset?",
                                                 "You already have a preset named \"" + target.getPresetName()
                                                     + "\".\nReplace it with this sound?");
    saveDialog->confirm ("Replace",
                         [this, target, typedName] (bool replace)
                         {
                             saveDialog.reset();

                             if (replace)
                                 writePreset (typedName, target);
                             else
                                 askForName (nameThisSound, typedName);
                         });
}

void SaveMenu::writePreset (const juce::String& name, const SaveTarget& target)
{
    using enum StoreChange::Outcome;
    const auto saved = processor.presetStore.savePreset (name, processor.samples.getSamplePath(), target);

    switch (saved.outcome)
    {
        case stored: break;

        case storedButMarkLeft:
            reportFailure ("Star not moved", "The preset is saved, but its star could not follow it to the new "
                                             "name.\nThe disk may be full, or the folder write-protected.");
            break;

        case folderBusy:
            askForName (juce::String ("The preset could not be saved.\n") + folderBusyMessage, name);
            break;

        case replacedMeanwhile:
            askForName ("Another program has just saved a preset under this name.\nSave again to replace it, or "
                        "try another name.",
                        name);
            break;

        case notStored:
        case presetGone:
            askForName ("The preset could not be saved.\nTry another name, or check the disk.", name);
            break;
    }
}

void SaveMenu::reportFailure (const juce::String& title, const juce::String& message)
{
    saveDialog = std::make_unique<PresetDialog> (editor, title, message);
    saveDialog->inform ([this] { saveDialog.reset(); });
}
} // namespace quenza
