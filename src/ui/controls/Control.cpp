/*
 * Holds what the controls share: caption, dimming and the measures of their rows. Subclasses
 * report a preferred width and draw inside the face and caption areas computed here, which follow
 * the metrics of the layout mode.
 */
#include "ui/controls/Control.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"

namespace quenza
{
Control::Control (const ControlSpec& spec, LayoutMode mode)
    : caption (juce::String::fromUTF8 (spec.label)),
      layoutMode (mode)
{
    setComponentID (spec.id);
}

int Control::getColumnWidth() const
{
    const auto preferred = getPreferredWidth();
    // A width of 40 is raised to 62 and 80 stays, but 0 must remain 0 or the control would gain a
    // column.
    return preferred > 0 ? std::max (preferred, minimumColumnWidth) : 0;
}

void Control::setDimmed (bool shouldBeDimmed)
{
    if (std::exchange (dimmed, shouldBeDimmed) == shouldBeDimmed)
        return;

    dimmedChanged();
    repaint();
}

juce::Rectangle<float> Control::getFaceBounds (int width, int height) const
{
    // On whole pixels, so that the hairline round the face is sharp in a column of any width.
    const juce::Rectangle band (0, getMetrics().topInset, getWidth(), getMetrics().controlSize);
    // The floor of 0 covers a control that has no width yet. In a card, a 26-pixel face starts at
    // 3 + 8 = 11.
    return band.withSizeKeepingCentre (std::max (std::min (width, getWidth() - 4), 0), height).toFloat();
}

int Control::measureCaption() const
{
    return textWidthCeil (fontFor (TypeRoles::body), caption) + 6;
}

void Control::paintCaption (juce::Graphics& g, bool hovered) const
{
    g.setFont (fontFor (TypeRoles::body));
    g.setColour (captionColour (dimmed, hovered));
    g.drawFittedText (caption, getLocalBounds().removeFromBottom (getMetrics().captionHeight),
                      juce::Justification::centred, 1, 0.9f);
}
} // namespace quenza
