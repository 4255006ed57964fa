/*
 * Opens and closes the preset browser and answers its callbacks from the preset store. The browser
 * knows presets by index, and listPresets replaces the launcher's own list and the browser's
 * entries together, so that an index finds the same preset in both. A chosen preset goes to the
 * audition, and a favourite that could not be stored leads to a dialog.
 */
#include "editor/presets/BrowserLauncher.h"

namespace quenza
{
namespace
{
constexpr auto presetGoneMessage = "Another program has renamed or removed this preset.";

std::vector<PresetBrowserEntry> browserEntriesFor (const std::vector<PresetListEntry>& presets)
{
    std::vector<PresetBrowserEntry> entries;
    entries.reserve (presets.size());

    // The index is the position in the given list, which presetChosen uses to find the preset
    // again. User presets share one category, whatever their own says.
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
    // Closing is only requested here, so the browser still exists when this returns.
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

void BrowserLauncher::listPresets()
{
    // Needs an open browser, as the new entries go straight to it.
    presets = PresetStore::listPresets();
    presetBrowser->setPresets (browserEntriesFor (presets), store.getCurrentPresetName());
}

void BrowserLauncher::open()
{
    presetBrowser = std::make_unique<PresetBrowser> (PresetBrowser::Callbacks {
        .onAudition = [this] (int index) { presetChosen (index); },
        .isFavourite = [this] (const juce::String& name) { return store.getFavourites().contains (name); },
        .toggleFavourite = [this] (const juce::String& name) { toggleFavourite (name); },
        .onClose = [this] { closeAsync(); } });

    editor.addAndMakeVisible (*presetBrowser);
    editorResized();
    listPresets();

    // JUCE asserts when a component that is not showing grabs the focus.
    if (presetBrowser->isShowing())
        presetBrowser->grabKeyboardFocus();
}

void BrowserLauncher::toggleFavourite (const juce::String& name)
{
    // The browser then shows what is stored.
    const auto toggled = store.toggleFavourite (name);

    // True when the change was stored; otherwise it is compared with the outcomes below to pick
    // the message.
    if (toggled)
        return;

    const auto message = toggled == StoreChange::Outcome::folderBusy   ? juce::String (folderBusyMessage)
                         : toggled == StoreChange::Outcome::presetGone ? juce::String (presetGoneMessage)
                                                                       : "The disk may be full, or the folder "
                                                                         "write-protected.";

    // Another program has changed the list: it is shown as it stands now.
    if (toggled == StoreChange::Outcome::presetGone)
        listPresets();

    failureDialog = std::make_unique<PresetDialog> (editor, "Favourite not saved", message);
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
    // Read after play, which loads the preset before it returns; just the hit may come later.
    presetBrowser->setCurrentName (store.getCurrentPresetName());
}
} // namespace quenza
