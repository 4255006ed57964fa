#pragma once

#include "ui/TextStyles.h"
#include "ui/ThemeColours.h"

/** What the browser's two lists have in common. */
namespace quenza::BrowserStyle
{
inline constexpr int rowHeight = 30;

inline juce::Font nameFont (float size)
{
    return fontFor (TypeRoles::heading, size);
}

inline juce::Path favouriteStar (juce::Point<float> centre, float diameter)
{
    juce::Path star;
    star.addStar (centre, 5, 0.22f * diameter, 0.5f * diameter);
    return star;
}

/** Marks the left end of a row. */
inline void drawAccentBar (juce::Graphics& g, juce::Rectangle<int> row)
{
    g.setColour (ThemeColours::accent());
    g.fillRoundedRectangle (row.withWidth (3).toFloat(), 1.5f);
}
} // namespace quenza::BrowserStyle
