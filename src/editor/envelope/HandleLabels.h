#pragma once

#include "editor/envelope/EnvelopePlot.h"

#include <functional>

namespace juce
{
class AudioProcessorValueTreeState;
}

namespace quenza
{
struct HandleLabel
{
    juce::String caption, number, unit;
};

HandleLabel buildHandleLabel (const EnvelopeHandle&, const juce::AudioProcessorValueTreeState&);
float measureHandleLabel (const HandleLabel&);

/** With a leader line to the handle when the box had to go far from it. */
void paintHandleLabel (juce::Graphics&, juce::Rectangle<float> box, juce::Point<float> handle, const HandleLabel&,
                       juce::Colour outline, bool active);

/** Finds each label in turn a box near its handle: clear of all handles and of the earlier labels, and if it can,
    of what is drawn in the plot.
*/
class LabelPlacer
{
public:
    /** `drawnLevelAt` tells how far from the centre line the drawing reaches at a time. */
    LabelPlacer (const EnvelopePlot&, const std::vector<EnvelopeHandle>&,
                 std::function<float (float timeMs)> drawnLevelAt);

    juce::Rectangle<float> place (const EnvelopeHandle&, float width);

private:
    bool isFree (juce::Rectangle<float> box) const;
    bool clearsTheCurve (juce::Rectangle<float> box) const;

    EnvelopePlot plot;
    juce::Rectangle<float> bounds;
    std::function<float (float)> levelAt;
    std::vector<juce::Rectangle<float>> obstacles;
};
} // namespace quenza
