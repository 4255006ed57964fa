/*
 * Draws the strip for layer B's sample and turns a click on it into one of two callbacks. The
 * setters and the hover handlers store state and ask for a repaint when it has changed; painting
 * reads that state later. getClearArea serves hovering, clicking and drawing alike, so the cross
 * appears where it reacts.
 */
#include "editor/widgets/SampleSlot.h"

#include "ui/Palette.h"
#include "ui/TextStyles.h"

namespace quenza
{
namespace
{
constexpr float cornerRadius = 8.0f;

void paintBadge (juce::Graphics& g, juce::Rectangle<float> badge)
{
    g.setColour (atAlpha (Palette::layerB, 0x2e));
    g.fillRoundedRectangle (badge, 5.0f);
    g.setColour (Palette::layerB);
    g.setFont (fontFor (TypeRoles::displayTitle, 11.0f));
    g.drawText ("B", badge, juce::Justification::centred, false);
}
} // namespace

void SampleSlot::setContents (const Contents& newContents)
{
    // The exchange stores the new contents and hands back the old, so setting equal contents again
    // causes no repaint.
    if (std::exchange (contents, newContents) != newContents)
        repaint();
}

void SampleSlot::setDropHighlight (bool shouldHighlight)
{
    setFlag (dropHighlight, shouldHighlight);
}

void SampleSlot::setFlag (bool& flag, bool value)
{
    if (std::exchange (flag, value) != value)
        repaint();
}

juce::String SampleSlot::getMainText() const
{
    // Comes first, so an error hides the file name even while there is a sample.
    if (contents.isError)
        return contents.notice;

    if (! hasSample())
        return "Drop a sample here, or click to browse";

    return contents.notice.isEmpty() ? contents.fileName : contents.fileName + "  -  " + contents.notice;
}

juce::Rectangle<int> SampleSlot::getClearArea() const
{
    if (! hasSample())
        return {};

    // Leaves 22 pixels of width: in a strip of 200 by 36, x runs from 172 to 194 and y from 6 to
    // 30.
    return getLocalBounds().removeFromRight (28).withTrimmedRight (6).reduced (0, 6);
}

void SampleSlot::mouseEnter (const juce::MouseEvent& event)
{
    setFlag (hovered, true);
    // Lights the cross at once if the pointer enters right over it.
    mouseMove (event);
}

void SampleSlot::mouseMove (const juce::MouseEvent& event)
{
    setFlag (clearHovered, getClearArea().contains (event.getPosition()));
}

void SampleSlot::mouseExit (const juce::MouseEvent&)
{
    setFlag (hovered, false);
    setFlag (clearHovered, false);
}

void SampleSlot::mouseUp (const juce::MouseEvent& event)
{
    // A release outside the strip does nothing, so dragging away cancels the click. Without a
    // sample the clear area is empty and contains no point, so a click anywhere browses.
    if (getLocalBounds().contains (event.getPosition()))
        juce::NullCheckedInvocation::invoke (getClearArea().contains (event.getPosition()) ? onClear : onBrowse);
}

void SampleSlot::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    const auto box = bounds.withSizeKeepingCentre (bounds.getWidth() - 1.0f, 30.0f);
    paintBox (g, box);

    auto row = box.reduced (10.0f, 0.0f);
    paintBadge (g, row.removeFromLeft (18.0f).withSizeKeepingCentre (18.0f, 18.0f));
    row.removeFromLeft (9.0f);

    if (hasSample())
    {
        // Keeps the texts off the cross: at a width of 200 the row now ends at 167.5, and the
        // clear area starts at 172.
        row.removeFromRight (22.0f);
        paintClearGlyph (g);
    }

    paintTexts (g, row);
}

void SampleSlot::paintBox (juce::Graphics& g, juce::Rectangle<float> box) const
{
    g.setColour (atAlpha (Palette::well, 0x99));
    g.fillRoundedRectangle (box, cornerRadius);

    if (hovered || dropHighlight)
    {
        g.setColour (Palette::layerB.withAlpha (dropHighlight ? 0.12f : 0.05f));
        g.fillRoundedRectangle (box, cornerRadius);
    }

    constexpr float dashAndGap[] { 4.0f, 3.0f };
    juce::Path outline, dashes;
    outline.addRoundedRectangle (box.reduced (0.5f), cornerRadius);
    // The result is the outline of the dashes, which is why it is filled below and not stroked.
    juce::PathStrokeType (1.0f).createDashedStroke (dashes, outline, dashAndGap, 2);

    g.setColour (Palette::layerB.withAlpha (dropHighlight ? 0.95f : hovered ? 0.7f : 0.45f));
    g.fillPath (dashes);
}

void SampleSlot::paintTexts (juce::Graphics& g, juce::Rectangle<float> column) const
{
    // The column is a copy, so the space taken here for the duration shortens only the main text
    // below.
    if (hasSample() && ! contents.isError && contents.duration.isNotEmpty())
    {
        const auto font = fontFor (TypeRoles::valueText, 11.0f);
        g.setFont (font);
        g.setColour (Palette::textDim);
        g.drawText (contents.duration, column.removeFromRight (textWidth (font, contents.duration) + 4.0f),
                    juce::Justification::centredRight, false);
        column.removeFromRight (6.0f);
    }

    g.setFont (fontFor (TypeRoles::body, 12.0f));
    g.setColour (contents.isError ? Palette::amber : hasSample() ? Palette::textBright : Palette::text);
    g.drawFittedText (getMainText(), column.toNearestInt(), juce::Justification::centredLeft, 1, 0.9f);
}

void SampleSlot::paintClearGlyph (juce::Graphics& g) const
{
    const auto cross = getClearArea().toFloat().withSizeKeepingCentre (8.0f, 8.0f);

    g.setColour (clearHovered ? Palette::textBright : Palette::textDim);
    g.drawLine ({ cross.getTopLeft(), cross.getBottomRight() }, 1.4f);
    g.drawLine ({ cross.getTopRight(), cross.getBottomLeft() }, 1.4f);
}
} // namespace quenza
