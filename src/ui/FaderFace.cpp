/*
 * Draws a fader's track as a thin rounded bar, and its thumb as a raised block around a given
 * point.
 */
#include "ui/FaderFace.h"

#include "ui/Drawing.h"
#include "ui/ThemeColours.h"

namespace quenza
{
void drawFaderTrack (juce::Graphics& g, juce::Rectangle<float> bounds)
{
    auto blend = juce::ColourGradient::horizontal (ThemeColours::layerAAccent(), ThemeColours::layerBAccent(), bounds);
    // The faint white in the middle keeps the two accents from mixing there.
    blend.addColour (0.5, Palette::white (0x1f));

    g.setGradientFill (blend);
    g.fillRoundedRectangle (bounds.withSizeKeepingCentre (bounds.getWidth(), 6.0f), 3.0f);
}

void drawFaderThumb (juce::Graphics& g, juce::Point<float> centre, juce::Colour top, juce::Colour bottom)
{
    constexpr float cornerRadius = 6.0f;
    // Reaches 15 to each side, so a centre on the track's end overhangs it by 15.
    const auto thumb = juce::Rectangle (faderThumbWidth, faderThumbHeight).toFloat().withCentre (centre);

    drawRoundedShadow (g, thumb, cornerRadius, { Palette::black (0x99), 8, { 0, 3 } });
    fillRoundedGradient (g, thumb, cornerRadius, top, bottom);
}
} // namespace quenza
