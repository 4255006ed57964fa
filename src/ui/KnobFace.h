#pragma once

#include "ui/Palette.h"
#include "ui/Parts.h"

namespace quenza
{
/** The measures of a knob that fills a square. Only a large one has room for its value on the cap. */
struct KnobGeometry
{
    explicit KnobGeometry (float size)
        : large (size >= 60.0f),
          ringWidth (large ? 5.0f : 3.2f),
          radius (size / 2.0f - ringWidth / 2.0f - 1.0f),
          capRadius (radius - ringWidth / 2.0f - (large ? 5.0f : 3.0f))
    {
    }

    bool large;
    float ringWidth, radius, capRadius;
};

struct KnobState
{
    bool dimmed = false;
    bool hovered = false;
    float centre = 0.0f; // the position, 0 to 1, at which the value arc starts
};

void strokeArcGlow (juce::Graphics&, const juce::Path& arc, juce::Colour, float baseWidth, float glowWidth,
                    float strength);

/** The glow reaches a few pixels beyond the bounds. */
void drawKnobFace (juce::Graphics&, juce::Rectangle<float> bounds, float position, const AccentShades&, KnobState,
                   const Parts& valueText);
} // namespace quenza
