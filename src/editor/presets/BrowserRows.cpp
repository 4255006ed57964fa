/*
 * Draws the presets of a BrowserList as rows of one fixed height and turns mouse positions back
 * into row numbers. Rows and pixels convert through rowHeight alone, so painting, hit testing and
 * repainting must share it. Hover is the one state kept here; selection, current name and
 * favourites are read from the list while painting, so the owner has to repaint after changing
 * them. Clicks go out through the callbacks and leave the list untouched.
 */
#include "editor/presets/BrowserRows.h"

#include "editor/presets/BrowserStyle.h"

namespace quenza
{
using namespace BrowserStyle;

namespace
{
constexpr int starColumnWidth = 30, categoryColumnWidth = 170, noticeColumnWidth = 90;

void drawFavouriteStar (juce::Graphics& g, juce::Point<float> centre, bool filled, bool hovered)
{
    const auto star = favouriteStar (centre, 12.0f);
    g.setColour (filled ? ThemeColours::accent() : Palette::textDim.withAlpha (hovered ? 0.9f : 0.45f));

    if (filled)
        g.fillPath (star);
    else
        g.strokePath (star, juce::PathStrokeType (1.1f));
}

// Works inwards from the right, and the name gets what is left. An area 454 wide leaves it 284, or
// 184 when the notice and its gap of 10 go too.
void drawTexts (juce::Graphics& g, juce::Rectangle<int> area, const PresetBrowserEntry& entry, bool bright)
{
    const auto alpha = entry.available ? 1.0f : 0.45f;

    g.setFont (fontFor (TypeRoles::sectionLabel));
    g.setColour (Palette::textDim.withMultipliedAlpha (alpha));
    g.drawText (entry.category.toUpperCase(), area, juce::Justification::centredRight);
    area.removeFromRight (categoryColumnWidth);

    if (! entry.available)
    {
        g.setFont (nameFont (10.5f));
        g.setColour (Palette::textDim);
        g.drawText ("not installed", area.removeFromRight (noticeColumnWidth), juce::Justification::centredRight);
        area.removeFromRight (10);
    }

    g.setFont (nameFont (13.0f));
    g.setColour ((bright ? Palette::textBright : Palette::text).withMultipliedAlpha (alpha));
    g.drawText (entry.name, area, juce::Justification::centredLeft);
}
} // namespace

juce::Rectangle<int> BrowserRows::getRowBounds (int row) const
{
    return { 0, row * rowHeight, getWidth(), rowHeight };
}

void BrowserRows::paint (juce::Graphics& g)
{
    const auto clip = g.getClipBounds();
    const auto selectedRow = list.getSelectedRow();

    // A clip from y 65 to 130 paints rows 2 to 4, since row 5 starts at 150.
    for (auto row = std::max (clip.getY() / rowHeight, 0);
         row < list.getNumRows() && row * rowHeight < clip.getBottom(); ++row)
        paintRow (g, row, row == selectedRow);
}

void BrowserRows::mouseMove (const juce::MouseEvent& event)
{
    setHovered (rowAt (event.y));
}

void BrowserRows::mouseExit (const juce::MouseEvent&)
{
    setHovered (std::nullopt);
}

void BrowserRows::mouseDown (const juce::MouseEvent& event)
{
    // Acts on the press, not the release. Both callbacks must be set, as an empty std::function
    // throws.
    if (const auto row = rowAt (event.y))
        (event.x < starColumnWidth ? onStarClick : onRowClick) (*row);
}

void BrowserRows::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (event.x >= starColumnWidth)
        onRowDoubleClick();
}

std::optional<int> BrowserRows::rowAt (int y) const
{
    // The range check comes before the division, because -5 / 30 rounds to 0 and would hit the
    // first row.
    return juce::isPositiveAndBelow (y, list.getNumRows() * rowHeight) ? std::optional (y / rowHeight) : std::nullopt;
}

void BrowserRows::setHovered (std::optional<int> row)
{
    if (row == hoveredRow)
        return;

    // The editor shows through, so whatever is repainted here is repainted there too.
    for (const auto changed : { std::exchange (hoveredRow, row), row })
        if (changed)
            repaint (getRowBounds (*changed));
}

void BrowserRows::paintRow (juce::Graphics& g, int row, bool selected) const
{
    const auto& entry = list.getRow (row);
    // Matched by name, so presets that share the current name each get the bar, while the
    // selection is a single row.
    const auto hovered = row == hoveredRow, current = entry.name == list.currentName;
    const auto bounds = getRowBounds (row), inner = bounds.reduced (2, 1);

    if (selected || hovered)
    {
        g.setColour (selected ? atAlpha (ThemeColours::accent(), 0x24) : atAlpha (Palette::buttonFace, 0xcc));
        g.fillRoundedRectangle (inner.toFloat(), 5.0f);
    }

    if (current)
        drawAccentBar (g, inner);

    drawFavouriteStar (g, { 17.0f, bounds.toFloat().getCentreY() }, list.isFavourite (entry.name), hovered);
    drawTexts (g, bounds.reduced (0, 1).withTrimmedLeft (38).withTrimmedRight (8), entry, selected || current);
}
} // namespace quenza
