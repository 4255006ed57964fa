#pragma once

#include "editor/widgets/DragOut.h"
#include "ui/controls/Crossfader.h"

namespace quenza
{
/** The row under the envelope views: the crossfader between the layers' names, its readout, and the drag-out. */
class CrossfaderRow final : public juce::Component
{
public:
    explicit CrossfaderRow (juce::AudioProcessorValueTreeState&);

    DragOut& getDragOut() { return dragOut; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void paintReadout (juce::Graphics&) const;

    Crossfader crossfader;
    DragOut dragOut;
    juce::Rectangle<int> synthLabelArea, sampleLabelArea, mixReadoutArea;
};
} // namespace quenza
