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

void CardLamp::paint (juce::Graphics& g)
{
    drawLamp (g, getLocalBounds().toFloat(), isOn(), ThemeColours::accent(), ThemeColours::accentLight(),
              { .highlighted = isHovered() });
}
} // namespace quenza
