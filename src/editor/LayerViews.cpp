/*
 * Owns the two layer views and their audition pads, and keeps them in step with the processor. The
 * refresh methods pull the sample, pitch and hit count when called, and a pad click only sends a
 * request, so the pad lights once the processor's hit count has moved.
 */
#include "editor/LayerViews.h"

#include "editor/envelope/NoteName.h"
#include "processor/QuenzaAudioProcessor.h"
#include "ui/ThemeColours.h"

namespace quenza
{
// Both views are given the address of the one preview cache. The hit count starts at its present
// value, so hits from before the views existed do not flash.
LayerViews::LayerViews (QuenzaAudioProcessor& processorToShow, juce::Component& parent)
    : processor (processorToShow),
      readoutPitchHz (processor.parameters.getRawParameterValue (edition::constants.pitchReadoutParameter)),
      previewCache (processor.parameters, Layer::both),
      synthView (processor, Layer::synth, &previewCache),
      sampleView (processor, Layer::sample, &previewCache),
      padA (ThemeColours::layerAAccent(), "Play Layer A (synth) only"),
      padB (ThemeColours::layerBAccent(), "Play Layer B (sample) only"),
      lastHitCount (processor.getHitCount())
{
    padA.onClick = [this] { playLayer (Layer::synth); };
    padB.onClick = [this] { playLayer (Layer::sample); };

    parent.addAndMakeVisible (synthView);
    parent.addAndMakeVisible (sampleView);
    parent.addAndMakeVisible (padA);
    parent.addAndMakeVisible (padB);

    synthView.setComponentID ("synthView");
    sampleView.setComponentID ("sampleView");
    padA.setComponentID ("padA");
    padB.setComponentID ("padB");
}

void LayerViews::setLayout (const WindowLayout& layout)
{
    synthView.setBounds (layout.synthView);
    sampleView.setBounds (layout.sampleView);
    padA.setBounds (layout.padA);
    padB.setBounds (layout.padB);
}

void LayerViews::refreshSampleView()
{
    // The generation first: a sample that arrives in between is then previewed again at the next tick.
    const auto generation = processor.samples.getSampleGeneration();
    previewCache.renderPreviewIfChanged (processor.samples.getCurrentSample(), generation);
    sampleView.refresh();
}

void LayerViews::refreshPitchReadout()
{
    // The pointer is null when the edition has no parameter with that ID, and the text is then
    // left alone.
    if (readoutPitchHz != nullptr)
        synthView.setPitchText (noteNameForFrequency (readoutPitchHz->load()));
}

void LayerViews::playLayer (Layer layer)
{
    processor.requestPadHit (layer);
    requestedPad = layer;
}

void LayerViews::flashPads()
{
    const auto hitCount = processor.getHitCount();
    // Compares for any change, so several hits since the last call, say from 7 to 9, make one
    // flash.
    const auto wasHit = std::exchange (lastHitCount, hitCount) != hitCount;
    // A clicked pad takes precedence over the audition layer, and is remembered until a hit is
    // counted.
    const auto layer = requestedPad.value_or (processor.auditionLayer.load());

    if (wasHit)
        requestedPad.reset();

    // Called without a hit too, so that a flash under way can move on. Layer::both lights both
    // pads.
    padA.advanceFlash (wasHit && layer != Layer::sample);
    padB.advanceFlash (wasHit && layer != Layer::synth);
}
} // namespace quenza
