#pragma once

#include "editor/WindowLayout.h"
#include "editor/envelope/EnvelopeView.h"
#include "editor/widgets/TriggerPad.h"

namespace quenza
{
/** The two layers side by side: each one's envelope view and pad, and the preview of the whole sound behind both. */
class LayerViews
{
public:
    /** Adds the views and pads to the parent. */
    LayerViews (QuenzaAudioProcessor&, juce::Component& parent);

    void setLayout (const WindowLayout&);
    void setDropHover (bool isHovering) { sampleView.setDropHover (isHovering); }

    // The editor's timer calls these in turn, with its other duties between them.

    /** Lights the pads that a new hit played, and lets their glow fade. */
    void flashPads();

    /** Renders the whole sound's preview when it has changed; then layer B's view. */
    void refreshSampleView();

    void refreshSynthView() { synthView.refresh(); }

    /** In an edition that shows one, the note name of layer A's pitch. */
    void refreshPitchReadout();

private:
    void playLayer (Layer);

    QuenzaAudioProcessor& processor;
    const std::atomic<float>* const readoutPitchHz; // null in an edition that shows no note name

    PreviewCache previewCache;
    EnvelopeView synthView, sampleView;
    TriggerPad padA, padB;

    int lastHitCount;
    std::optional<Layer> requestedPad; // whose click the next hit answers
};
} // namespace quenza
