#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quenza
{
/** The drop shadow of a rounded rectangle, or of a disc when the corner radius is half its side.

    Blurring is by far the dearest thing that the editor paints, so each shape is blurred once and kept; a large
    rectangle is stretched from a small one. Meant for a fixed set of colours, not for fading ones. Message thread.
*/
void drawRoundedShadow (juce::Graphics&, juce::Rectangle<float> bounds, float cornerRadius, const juce::DropShadow&);
} // namespace quenza
