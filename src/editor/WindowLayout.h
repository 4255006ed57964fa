#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quenza
{
inline constexpr int minimumWindowWidth = 1220, minimumWindowHeight = 740;
inline constexpr int maximumWindowWidth = 2560, maximumWindowHeight = 1600;

/** The size at which the window opens on a display with this much room, or without a display. */
juce::Rectangle<int> initialWindowSize (std::optional<juce::Rectangle<int>> userArea);

/** Where the panels of the window go. The cards get the height they ask for and the envelope views the rest. */
struct WindowLayout
{
    WindowLayout (int width, int height, int cardsHeight);

    /** The width of `cards`, which is needed first in order to measure them. */
    static int bodyWidth (int windowWidth);

    juce::Rectangle<int> header, logo, presetBar, sampleSlot;
    juce::Rectangle<int> voiceMeter, outMeter;
    juce::Rectangle<int> synthView, sampleView, padA, padB;
    juce::Rectangle<int> crossfaderRow, cards, fxBar;
};
} // namespace quenza
