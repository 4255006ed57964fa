/*
 * Draws a lamp for an on/off parameter and limits its clicks to a centred square.
 */
#include "ui/controls/CardLamp.h"

#include "ui/Drawing.h"
#include "ui/ThemeColours.h"

namespace quenza
{
CardLamp::CardLamp (juce::AudioProcessorValueTreeState& parameters, const ControlSpec& spec,
                    const juce::String& cardTitle)
    : ClickControl (parameters, spec)
{
    setTooltip (cardTitle + " on / off");
}

int CardLamp::partAt (juce::Point<float> position) const
{
    return getLocalBounds().withSizeKeepingCentre (size, size).toFloat().contains (position) ? 0 : noPart;
}

bool CardLamp::hitTest (int x, int y)
{
    // Sharing `partAt` with the click and hover code keeps all three areas equal; the mouse passes
    // through the margin to what lies behind.
    return partAt (juce::Point (x, y).toFloat()) != noPart;
}

void CardLamp::paint (juce::Graphics& g)
{
    drawLamp (g, getLocalBounds().toFloat(), isOn(), ThemeColours::accent(), ThemeColours::accentLight(),
              { .highlighted = isHovered() });
}
} // namespace quenza
