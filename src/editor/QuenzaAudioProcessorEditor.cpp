/*
 * Builds the plugin's window, lays out its panels and keeps them current. The constructor adds the
 * panels, connects their callbacks and sets the size, which runs the layout for the first time.
 * From then on each timer tick goes from panel to panel, while clicks and file drops arrive
 * between ticks on the same message thread. A dropped file goes to the sample controls, which load
 * it. The destructor stops the clocks before the members go.
 */
#include "editor/QuenzaAudioProcessorEditor.h"

#include "parameters/ParameterAccess.h"
#include "presets/DataFolders.h"
#include "processor/QuenzaAudioProcessor.h"
#include "render/HitExport.h"

namespace quenza
{
namespace
{
// About 30 ticks a second.
constexpr int tickIntervalMs = 33;
}

juce::AudioProcessorEditor* QuenzaAudioProcessor::createEditor()
{
    return new QuenzaAudioProcessorEditor (*this);
}

QuenzaAudioProcessorEditor::QuenzaAudioProcessorEditor (QuenzaAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      processorRef (owner),
      backdrop (owner.getName()),
      presetControls (owner, *this),
      pianoButton (owner.parameters),
      sampleControls (owner.samples),
      layerViews (owner, *this),
      crossfaderRow (owner.parameters),
      soundPanel (owner.parameters, soundCards()),
      fxPanel (owner.parameters, { fxCards() }),
      fxBar (owner.parameters, fxCards().cards),
      voiceMeter (owner.getInputMeter(), "VOICE"),
      outMeter (owner.getOutputMeter(), "OUT")
{
    // Index 0 is the back of the stack. The layer views added their children in the initialiser
    // list, so a backdrop put on top would cover them.
    addAndMakeVisible (backdrop, 0);

    for (auto* panel :
         std::initializer_list<Component*> { &presetControls.getBar(), &pianoButton, &sampleControls.getSlot(),
                                             &crossfaderRow, &soundPanel, &fxBar, &voiceMeter, &outMeter })
        addAndMakeVisible (panel);

    // Hidden until the FX bar switches views, but laid out all the same.
    addChildComponent (fxPanel);
    wireDragOut();
    wireFxBar();

    // Tells JUCE to paint nothing behind the editor. The backdrop therefore gets the whole area in
    // resized().
    setOpaque (true);
    setLookAndFeel (&lookAndFeel);
    // With true, presses on nested children arrive as well, which mouseDown() relies on.
    addMouseListener (this, true);
    // Setting the size calls resized(), so the panels must all exist by now.
    setUpSize();

    // So that the first paint already shows the sound.
    timerCallback();
    startTimer (tickIntervalMs);
    runTreeTimer (owner.parameters, true);
}

QuenzaAudioProcessorEditor::~QuenzaAudioProcessorEditor()
{
    runTreeTimer (processorRef.parameters, false);
    stopTimer();
    // The editor itself still points to the member, which is destroyed before the base class is.
    setLookAndFeel (nullptr);
}

void QuenzaAudioProcessorEditor::wireDragOut()
{
    auto& dragOut = crossfaderRow.getDragOut();

    dragOut.fileProvider = [this]
    { return juce::File (exportHitToWav (processorRef, processorRef.presetStore.getCurrentPresetName())); };

    dragOut.onClick = []
    {
        // This also succeeds when the folder is already there, so a click works before the first
        // render. If it can't be created, nothing opens.
        if (const auto folder = getRendersFolder(); folder.createDirectory())
            folder.startAsProcess();
    };
}

void QuenzaAudioProcessorEditor::wireFxBar()
{
    fxBar.onView = [this] (FxBar::View view)
    {
        soundPanel.setVisible (view == FxBar::View::sound);
        fxPanel.setVisible (view == FxBar::View::fx);
    };

    // Stage and card numbers agree because the bar and the panel are both built from fxCards().
    fxBar.onSelect = [this] (int stage) { fxPanel.selectCard (stage); };
    fxPanel.selectCard (0);
}

void QuenzaAudioProcessorEditor::setUpSize()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    const auto size = initialWindowSize (display != nullptr ? std::optional (display->userArea) : std::nullopt);

    setSize (size.getWidth(), size.getHeight());
    setResizable (true, true);
    setResizeLimits (minimumWindowWidth, minimumWindowHeight, maximumWindowWidth, maximumWindowHeight);
}

void QuenzaAudioProcessorEditor::resized()
{
    const auto cardsWidth = WindowLayout::bodyWidth (getWidth());
    // The taller view decides, so that switching between the two moves nothing else.
    const auto cardsHeight = std::max (soundPanel.getHeightFor (cardsWidth), fxPanel.getHeightFor (cardsWidth));
    const WindowLayout layout (getWidth(), getHeight(), cardsHeight);

    backdrop.setBounds (getLocalBounds());
    backdrop.setLayout (layout);

    auto& presetBar = presetControls.getBar();
    presetBar.setBounds (layout.presetBar);
    // The bar gives these bounds relative to itself, but the button is a child of the window. So
    // the bar is placed first and its position added.
    pianoButton.setBounds (presetBar.getPianoBounds() + presetBar.getPosition());
    sampleControls.getSlot().setBounds (layout.sampleSlot);

    layerViews.setLayout (layout);
    crossfaderRow.setBounds (layout.crossfaderRow);
    soundPanel.setBounds (layout.cards);
    fxPanel.setBounds (layout.cards);
    fxBar.setBounds (layout.fxBar);
    voiceMeter.setBounds (layout.voiceMeter);
    outMeter.setBounds (layout.outMeter);

    presetControls.editorResized();
}

void QuenzaAudioProcessorEditor::timerCallback()
{
    // The FX bar's lamps follow their parameters by themselves.
    layerViews.flashPads();
    // Only effect cards have a lamp to follow, so the sound panel needs no tick.
    fxPanel.updateCardStates();
    layerViews.refreshSampleView();
    sampleControls.refreshSlot();
    presetControls.refreshPresetBar();
    layerViews.refreshSynthView();
    voiceMeter.setLevel();
    outMeter.setLevel();
    layerViews.refreshPitchReadout();
}

void QuenzaAudioProcessorEditor::mouseDown (const juce::MouseEvent& event)
{
    // A slider has begun its own step by now and may have jumped to the mouse, which belongs to the same step.
    if (dynamic_cast<ParameterSlider*> (event.eventComponent) == nullptr)
        beginUndoStep (processorRef.parameters);
}

bool QuenzaAudioProcessorEditor::isInterestedInFileDrag (const juce::StringArray& files)
{
    // The first file decides, and it is also the only one that filesDropped() loads.
    return SampleControls::isAudioFile (files[0]);
}

void QuenzaAudioProcessorEditor::filesDropped (const juce::StringArray& files, int, int)
{
    // JUCE may send no fileDragExit after a drop, so the highlight has to be cleared here.
    setDragHover (false);
    sampleControls.load (files[0]);
}

void QuenzaAudioProcessorEditor::setDragHover (bool isHovering)
{
    sampleControls.getSlot().setDropHighlight (isHovering);
    layerViews.setDropHover (isHovering);
}
} // namespace quenza
