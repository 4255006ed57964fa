#pragma once

#include "editions/EnvelopeHandle.h"

#include <juce_graphics/juce_graphics.h>

namespace quenza
{
/** Maps between times and levels and the pixels of an envelope view. Negative levels lie below the centre line. */
struct EnvelopePlot
{
    /** The distance from the centre line to full level. */
    float amplitude() const { return area.getHeight() * 0.47f; }

    float xAt (float timeMs) const { return area.getX() + area.getWidth() * limit01 (timeMs / spanMs); }
    float yAt (float level) const { return area.getCentreY() - amplitude() * level; }
    float timeAt (float x) const { return limit01 ((x - area.getX()) / area.getWidth()) * spanMs; }
    float levelAt (float y) const { return limit01 ((area.getCentreY() - y) / amplitude()); }

    juce::Point<float> above (float timeMs, float level) const { return { xAt (timeMs), yAt (limit01 (level)) }; }
    juce::Point<float> below (float timeMs, float level) const { return { xAt (timeMs), yAt (-limit01 (level)) }; }

    juce::Point<float> positionOf (const EnvelopeHandle& handle) const
    {
        return handle.mirrored ? below (handle.timeMs, handle.level) : above (handle.timeMs, handle.level);
    }

    juce::Rectangle<float> area;
    float spanMs = 400.0f;
};
} // namespace quenza
