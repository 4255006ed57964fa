#include "editor/presets/BrowserLauncher.h"

namespace quenza
{
namespace
{
std::vector<PresetBrowserEntry> browserEntriesFor (const std::vector<PresetListEntry>& presets)
{
    std::vector<PresetBrowserEntry> entries;
    entries.reserve (presets.size());

    for (auto index = 0; const auto& preset : presets)
        entries.push_back ({ .name = preset.name,
                             .category = preset.isFactory ? preset.category : "Your presets",
                             .index = index++,
                             .available = PresetStore::isAvailable (preset) });

    return entries;
}
} // namespace

BrowserLauncher::BrowserLauncher (QuenzaAudioProcessor& processor, juce::Component& parent)
    : store (processor.presetStore),
      editor (parent),
      audition (processor)
{
}

void BrowserLauncher::togglePresetBrowser()
{
    if (presetBrowser != nullptr)
        closeAsync();
    else
        open();
}

void BrowserLauncher::editorResized()
{
    if (presetBrowser != nullptr)
        presetBrowser->setBounds (editor.getLocalBounds());
}

void BrowserLauncher::open()
{
    presets = PresetStore::listPresets();

    presetBrowser = std::make_unique<PresetBrowser> (PresetBrowser::Callbacks {
        .onAudition = [this] (int index) { presetChosen (index); },
        .isFavourite = [this] (const juce::String& name) { return store.getFavourites().contains (name); },
        .toggleFavourite = [this] (const juce::String& name) { toggleFavourite (name); },
        .onClose = [this] { closeAsync(); } });

    editor.addAndMakeVisible (*presetBrowser);
    editorResized();
    presetBrowser->setPresets (browserEntriesFor (presets), store.getCurrentPresetName());

    if (presetBrowser->isShowing())
        presetBrowser->grabKeyboardFocus();
}

void BrowserLauncher::toggleFavourite (const juce::String& name)
{
    // The browser then shows what is stored, which is as it was.
    if (store.toggleFavourite (name))
        return;

    failureDialog = std::make_unique<PresetDialog> (editor, "Favourite not saved",
                                                    "The disk may be full, or the folder write-protected.");
    failureDialog->inform (
        [this]
        {
            failureDialog.reset();

            // The keys go back to the browser's search, which had them before.
            if (presetBrowser != nullptr && presetBrowser->isShowing())
                presetBrowser->grabKeyboardFocus();
        });
}

void BrowserLauncher::presetChosen (int index)
{
    audition.play (presets[static_cast<std::size_t> (index)]);
    presetBrowser->setCurrentName (store.getCurrentPresetName());
}
} // namespace quenza
