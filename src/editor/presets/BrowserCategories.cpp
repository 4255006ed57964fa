/*
 * Draws the list's categories as rows of equal height and turns pointer positions back into
 * category indices. Painting and hit testing both go through getRowBounds, which takes off the
 * scroll offset, so they cannot drift apart. The selection belongs to the list: a click is merely
 * passed to onSelect, while hover and scrolling are handled here.
 */
#include "editor/presets/BrowserCategories.h"

#include "editor/presets/BrowserStyle.h"

namespace quenza
{
using namespace BrowserStyle;

namespace
{
constexpr int rowGap = 2;
constexpr float wheelStepPx = 120.0f;
} // namespace

juce::Rectangle<int> BrowserCategories::getRowBounds (int category) const
{
    // Rows repeat every rowHeight pixels but are 2 px shorter, which leaves a gap between them.
    return { 0, category * rowHeight - scrollPx, getWidth(), rowHeight - rowGap };
}

void BrowserCategories::paint (juce::Graphics& g)
{
    for (auto index = 0; index < getNumCategories(); ++index)
        if (g.clipRegionIntersects (getRowBounds (index)))
            paintRow (g, index);
}

void BrowserCategories::mouseMove (const juce::MouseEvent& event)
{
    setHovered (categoryAt (event.getPosition()));
}

void BrowserCategories::mouseExit (const juce::MouseEvent&)
{
    setHovered (std::nullopt);
}

void BrowserCategories::mouseDown (const juce::MouseEvent& event)
{
    if (const auto category = categoryAt (event.getPosition()))
        onSelect (*category);
}

void BrowserCategories::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // Zero when all rows fit, so the wheel then moves nothing.
    const auto furthest = std::max (getNumCategories() * rowHeight - getHeight(), 0);

    // A positive delta moves back towards the first row: 0.25 takes 30 px off the offset.
    scrollPx = std::clamp (scrollPx - static_cast<int> (wheel.deltaY * wheelStepPx), 0, furthest);
    // The rows have moved under a pointer that stayed put, so the hovered one is looked up again.
    hoveredCategory = categoryAt (event.getPosition());
    repaint();
}

std::optional<int> BrowserCategories::categoryAt (juce::Point<int> point) const
{
    // The division also assigns the gap below a row to that row; the bounds check then turns it
    // down.
    const auto index = (point.y + scrollPx) / rowHeight;
    return index < getNumCategories() && getRowBounds (index).contains (point) ? std::optional (index) : std::nullopt;
}

void BrowserCategories::setHovered (std::optional<int> category)
{
    // Repaints only on a change, as mouseMove calls this for every movement.
    if (std::exchange (hoveredCategory, category) != category)
        repaint();
}

void BrowserCategories::paintRow (juce::Graphics& g, int index) const
{
    const auto& category = list.getCategories()[static_cast<std::size_t> (index)];
    const auto selected = index == list.getSelectedCategory();
    const auto row = getRowBounds (index);
    auto text = row.reduced (12, 0);

    if (selected || index == hoveredCategory)
    {
        g.setColour (selected ? atAlpha (ThemeColours::accent(), 0x29) : Palette::buttonFace);
        g.fillRoundedRectangle (row.toFloat(), 6.0f);
    }

    if (selected)
        drawAccentBar (g, row);

    if (index == BrowserList::favouritesCategory)
    {
        g.setColour (ThemeColours::accent());
        g.fillPath (favouriteStar (text.removeFromLeft (14).toFloat().getCentre(), 11.0f));
        text.removeFromLeft (6);
    }

    // All and Favourites come first in the list and keep their usual look even if their presets
    // are missing.
    if (index > BrowserList::favouritesCategory && category.isNotInstalled())
    {
        g.setFont (nameFont (11.5f));
        g.setColour (Palette::textDim);
        g.drawText (category.name + " (" + juce::String (category.count) + ", not installed)", text,
                    juce::Justification::centredLeft);
        // The count is already in the name here, so the one at the right edge is left out.
        return;
    }

    g.setFont (nameFont (12.5f));
    g.setColour (selected ? Palette::textBright : Palette::text);
    g.drawText (category.name, text, juce::Justification::centredLeft);

    g.setFont (fontFor (TypeRoles::valueText, 11.0f));
    g.setColour (Palette::textDim);
    g.drawText (juce::String (category.count), row.reduced (10, 0), juce::Justification::centredRight);
}
} // namespace quenza
