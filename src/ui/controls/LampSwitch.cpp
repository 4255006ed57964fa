/*
 * Paints a captioned lamp pill and toggles its parameter when the pill is released. The pill's
 * width is measured once from its text, then shared by painting, hit testing and the preferred
 * width.
 */
#include "ui/controls/LampSwitch.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"

namespace quenza
{
// pillWidth is computed from text, so text must stay declared before it in the class.
LampSwitch::LampSwitch (juce::AudioProcessorValueTreeState& parameters, const ControlSpec& spec, juce::Colour accent,
                        LayoutMode mode)
    : ClickControl (parameters, spec, mode),
      text (juce::String::fromUTF8 (*spec.leftLabel != '\0' ? spec.leftLabel : spec.label).toUpperCase()),
      pillWidth (textWidthCeil (fontFor (TypeRoles::toggleLabel), text) + lampTogglePadding),
      lampColour (accent)
{
}

int LampSwitch::getPreferredWidth() const
{
    // Leaves 8 pixels around the pill, with a floor of 56: a pill of 40 asks for 56, one of 60 for
    // 68.
    return std::max (pillWidth + 8, 56);
}

void LampSwitch::paint (juce::Graphics& g)
{
    drawLampToggle (g, getFaceBounds (pillWidth), text, fontFor (TypeRoles::toggleLabel), binding.isOn(), lampColour,
                    { isHovered(), isPressed(), ! isDimmed() });
}

int LampSwitch::partAt (juce::Point<float> position) const
{
    // The pill is the sole part, numbered 0.
    return getFaceBounds (pillWidth).contains (position) ? 0 : noPart;
}

void LampSwitch::partReleased (int)
{
    if (isPressed())
        binding.toggle();
}

GuardSwitch::GuardSwitch (juce::AudioProcessorValueTreeState& parameters, const ControlSpec& spec, juce::Colour accent,
                          LayoutMode mode)
    : LampSwitch (parameters, spec, accent, mode)
{
    setTooltip ("Output guard on/off. On, nothing leaves the plug-in above 0 dBFS.");
}
} // namespace quenza
