/*
 * Stacks a dial, its value and its caption in a card column. The dial formats and draws the value,
 * but in an area of this component.
 */
#include "ui/controls/FxKnob.h"

namespace quenza
{
FxKnob::FxKnob (juce::AudioProcessorValueTreeState& parameters, const ControlSpec& spec, juce::Colour accent)
    : Control (spec),
      dial (parameters, spec.id, accent)
{
    // The dial's own repaint does not cover the whole value row, so a change must refresh it here.
    dial.onValueChange = [this] { repaint (getValueBounds()); };
    dial.addMouseListener (this, false);
    addAndMakeVisible (dial);
}

juce::Rectangle<int> FxKnob::getValueBounds() const
{
    // With the card metrics the row starts at 3 + 42 + 3 = 48.
    return { 0, cardMetrics.topInset + cardMetrics.controlSize + cardMetrics.gap, getWidth(), cardMetrics.valueHeight };
}

void FxKnob::paint (juce::Graphics& g)
{
    dial.paintValue (g, getValueBounds());
    paintCaption (g, dial.isMouseOverOrDragging());
}

void FxKnob::resized()
{
    constexpr auto side = cardMetrics.controlSize;
    dial.setDialBounds ({ (getWidth() - side) / 2, cardMetrics.topInset, side, side }, cardMetrics.dialMargin);
}
} // namespace quenza
