/*
 * Draws a play button whose glow adds a fading flash to the hover and press states. Only
 * advanceFlash changes the flash level, and it asks for the repaint in which paintButton reads it.
 */
#include "editor/widgets/TriggerPad.h"

#include "ui/Drawing.h"

namespace quenza
{
namespace
{
constexpr float fadePerTick = 0.06f;
constexpr float cornerRadius = 8.0f;
} // namespace

TriggerPad::TriggerPad (juce::Colour padColour, const juce::String& tooltip) : Button ({}), colour (padColour)
{
    setTooltip (tooltip);
}

void TriggerPad::advanceFlash (bool wasHit)
{
    // A hit loses its first step at once, so it stores 0.94 and reaches 0 after 16 more calls. At
    // rest the level stays 0, and nothing is repainted.
    const auto level = std::max ((wasHit ? 1.0f : flash) - fadePerTick, 0.0f);

    if (std::abs (level - flash) >= 0.005f)
    {
        flash = level;
        repaint();
    }
}

void TriggerPad::paintButton (juce::Graphics& g, bool over, bool down)
{
    const auto face = getLocalBounds().toFloat().reduced (0.5f);
    // The cap keeps the alphas below within 0..1: pressed during a fresh flash, 0.6 + 0.94 would
    // make the outline's alpha 1.22.
    const auto glow = std::min ((down ? 0.6f : over ? 0.22f : 0.0f) + flash, 1.0f);
    const auto shade = [&] (juce::Colour c) { return c.brighter (over ? 0.06f : 0.0f).darker (down ? 0.1f : 0.0f); };

    fillRoundedGradient (g, face, cornerRadius, shade (Palette::raisedTop), shade (Palette::raisedBottom));
    drawRoundedOutline (g, face, cornerRadius, colour.withAlpha (glow * 0.5f + 0.45f));

    if (glow > 0.01f)
    {
        g.setColour (colour.withAlpha (glow * 0.18f));
        g.fillRoundedRectangle (face, cornerRadius);

        juce::Path border;
        border.addRoundedRectangle (face.reduced (0.5f), cornerRadius);
        drawGlowStroke (g, border, colour.withAlpha (glow * 0.8f), 1.0f, 2.0f);
    }

    const auto centre = face.getCentre();
    juce::Path play;
    play.addTriangle (centre.translated (-3.5f, -5.5f), centre.translated (-3.5f, 5.5f),
                      centre.translated (5.0f, 0.0f));
    g.setColour (Palette::textBright);
    g.fillPath (play);
}
} // namespace quenza
