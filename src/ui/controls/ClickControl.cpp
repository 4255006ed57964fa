/*
 * Turns mouse events into hovering, presses and releases of numbered parts, which subclasses
 * define in `partAt` and answer in `partPressed` and `partReleased`. The hovered part and the
 * pressed flag are kept here for their painting.
 */
#include "ui/controls/ClickControl.h"

namespace quenza
{
ClickControl::ClickControl (juce::AudioProcessorValueTreeState& parameters, const ControlSpec& spec, LayoutMode mode)
    : Control (spec, mode),
      binding (parameters, spec.id, [this] { repaint(); })
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

int ClickControl::partAt (juce::Point<float> position) const
{
    return getLocalBounds().toFloat().contains (position) ? 0 : noPart;
}

void ClickControl::setHoveredPart (int part)
{
    // Mouse moves arrive in quick succession, so a repaint is asked for only when the part
    // changes.
    if (std::exchange (hoveredPart, part) != part)
        repaint();
}

void ClickControl::mouseEnter (const juce::MouseEvent& event)
{
    setHoveredPart (partAt (event.position));
}

void ClickControl::mouseMove (const juce::MouseEvent& event)
{
    setHoveredPart (partAt (event.position));
}

void ClickControl::mouseExit (const juce::MouseEvent&)
{
    setHoveredPart (noPart);
}

void ClickControl::mouseDown (const juce::MouseEvent& event)
{
    const auto part = partAt (event.position);

    if (part == noPart || event.mods.isRightButtonDown())
        return;

    pressed = true;
    repaint();
    partPressed (part);
}

void ClickControl::mouseUp (const juce::MouseEvent& event)
{
    // The part under the pointer at release counts, so lifting the button outside every part does
    // nothing.
    if (const auto part = partAt (event.position); part != noPart && ! event.mods.isRightButtonDown())
        partReleased (part);

    // Cleared wherever the button is lifted, or the control would stay drawn as pressed.
    if (std::exchange (pressed, false))
        repaint();
}
} // namespace quenza
