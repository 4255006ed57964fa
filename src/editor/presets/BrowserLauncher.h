#pragma once

#include "editor/presets/Audition.h"
#include "editor/presets/PresetBrowser.h"
#include "editor/presets/PresetDialog.h"

namespace quenza
{
/** What lies behind the bar's preset name: opens the browser over the editor, and connects it to the store. */
class BrowserLauncher final : private juce::AsyncUpdater
{
public:
    BrowserLauncher (QuenzaAudioProcessor&, juce::Component& parent);

    void togglePresetBrowser();
    void editorResized();

private:
    void open();
    void listPresets();
    void presetChosen (int index);
    void toggleFavourite (const juce::String& name);

    /** The browser asks to be closed from within its own event handlers, so it goes with a later message. */
    void closeAsync() { triggerAsyncUpdate(); }
    void handleAsyncUpdate() override { presetBrowser.reset(); }

    PresetStore& store;
    juce::Component& editor;
    Audition audition;

    std::vector<PresetListEntry> presets; // as they were when the browser opened
    std::unique_ptr<PresetBrowser> presetBrowser;
    std::unique_ptr<PresetDialog> failureDialog;
};
} // namespace quenza
