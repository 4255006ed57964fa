#pragma once

#include "editor/envelope/EnvelopeModel.h"
#include "editor/envelope/EnvelopePlot.h"
#include "render/PreviewCache.h"
#include "ui/Palette.h"

namespace quenza
{
class QuenzaAudioProcessor;

/** One layer's amplitude curve over its previewed waveform, with handles that edit the curve's parameters. */
class EnvelopeView final : public juce::Component
{
public:
    /** The shared cache, whose owner renders it, is the whole sound, drawn faintly behind the layer. It may be null. */
    EnvelopeView (QuenzaAudioProcessor& processorToShow, Layer layerToShow, const PreviewCache* sharedCacheOrNull);
    ~EnvelopeView() override;

    /** One tick of the editor's timer. Repaints only when something has changed. */
    void refresh();

    void setPitchText (const juce::String& newText);
    void setDropHover (bool isHovering);

    const EnvelopeModel& getModel() const { return model; }
    EnvelopePlot getPlot() const;

    void resized() override;
    void paintOverChildren (juce::Graphics&) override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    juce::MouseCursor getMouseCursor() override;

private:
    static constexpr int noHandle = -1;

    /** A part of the picture that is kept as an image, so that the playhead and the mouse do not redraw it. */
    struct Sheet final : juce::Component
    {
        explicit Sheet (std::function<void (juce::Graphics&)> painter);
        void paint (juce::Graphics& g) override { onPaint (g); }

        std::function<void (juce::Graphics&)> onPaint;
    };

    // Following the sound, and painting it.
    void rebuildCurve();
    void advancePlayhead();
    bool hasRoomToPlot() const;
    void paintBackdrop (juce::Graphics&) const;
    void paintSound (juce::Graphics&) const;
    void paintHandles (juce::Graphics&) const;

    // Editing.
    int handleAt (juce::Point<float> position) const;
    EnvelopeHandle& handle (int index) { return model.handles[static_cast<std::size_t> (index)]; }
    std::vector<juce::RangedAudioParameter*> parametersOf (int handleIndex);
    void setHoveredHandle (int index);
    float startOf (const EnvelopeHandle&) const;
    float timeAtTopOf (const EnvelopeHandle&) const;
    void moveHandle (EnvelopeHandle& moved, float timeMs, float level);
    void endDrag();

    QuenzaAudioProcessor& processor;
    const Layer layer;
    const AccentShades shades;
    const std::vector<juce::RangedAudioParameter*> allParameters;

    const PreviewCache* const sharedCache;
    PreviewCache ownCache;
    EnvelopeModel model;
    Sheet backdrop { [this] (juce::Graphics& g) { paintBackdrop (g); } };
    Sheet sound { [this] (juce::Graphics& g) { paintSound (g); } };

    /** What the picture was last built from. */
    struct Seen
    {
        bool operator== (const Seen&) const = default;

        std::uint64_t parameterHash = 0;
        int sampleGeneration = 0, ownRenders = 0, sharedRenders = 0;
    } seen;

    int lastHitCount;
    std::optional<float> playheadMs;
    juce::String pitchText;
    bool dropHover = false;

    int hoveredHandle = noHandle, draggedHandle = noHandle, lastTouchedHandle = 0;
    juce::Point<float> pressPos, pressHandlePos;
    float pressTopMs = 0.0f; // where the dragged handle's range ends on the time axis

    /** Wheel turns made with the pointer where it was for the first of them. */
    struct WheelRun
    {
        juce::Point<float> position;
        int handle;
    };
    std::optional<WheelRun> wheelRun;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvelopeView)
};
} // namespace quenza
