/*
 * Measures, hit-tests and paints a segmented control. segmentBounds is the one source of the
 * geometry: segmentAt and drawSegmentedControl both go through it, so a caller has to give both
 * the same bounds, font, items and layout, or clicks miss what is drawn.
 */
#include "ui/Segments.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"

namespace quenza
{
namespace
{
using Bounds = juce::Rectangle<float>;

constexpr float inset = 2.0f;
constexpr float gap = 2.0f;

// Whole pixels for the text, then padding on both sides: a text 30.2 wide with a padding of 8
// gives 31 + 16 = 47.
float naturalWidth (const juce::Font& font, const juce::String& item, SegmentLayout layout)
{
    return std::ceil (textWidth (font, item)) + 2.0f * layout.padding;
}

juce::Array<Bounds> segmentBounds (Bounds bounds, const juce::Font& font, const juce::StringArray& items,
                                   SegmentLayout layout)
{
    const auto count = static_cast<float> (items.size());
    const auto inner = bounds.reduced (inset);
    // Room left in a row is shared equally. Natural widths of 40 and 60 measure 106 with insets
    // and gap; in 126 the spare 20 makes them 50 and 70, ending at 124, one inset from the edge.
    // With too little room the segments keep their natural width and run past the track.
    const auto spare =
        layout.vertical ? 0.0f : std::max (bounds.getWidth() - measureSegments (font, items, layout), 0.0f);

    juce::Array<Bounds> segments;
    auto next = inner;

    for (const auto& item : items)
    {
        if (layout.vertical)
        {
            // A stack 68 high with three items has 64 inside, less two gaps of 2, so each segment
            // gets 20. A stack too low for its gaps gives zero, not a negative height.
            segments.add (next.withHeight (std::max ((inner.getHeight() - (count - 1.0f) * gap) / count, 0.0f)));
            next.setY (segments.getLast().getBottom() + gap);
        }
        else
        {
            segments.add (next.withWidth (naturalWidth (font, item, layout) + spare / count));
            next.setX (segments.getLast().getRight() + gap);
        }
    }

    return segments;
}

/** Fills, with the current fill, the part of a rounded rectangle that lies in the band. */
void fillBand (juce::Graphics& g, Bounds shape, float cornerRadius, Bounds band)
{
    juce::Path outline;
    outline.addRoundedRectangle (shape, cornerRadius);

    // Restores the caller's clip region on return.
    const juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (outline);
    g.fillRect (band);
}

void drawTrack (juce::Graphics& g, Bounds bounds)
{
    const auto innerShadow = bounds.withHeight (3.0f);

    g.setColour (Palette::well);
    g.fillRoundedRectangle (bounds, buttonCornerRadius);
    g.setGradientFill (juce::ColourGradient::vertical (Palette::black (0x99), Palette::black (0), innerShadow));
    fillBand (g, bounds, buttonCornerRadius, innerShadow);
}

void drawSelection (juce::Graphics& g, Bounds segment, juce::Colour colour)
{
    // Smaller than the track's radius by the inset, so that the two curves run parallel.
    constexpr float cornerRadius = buttonCornerRadius - inset;

    fillRoundedGradient (g, segment, cornerRadius, Palette::raisedTop, Palette::raisedBottom);
    g.setColour (colour);
    fillBand (g, segment, cornerRadius, segment.withTop (segment.getBottom() - 2.0f));
}
} // namespace

float measureSegments (const juce::Font& font, const juce::StringArray& items, SegmentLayout layout)
{
    auto width = 2.0f * inset + gap * static_cast<float> (std::max (items.size() - 1, 0));

    for (const auto& item : items)
        width += naturalWidth (font, item, layout);

    return width;
}

int segmentAt (Bounds bounds, const juce::Font& font, const juce::StringArray& items, juce::Point<float> point,
               SegmentLayout layout)
{
    const auto segments = segmentBounds (bounds, font, items, layout);

    // Each segment grows by half a gap, so neighbours meet in the middle of it.
    for (int i = 0; i < segments.size(); ++i)
        if (segments[i].expanded (gap / 2.0f).contains (point))
            return i;

    return -1;
}

void drawSegmentedControl (juce::Graphics& g, Bounds bounds, const juce::StringArray& items, const juce::Font& font,
                           int selected, int hovered, juce::Colour selectionColour, SegmentLayout layout)
{
    const auto segments = segmentBounds (bounds, font, items, layout);

    drawTrack (g, bounds);
    g.setFont (font);

    for (int i = 0; i < segments.size(); ++i)
    {
        if (i == selected)
            drawSelection (g, segments[i], selectionColour);

        // Selection wins over hovering. An index of -1, as segmentAt returns, matches no segment.
        g.setColour (i == selected ? Palette::textBright : i == hovered ? Palette::text : Palette::textDim);
        g.drawFittedText (items[i], segments[i].toNearestInt(), juce::Justification::centred, 1, 1.0f);
    }
}
} // namespace quenza
