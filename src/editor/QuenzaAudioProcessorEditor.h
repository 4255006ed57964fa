/*
 * Declares the editor that the processor creates, with its panels held by value. Size changes come
 * in through resized(), regular updates through timerCallback() and file drags through the drop
 * target's methods, which share one hover switch.
 */
#pragma once

#include "editor/Backdrop.h"
#include "editor/LayerViews.h"
#include "editor/SampleControls.h"
#include "editor/cards/CardPanel.h"
#include "editor/presets/PresetControls.h"
#include "editor/widgets/CrossfaderRow.h"
#include "editor/widgets/EdgeMeter.h"
#include "editor/widgets/FxBar.h"
#include "ui/QuenzaLookAndFeel.h"
#include "ui/controls/PianoButton.h"

namespace quenza
{
/** The window. It places its panels and wires them together, and its timer is their only clock. */
class QuenzaAudioProcessorEditor final : public juce::AudioProcessorEditor,
                                         public juce::FileDragAndDropTarget,
                                         public juce::Timer
{
public:
    explicit QuenzaAudioProcessorEditor (QuenzaAudioProcessor&);
    ~QuenzaAudioProcessorEditor() override;

    void resized() override;
    void timerCallback() override;

    /** Hears every press in the window. */
    void mouseDown (const juce::MouseEvent&) override;

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray&, int, int) override { setDragHover (true); }
    void fileDragExit (const juce::StringArray&) override { setDragHover (false); }
    void filesDropped (const juce::StringArray& files, int, int) override;

private:
    void wireDragOut();
    void wireFxBar();
    void setUpSize();
    void setDragHover (bool);

    // Must outlive the editor, whose destructor still uses it.
    QuenzaAudioProcessor& processorRef;
    QuenzaLookAndFeel lookAndFeel; // outlives everything below

    // Members are built in this order and destroyed in reverse, whatever order the initialiser
    // list has.
    Backdrop backdrop;
    PresetControls presetControls;
    PianoButton pianoButton;
    SampleControls sampleControls;
    LayerViews layerViews;
    CrossfaderRow crossfaderRow;
    // Both fill the same area, and the FX bar decides which one shows.
    CardPanel soundPanel, fxPanel;
    FxBar fxBar;
    EdgeMeter voiceMeter, outMeter;
    // Having a parent, it shows tips inside the editor, not in a desktop window.
    juce::TooltipWindow tooltipWindow { this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuenzaAudioProcessorEditor)
};
} // namespace quenza
