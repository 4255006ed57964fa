/*
 * Paints the surroundings of an envelope: panel, grid, time axis, header, the notice for a flat
 * waveform and the overlay shown during a file drop. The functions hold no state and work from
 * their arguments alone, while plotAreaWithin sets the margins that the header and the axis labels
 * are drawn into. The background covers the whole panel, so it has to be painted before the rest.
 * Fonts and colours set on the graphics context mostly stay set, so each function chooses its own
 * before drawing.
 */
#include "editor/envelope/EnvelopeFrame.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"
#include "ui/ValueFormatter.h"

namespace quenza
{
using juce::Justification;

// Leaves 40 pixels for the header, 30 for the time axis and 16 at either side: a view of 300 by
// 200 gives a plot of 268 by 130.
juce::Rectangle<float> plotAreaWithin (juce::Rectangle<float> view)
{
    view.removeFromBottom (30.0f);
    view.removeFromTop (40.0f);
    return view.reduced (16.0f, 0.0f);
}

void paintEnvelopeBackground (juce::Graphics& g, juce::Rectangle<float> view)
{
    constexpr auto cornerRadius = 14.0f;
    const auto centre = view.getRelativePoint (0.3f, 0.0f);
    // The glow grows with the view up to a limit: a width of 500 gives a radius of 310, while 700
    // would give 434 and is held at 380.
    const auto radius = std::min (380.0f, 0.62f * view.getWidth());

    juce::Path panel;
    panel.addRoundedRectangle (view, cornerRadius);

    // Restores the clip region on return. The clip is what rounds the corners of fillAll, and it
    // also cuts off the outer half of the outline.
    const juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (panel);
    g.setGradientFill ({ Palette::plot, centre, Palette::well, centre.translated (radius, 0.0f), true });
    g.fillAll();
    g.setColour (Palette::white (0x0f));
    g.drawRoundedRectangle (view, cornerRadius, 1.0f);
}

void paintGrid (juce::Graphics& g, juce::Rectangle<float> plotArea)
{
    const auto drawRow = [&] (float proportion)
    {
        g.drawHorizontalLine (static_cast<int> (plotArea.getRelativePoint (0.0f, proportion).y), plotArea.getX(),
                              plotArea.getRight());
    };

    g.setColour (Palette::white (0x0b));

    // Seven lines split the plot into eight columns and rise 10 pixels above it. The rows follow,
    // with the centre line drawn last in a stronger white.
    for (int i = 1; i < 8; ++i)
        g.drawVerticalLine (static_cast<int> (plotArea.getRelativePoint (static_cast<float> (i) / 8.0f, 0.0f).x),
                            plotArea.getY() - 10.0f, plotArea.getBottom());

    drawRow (0.25f);
    drawRow (0.75f);
    g.setColour (Palette::white (0x14));
    drawRow (0.5f);
}

void paintTimeAxis (juce::Graphics& g, const EnvelopePlot& plot)
{
    constexpr int numSteps = 4;
    g.setFont (fontFor (TypeRoles::axisLabel));
    g.setColour (Palette::textDim);

    for (int i = 0; i <= numSteps; ++i)
    {
        // Five labels at equal steps: a span of 400 ms gives 0, 100, 200, 300 and 400.
        const auto timeMs = plot.spanMs * static_cast<float> (i) / numSteps;
        const auto text = formatValue (timeMs, UnitKind::milliseconds, { .threeSignificant = true }).toString();
        const Justification side = i == 0          ? Justification::centredLeft
                                   : i == numSteps ? Justification::centredRight
                                                   : Justification::centred;
        // The anchor has no width, so the justification decides which part of the 64-pixel box
        // meets the tick: its left edge for the first label, its right edge for the last, its
        // centre for the others. The end labels thus stay inside the plot.
        const juce::Rectangle anchor (plot.xAt (timeMs), plot.area.getBottom() + 4.0f, 0.0f, 14.0f);
        g.drawText (juce::String::fromUTF8 (text.c_str()), side.appliedToRectangle (anchor.withWidth (64.0f), anchor),
                    side, false);
    }
}

void paintHeader (juce::Graphics& g, juce::Rectangle<float> view, const EnvelopeHeader& header, juce::Colour colour)
{
    // Of the view only the width is read, so the view is expected to start at the graphics origin.
    // The 26 pixels are 14 on the left and 12 on the right.
    juce::Rectangle row (14.0f, 10.0f, std::max (view.getWidth() - 26.0f, 0.0f), 22.0f);

    const auto write =
        [&] (const juce::String& text, const juce::Font& font, juce::Rectangle<float> box, Justification justification)
    {
        g.setColour (colour);
        g.setFont (font);
        g.drawText (text, box, justification, false);
    };

    // The row is used up from its ends inwards: pitch badge on the right, then letter and title on
    // the left. The subtitle gets what is left, so it must come last, and it is the one text
    // shortened with an ellipsis.
    if (header.pitchText.isNotEmpty())
    {
        const auto font = fontFor (TypeRoles::valueText);
        const auto badge = row.removeFromRight (textWidth (font, header.pitchText) + 18.0f).withTop (9.0f);
        row.removeFromRight (8.0f);

        g.setColour (atAlpha (Palette::raisedBottom, 0xd9));
        g.fillRoundedRectangle (badge, 6.0f);
        drawRoundedOutline (g, badge, 6.0f, Palette::white (0x14));
        write (header.pitchText, font, badge, Justification::centred);
    }

    const auto letterBadge = row.removeFromLeft (18.0f).withSizeKeepingCentre (18.0f, 18.0f);
    row.removeFromLeft (8.0f);
    g.setColour (atAlpha (colour, 0x2e));
    g.fillRoundedRectangle (letterBadge, 5.0f);
    write (header.letter, fontFor (TypeRoles::displayTitle, 11.0f), letterBadge, Justification::centred);

    // Converted before measuring, since the width has to be that of the capitals actually drawn.
    const auto title = header.title.toUpperCase();
    const auto titleFont = fontFor (TypeRoles::sectionLabel);
    write (title, titleFont, row.removeFromLeft (textWidth (titleFont, title) + 8.0f), Justification::centredLeft);

    g.setColour (Palette::textDim);
    g.setFont (fontFor (TypeRoles::caption));
    g.drawText (header.subtitle, row, Justification::centredLeft, true);
}

void paintSampleStatus (juce::Graphics& g, juce::Rectangle<float> plotArea, bool lacksSample, juce::Colour colour)
{
    g.setColour (colour.darker (0.9f));
    g.fillRect (plotArea.withSizeKeepingCentre (plotArea.getWidth(), 1.0f));

    // Without a sample the notice sits near the bottom of the plot; a silent one puts it just
    // under the centre line.
    const auto top = lacksSample ? plotArea.getBottom() - 22.0f : plotArea.getCentreY() + 6.0f;
    g.setColour (Palette::textDim);
    g.setFont (fontFor (TypeRoles::caption));
    g.drawText (lacksSample ? "No sample loaded" : "silent", plotArea.withY (top).withHeight (16.0f),
                Justification::centred, false);
}

void paintDropOverlay (juce::Graphics& g, juce::Rectangle<float> view)
{
    const auto inner = view.reduced (8.0f);
    juce::Path shape, dashed;
    shape.addRoundedRectangle (inner, 10.0f);

    constexpr std::array dashes { 6.0f, 5.0f };
    // The result is the outline of the dashes, 6 pixels on and 5 off, which is why it is filled
    // below and not stroked.
    juce::PathStrokeType (1.5f).createDashedStroke (dashed, shape, dashes.data(), static_cast<int> (dashes.size()));

    g.setColour (atAlpha (Palette::overlay, 0xd6));
    g.fillPath (shape);
    g.setColour (atAlpha (Palette::layerB, 0x1a));
    g.fillPath (shape);
    g.setColour (atAlpha (Palette::layerB, 0xcc));
    g.fillPath (dashed);

    g.setColour (Palette::textBright);
    g.setFont (fontFor (TypeRoles::displayTitle, 17.0f).withExtraKerningFactor (0.0f));
    g.drawText ("Drop to load into Layer B", inner, Justification::centred, false);
}
} // namespace quenza
