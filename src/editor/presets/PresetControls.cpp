#include "editor/presets/PresetControls.h"

#include "editor/presets/UndoRedo.h"

namespace quenza
{
PresetControls::PresetControls (QuenzaAudioProcessor& owner, juce::Component& editor)
    : processor (owner),
      saveMenu (owner, editor, bar),
      diceMenu (owner, bar),
      browser (owner, editor)
{
    bar.onPrevious = refreshingAfter ([this] { stepPreset (-1); });
    bar.onNext = refreshingAfter ([this] { stepPreset (1); });
    bar.onDice = refreshingAfter ([this] { diceMenu.rollDice(); });
    bar.onUndo = refreshingAfter ([this] { undoEdit (processor.parameters); });
    bar.onRedo = refreshingAfter ([this] { redoEdit (processor.parameters); });
    bar.onBrowse = [this] { browser.togglePresetBrowser(); };
    bar.onSave = [this] { saveMenu.show(); };
    bar.onDiceOptions = [this] { diceMenu.show(); };
    bar.onSolo = [this] (Layer layer) { toggleSolo (layer); };

    refreshPresetBar();
}

void PresetControls::refreshPresetBar()
{
    auto& store = processor.presetStore;

    bar.setState ({ .presetName = store.getCurrentPresetName(),
                    .sourceTag = store.getSourceTag(),
                    .modified = store.isModified(),
                    .canUndo = processor.undoManager.canUndo(),
                    .canRedo = processor.undoManager.canRedo(),
                    .soloLayer = processor.auditionLayer });
}

void PresetControls::editorResized()
{
    browser.editorResized();
    saveMenu.editorResized();
}

std::function<void()> PresetControls::refreshingAfter (std::function<void()> action)
{
    return [this, act = std::move (action)]
    {
        act();
        refreshPresetBar();
    };
}

void PresetControls::stepPreset (int delta)
{
    processor.applyPresetSample (processor.presetStore.stepPreset (delta));
}

void PresetControls::toggleSolo (Layer layer)
{
    processor.auditionLayer = processor.auditionLayer == layer ? Layer::both : layer;
    refreshPresetBar();
}
} // namespace quenza
