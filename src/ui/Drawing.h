#pragma once

#include "ui/Palette.h"
#include "ui/Parts.h"
#include "ui/Shadows.h"

/** The shapes that recur all over the editor. */
namespace quenza
{
struct ButtonState
{
    bool highlighted = false;
    bool down = false;
    bool enabled = true;
};

struct FontPair
{
    juce::Font number, unit;
};

inline constexpr float buttonCornerRadius = 7.0f;

/** What a lamp toggle and a choice pill need beside their text. */
inline constexpr int lampTogglePadding = 32;
inline constexpr int choicePillPadding = 28;

/** Dim when its control is out of use, bright under the mouse. */
juce::Colour captionColour (bool dimmed, bool hovered);

/** Curved joints and round ends. */
juce::PathStrokeType roundStroke (float width);

/** A rounded rectangle that shades from its top edge to its bottom edge. */
void fillRoundedGradient (juce::Graphics&, juce::Rectangle<float> bounds, float cornerRadius, juce::Colour top,
                          juce::Colour bottom);

/** A one-pixel outline just inside the bounds. */
void drawRoundedOutline (juce::Graphics&, juce::Rectangle<float> bounds, float cornerRadius, juce::Colour);

void drawCardPanel (juce::Graphics&, juce::Rectangle<float> bounds, float cornerRadius, float shadowStrength = 1.0f);
void drawGlowStroke (juce::Graphics&, const juce::Path&, juce::Colour, float width, float glow);
void drawPillBadge (juce::Graphics&, juce::Rectangle<float> bounds, bool lit, float cornerRadius);

/** In the current colour. */
void drawTextCentredAt (juce::Graphics&, const juce::Font&, const juce::String&, float centreX, float baselineY);

/** The baseline on which a font's line is centred on `centreY`. */
float centredBaseline (const juce::Font&, float centreY);

/** Centred. A value that does not fit is set smaller, then replaced by its compact form, then squeezed. */
void drawValueWithUnit (juce::Graphics&, juce::Rectangle<float> bounds, const Parts& text, const Parts& compactText,
                        FontPair, bool dimmed);

void drawButtonFace (juce::Graphics&, juce::Rectangle<float> bounds, ButtonState,
                     float cornerRadius = buttonCornerRadius, juce::Colour outline = Palette::white (0x14));
void drawToggleButtonFace (juce::Graphics&, juce::Rectangle<float> bounds, bool on, juce::Colour accent, ButtonState);

/** At the right end of the box. */
void drawChevron (juce::Graphics&, juce::Rectangle<float> box, juce::Colour);
void drawChoicePill (juce::Graphics&, juce::Rectangle<float> bounds, const juce::String&, const juce::Font&,
                     ButtonState);

void drawLampToggle (juce::Graphics&, juce::Rectangle<float> bounds, const juce::String&, const juce::Font&, bool on,
                     juce::Colour lampColour, ButtonState);
void drawLamp (juce::Graphics&, juce::Rectangle<float> bounds, bool on, juce::Colour, juce::Colour highlight,
               ButtonState);
} // namespace quenza
