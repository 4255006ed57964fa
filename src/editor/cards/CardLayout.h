#pragma once

#include <juce_graphics/juce_graphics.h>

/** Flows cards into rows. It knows their widths and nothing else. */
namespace quenza
{
struct CardWidths
{
    int rowGroup = -1;        // as in SectionCard
    std::vector<int> columns; // 0 for a control that takes no column
};

struct CardPlace
{
    juce::Rectangle<int> bounds;
    std::vector<juce::Rectangle<int>> columns;
};

/** The height that the rows need at this width. */
int measureCards (const std::vector<CardWidths>&, int width);

/** One place per card, in the cards' order. Each row is stretched to the area's width. */
std::vector<CardPlace> layoutCards (const std::vector<CardWidths>&, juce::Rectangle<int> area);
} // namespace quenza
