#include "editor/presets/SaveMenu.h"

#include "presets/DataFolders.h"

namespace quenza
{
namespace
{
constexpr auto nameThisSound = "Name this sound.";
}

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
            if (! processor.presetStore.saveDefaultPreset (processor.samples.getSamplePath()))
                reportFailure ("Default not saved", "The disk may be full, or the folder write-protected.");
            break;

        case Item::resetDefault:
            if (! PresetStore::removeDefaultPreset())
                reportFailure ("Default not reset", "Its file may be in use, or the folder write-protected.");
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
    if (const auto replaced = processor.presetStore.findPresetReplacedBy (name))
        askToReplace (*replaced, name);
    else
        writePreset (name);
}

void SaveMenu::askToReplace (const juce::String& presetName, const juce::String& typedName)
{
    saveDialog = std::make_unique<PresetDialog> (editor, "Replace preset?",
                                                 "You already have a preset named \"" + presetName
                                                     + "\".\nReplace it with this sound?");
    saveDialog->confirm ("Replace",
                         [this, typedName] (bool replace)
                         {
                             saveDialog.reset();

                             if (replace)
                                 writePreset (typedName);
                             else
                                 askForName (nameThisSound, typedName);
                         });
}

void SaveMenu::writePreset (const juce::String& name)
{
    if (! processor.presetStore.savePreset (name, processor.samples.getSamplePath()))
        askForName ("The preset could not be saved.\nTry another name, or check the disk.", name);
}

void SaveMenu::reportFailure (const juce::String& title, const juce::String& message)
{
    saveDialog = std::make_unique<PresetDialog> (editor, title, message);
    saveDialog->inform ([this] { saveDialog.reset(); });
}
} // namespace quenza
