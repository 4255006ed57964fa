#pragma once

#include <juce_graphics/juce_graphics.h>

/** The parts of a horizontal fader. */
namespace quenza
{
inline constexpr int faderThumbWidth = 30;
inline constexpr int faderThumbHeight = 18;

/** A bar across the middle of the bounds, from layer A's colour to layer B's. */
void drawFaderTrack (juce::Graphics&, juce::Rectangle<float> bounds);

void drawFaderThumb (juce::Graphics&, juce::Point<float> centre, juce::Colour top, juce::Colour bottom);
} // namespace quenza
