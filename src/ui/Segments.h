#pragma once

#include <juce_graphics/juce_graphics.h>

/** A row or a stack of segments in a recessed track, one of them selected. */
namespace quenza
{
struct SegmentLayout
{
    float padding = 8.0f; // on each side of a segment's text
    bool vertical = false;
};

/** The width that the segments need side by side. */
float measureSegments (const juce::Font&, const juce::StringArray& items, SegmentLayout);

/** The index of the segment under the point, or -1. The gaps between segments belong to their neighbours. */
int segmentAt (juce::Rectangle<float> bounds, const juce::Font&, const juce::StringArray& items, juce::Point<float>,
               SegmentLayout);

void drawSegmentedControl (juce::Graphics&, juce::Rectangle<float> bounds, const juce::StringArray& items,
                           const juce::Font&, int selected, int hovered, juce::Colour selectionColour, SegmentLayout);
} // namespace quenza
