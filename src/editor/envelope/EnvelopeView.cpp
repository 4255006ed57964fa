/*
 * Shows a layer's envelope and keeps it in step with the processor. On each tick refresh renders
 * the preview if needed, rebuilds the curve when something it depends on has changed, and moves
 * the playhead. The grid and the sound live in two buffered child sheets, while playhead, handles,
 * labels and header are painted over them, so moving those leaves the sheets' images alone. The
 * model's span feeds getPlot, through which the painting converts times to pixels.
 */
#include "editor/envelope/EnvelopeView.h"

#include "editor/envelope/CurvePainting.h"
#include "editor/envelope/EnvelopeFrame.h"
#include "editor/envelope/HandleLabels.h"
#include "editor/envelope/Waveforms.h"
#include "parameters/ParameterAccess.h"
#include "parameters/SettingsReaders.h"
#include "processor/QuenzaAudioProcessor.h"
#include "ui/ThemeColours.h"

namespace quenza
{
namespace
{
// A thirtieth of a second. The playhead advances by this for each refresh and measures no clock,
// so it keeps time only if refresh is called at that rate.
constexpr float tickMs = 33.333332f;

float layerGainOf (Layer layer, const ParameterValues& values)
{
    return layer == Layer::sample ? readSampleSettings (values).layerGain
                                  : edition::readSynthSettings (values, 0.0f).layerGain;
}

EnvelopeHeader headerOf (Layer layer, const SampleLoader& samples, const juce::String& pitchText)
{
    if (layer == Layer::synth)
        return { "A", "Synth", juce::String (edition::constants.voiceWord) + " voice", pitchText };

    const auto fileName = samples.getSampleInfo().fileName;
    return { "B", "Sample", fileName.isEmpty() ? "drop a file anywhere" : fileName, {} };
}
} // namespace

// Clicks pass through to the view, which handles the mouse. The buffered image is redrawn after a
// repaint of the sheet or a change of its size.
EnvelopeView::Sheet::Sheet (std::function<void (juce::Graphics&)> painter) : onPaint (std::move (painter))
{
    setInterceptsMouseClicks (false, false);
    setBufferedToImage (true);
}

// Without a shared cache, a synth view renders both layers in its own cache and leaves the synth
// envelope out of its model. The initialisers read layer and sharedCache, so those members must
// stay declared before ownCache and model. Taking the hit count here keeps earlier hits from
// starting the playhead.
EnvelopeView::EnvelopeView (QuenzaAudioProcessor& processorToShow, Layer layerToShow,
                            const PreviewCache* sharedCacheOrNull)
    : processor (processorToShow),
      layer (layerToShow),
      shades (accentShades (layer == Layer::sample ? ThemeColours::layerBAccent() : ThemeColours::layerAAccent())),
      allParameters (rangedParameters (processor)),
      sharedCache (sharedCacheOrNull),
      ownCache (processor.parameters, layer == Layer::synth && sharedCache == nullptr ? Layer::both : layer),
      model (layer, sharedCache != nullptr),
      lastHitCount (processor.getHitCount())
{
    addAndMakeVisible (backdrop);
    addAndMakeVisible (sound);
    rebuildCurve();
}

EnvelopeView::~EnvelopeView()
{
    // Closes the change gestures of a drag still under way, so that the host is not left with open
    // ones.
    endDrag();
}

void EnvelopeView::refresh()
{
    const auto generation = processor.samples.getSampleGeneration();
    // Comes before the counts are read, so that a render made in this tick already triggers the
    // rebuild below.
    ownCache.renderPreviewIfChanged (processor.samples.getCurrentSample(), generation);

    const Seen now { hashOfValues (allParameters), generation, ownCache.getRenderCount(),
                     sharedCache != nullptr ? sharedCache->getRenderCount() : 0 };

    if (std::exchange (seen, now) != now)
        rebuildCurve();

    advancePlayhead();
}

void EnvelopeView::rebuildCurve()
{
    // Until the first render there is no visible length to fit, and the model falls back on the
    // layer's own.
    const auto previewMs = ownCache.getRenderCount() > 0 ? std::optional (ownCache.getTrace().visibleMs) : std::nullopt;
    model.readSound (processor.values, processor.samples.getCurrentSample().get());
    // About one point per pixel, but at least 48, which also covers the constructor's call while
    // the width is still zero.
    model.rebuildCurve (processor.parameters, limit (getWidth(), 48, 400), previewMs, draggedHandle);
    sound.repaint();
}

void EnvelopeView::advancePlayhead()
{
    const auto hitCount = processor.getHitCount();

    // A new hit restarts the playhead even in mid-run, and several hits within one tick count as
    // one. An idle playhead returns without repainting. A running one is dropped 8% past the span,
    // after 432 ms for a span of 400, and the repaint that follows erases it.
    if (std::exchange (lastHitCount, hitCount) != hitCount)
        playheadMs = 0.0f;
    else if (! playheadMs)
        return;
    else if ((*playheadMs += tickMs) > model.getSpanMs() * 1.08f)
        playheadMs.reset();

    repaint();
}

void EnvelopeView::setPitchText (const juce::String& newText)
{
    if (std::exchange (pitchText, newText) != newText)
        repaint();
}

void EnvelopeView::setDropHover (bool isHovering)
{
    if (std::exchange (dropHover, isHovering) != isHovering)
        repaint();
}

EnvelopePlot EnvelopeView::getPlot() const
{
    return { plotAreaWithin (getLocalBounds().toFloat()), model.getSpanMs() };
}

// Checked before painting, as a plot of no width or height would make the mappings from pixels
// back to time and level divide by zero.
bool EnvelopeView::hasRoomToPlot() const
{
    const auto area = getPlot().area;
    return area.getWidth() >= 20.0f && area.getHeight() >= 12.0f;
}

void EnvelopeView::resized()
{
    // Both sheets cover the whole view, so they share its coordinates. The rebuild is needed
    // because the number of points depends on the width.
    backdrop.setBounds (getLocalBounds());
    sound.setBounds (getLocalBounds());
    rebuildCurve();
}

void EnvelopeView::paintBackdrop (juce::Graphics& g) const
{
    paintEnvelopeBackground (g, getLocalBounds().toFloat());

    if (hasRoomToPlot())
        paintGrid (g, getPlot().area);
}

void EnvelopeView::paintSound (juce::Graphics& g) const
{
    if (! hasRoomToPlot())
        return;

    const auto plot = getPlot();

    if (sharedCache != nullptr && sharedCache->getRenderCount() > 0)
        paintMixWaveform (g, plot, sharedCache->getTrace());

    // Over the mix, the layer's waveform follows its gain but stays faintly visible: a gain of 0
    // gives 0.25, 0.5 gives 0.625 and 1 gives 1.
    const auto visibility = sharedCache != nullptr ? 0.75f * layerGainOf (layer, processor.values) + 0.25f : 1.0f;

    // A false result from the waveform painter brings up the notice instead. Before the first
    // render neither is drawn.
    if (ownCache.getRenderCount() > 0 && ! paintLayerWaveform (g, plot, ownCache.getTrace(), shades, visibility))
        paintSampleStatus (g, plot.area, layer == Layer::sample && processor.samples.getCurrentSample() == nullptr,
                           shades.accent);

    paintCurve (g, plot, model.getCurve(), shades.accent);
    paintTimeAxis (g, plot);
}

void EnvelopeView::paintOverChildren (juce::Graphics& g)
{
    if (! hasRoomToPlot())
        return;

    const auto view = getLocalBounds().toFloat();

    // The amplitude comes straight from the model at the exact time, not from the nearest stored
    // curve point.
    if (playheadMs)
        paintPlayhead (g, getPlot(), *playheadMs, model.layerAmplitudeAt (*playheadMs).amplitude, shades.accent);

    paintHandles (g);
    paintHeader (g, view, headerOf (layer, processor.samples, pitchText), shades.accent);

    if (dropHover && layer == Layer::sample)
        paintDropOverlay (g, view);
}

void EnvelopeView::paintHandles (juce::Graphics& g) const
{
    const auto plot = getPlot();

    const auto stateOf = [this] (const EnvelopeHandle& each)
    {
        // The index comes from the address, so each must refer to an element of model.handles; a
        // copy would give a meaningless index.
        const auto index = &each - model.handles.data();
        return HandleState { index == draggedHandle, index == draggedHandle || index == hoveredHandle,
                             index == lastTouchedHandle };
    };

    // The handles are finished before the labels begin, so no handle is painted over a label.
    for (const auto& each : model.handles)
        paintHandle (g, plot, each, stateOf (each), shades.accent);

    // Gives the placer the height of the picture at a time: the curve or the waveform, whichever
    // reaches higher.
    LabelPlacer placer (
        plot, model.handles,
        [this] (float timeMs)
        { return std::max (model.curveValueAt (timeMs), waveformLevelAt (ownCache.getTrace(), timeMs)); });

    for (const auto& each : model.handles)
    {
        const auto label = buildHandleLabel (each, processor.parameters);
        const auto box = placer.place (each, measureHandleLabel (label));
        paintHandleLabel (g, box, plot.positionOf (each), label, shades.accent, stateOf (each).active);
    }
}
} // namespace quenza
