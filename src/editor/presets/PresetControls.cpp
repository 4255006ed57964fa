#include "editor/presets/PresetControls.h"

namespace quenza
{
PresetControls::PresetControls (QuenzaAudioProcessor& owner, juce::Component&) : processor (owner)
{
    bar.onPrevious = [this] { stepPreset (-1); };
    bar.onNext = [this] { stepPreset (1); };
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

void PresetControls::editorResized() {}

void PresetControls::stepPreset (int delta)
{
    processor.applyPresetSample (processor.presetStore.stepPreset (delta));
    refreshPresetBar();
}

void PresetControls::toggleSolo (Layer layer)
{
    processor.auditionLayer = processor.auditionLayer == layer ? Layer::both : layer;
    refreshPresetBar();
}
} // namespace quenza
