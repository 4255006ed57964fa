/*
 * Draws a toggle button with a small keyboard beside its caption, lit by the bound parameter or by
 * hovering.
 */
#include "ui/controls/PianoButton.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"
#include "ui/ThemeColours.h"

namespace quenza
{
namespace
{
/** 14 by 12 pixels, in the current colour. */
void drawKeyboardGlyph (juce::Graphics& g, juce::Point<float> origin)
{
    // The inset is half the line's thickness, so the stroke's outer edge fills 14 by 12 exactly:
    // 0.65 + 12.7 + 0.65 = 14.
    g.drawRoundedRectangle (juce::Rectangle (0.65f, 0.65f, 12.7f, 10.7f) + origin, 2.0f, 1.3f);

    for (const auto divider : { 5.0f, 9.0f })
        g.fillRect (juce::Rectangle (divider - 0.6f, 1.0f, 1.2f, 10.0f) + origin);

    for (const auto blackKey : { 3.6f, 7.8f })
        g.fillRect (juce::Rectangle (blackKey, 1.0f, 2.4f, 5.5f) + origin);
}
} // namespace

PianoButton::PianoButton (juce::AudioProcessorValueTreeState& parameters, const ControlSpec& spec)
    : ClickControl (parameters, spec)
{
    setTooltip ("Piano: on, each key plays its own pitch (C3 = the sound as dialled). "
                "Off, every key plays the same drum.");
}

void PianoButton::paint (juce::Graphics& g)
{
    // The glyph's 14 pixels and a gap of 7 before the caption.
    constexpr float glyphAndGap = 21.0f;

    const auto on = binding.isOn();
    const auto font = fontFor (TypeRoles::buttonLabel);
    const auto face = getLocalBounds().withSizeKeepingCentre (getWidth(), std::min (28, getHeight())).toFloat();
    // Centres glyph and caption as one group: with the face centred on 50 and a caption 29 wide,
    // it starts at 50 - 50 / 2 = 25.
    const auto left = face.getCentreX() - (glyphAndGap + textWidth (font, caption)) / 2.0f;

    drawToggleButtonFace (g, face, on, ThemeColours::accent(), { .highlighted = isHovered() });

    g.setColour (captionColour (false, on || isHovered()));
    // Half the glyph's height of 12 puts it on the face's centre line.
    drawKeyboardGlyph (g, { left, face.getCentreY() - 6.0f });
    g.setFont (font);
    g.drawText (caption, face.withLeft (left + glyphAndGap), juce::Justification::centredLeft, false);
}
} // namespace quenza
