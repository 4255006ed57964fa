/*
 * Paints the still background behind the controls: a radial gradient, then card panels where the
 * layout has them, then the name. The result is kept as an image, so a change of layout has to ask
 * for a repaint.
 */
#include "editor/Backdrop.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"

namespace quenza
{
Backdrop::Backdrop (juce::String name) : productName (std::move (name))
{
    // An opaque component must cover all its pixels, which the gradient fill in paint does.
    setOpaque (true);
    setBufferedToImage (true);
    // Clicks pass through to whatever lies beneath.
    setInterceptsMouseClicks (false, false);
}

void Backdrop::setLayout (const WindowLayout& newLayout)
{
    layout = newLayout;
    repaint();
}

void Backdrop::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();

    // The centre sits just above the top edge and the outer colour is reached past the right one:
    // for 1000 by 600, centre (500, -72) and radius about 868.
    juce::ColourGradient gradient (Palette::backgroundCentre, bounds.getRelativePoint (0.5f, -0.12f),
                                   Palette::backgroundEdge, bounds.getRelativePoint (1.05f, 1.0f), true);
    gradient.addColour (0.55, Palette::backgroundMid);
    g.setGradientFill (gradient);
    g.fillAll();

    for (const auto& [panel, cornerRadius] :
         { std::pair (layout.header, 10.0f), std::pair (layout.cards, 14.0f), std::pair (layout.fxBar, 10.0f),
           std::pair (layout.synthView, 14.0f), std::pair (layout.sampleView, 14.0f) })
        if (! panel.isEmpty())
            drawCardPanel (g, panel.toFloat(), cornerRadius);

    paintLogo (g);
}

void Backdrop::paintLogo (juce::Graphics& g) const
{
    const auto area = layout.logo.toFloat();
    const auto nameFont = fontFor (TypeRoles::displayTitle);

    g.setFont (nameFont);
    g.setColour (Palette::textBright);
    g.drawText (productName, area, juce::Justification::centredLeft, false);

    g.setFont (fontFor (TypeRoles::sectionLabel).withExtraKerningFactor (0.02f));
    g.setColour (Palette::textDim);
    // Placed by the measured width of the name, so it has to be measured in the font that drew it.
    g.drawText ("QUENZA", area.withTrimmedLeft (textWidth (nameFont, productName) + 9.0f).translated (0.0f, 2.5f),
                juce::Justification::centredLeft, false);
}
} // namespace quenza
