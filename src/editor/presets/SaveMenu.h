#pragma once

#include "editor/presets/PresetBar.h"
#include "editor/presets/PresetDialog.h"
#include "processor/QuenzaAudioProcessor.h"
#include "ui/ScopedMenu.h"

namespace quenza
{
/** What lies behind the bar's save button: user presets, the sound of new instances and the presets folder. */
class SaveMenu
{
public:
    SaveMenu (QuenzaAudioProcessor&, juce::Component& parent, PresetBar&);

    void show();
    void editorResized();

private:
    enum class Item;

    void perform (Item);
    void askForName (const juce::String& message, const juce::String& suggestion);
    void savePreset (const juce::String& name);
    void askToReplace (const SaveTarget& target, const juce::String& typedName);
    void writePreset (const juce::String& name, const SaveTarget& target);
    void reportFailure (const juce::String& title, const juce::String& message);

    QuenzaAudioProcessor& processor;
    juce::Component& editor;
    PresetBar& bar;

    ScopedMenu menu;
    std::unique_ptr<PresetDialog> saveDialog;
};
} // namespace quenza
