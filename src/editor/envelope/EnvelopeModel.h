#pragma once

#include "Edition.h"
#include "engine/Layer.h"
#include "engine/SampleData.h"

#include <optional>

namespace quenza
{
/** What an envelope view shows of its layer: the amplitude curve, the time it spans and where the handles sit. */
class EnvelopeModel
{
public:
    struct Point
    {
        float timeMs, value;
    };

    /** Layer A may be modelled with or without the synth envelope over it. */
    EnvelopeModel (Layer layerToShow, bool withSynthEnvelope);

    /** Takes in the current sound. Nothing moves until the next rebuild or placement. */
    void readSound (const ParameterValues& values, const SampleData* sample);

    /** Fits the span to the preview, if there is one, and to the handles, unless a handle is dragged; then places
        all but the dragged handle.
    */
    void rebuildCurve (const juce::AudioProcessorValueTreeState& tree, int numPoints, std::optional<float> previewMs,
                       int draggedHandle);

    /** Places one of layer B's handles by the sample envelope. */
    void updateSampleHandle (EnvelopeHandle& handle) const;

    LayerAmplitude layerAmplitudeAt (float timeMs) const;

    /** At the nearest curve point that is not later. */
    float curveValueAt (float timeMs) const;

    float getSpanMs() const { return spanMs; }
    const std::vector<Point>& getCurve() const { return curve; }

    std::vector<EnvelopeHandle> handles;

private:
    void placeParameterHandle (EnvelopeHandle& handle, const juce::AudioProcessorValueTreeState& tree) const;
    float timeOfFallTo (float level) const;

    const Layer layer;
    const bool usesSynthEnvelope;

    SynthSettings synth;
    HitEnvelope sampleEnvelope;
    double sampleSpanMs = 0.0; // how long the sample can play

    float spanMs = 400.0f;
    std::vector<Point> curve;
};
} // namespace quenza
