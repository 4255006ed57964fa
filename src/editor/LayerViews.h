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

    /** One tick of the editor's timer. */
    void refresh();

private:
    void playLayer (Layer);
    void flashPads();

    QuenzaAudioProcessor& processor;
    const std::atomic<float>* const readoutPitchHz; // null in an edition that shows no note name

    PreviewCache previewCache;
    EnvelopeView synthView, sampleView;
    TriggerPad padA, padB;

    int lastHitCount;
    std::optional<Layer> requestedPad; // whose click the next hit answers
};
} // namespace quenza
