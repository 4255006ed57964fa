/*
 * Declares free functions that paint the bar's parts, each told its place and hover state through
 * a Face.
 */
#pragma once

#include "engine/Layer.h"

#include <juce_graphics/juce_graphics.h>

/** How each part of the preset bar looks. */
namespace quenza::PresetBarFaces
{
struct Face
{
    juce::Rectangle<float> bounds;
    bool hovered = false;
};

// The arrows are defined pointing left; right mirrors them.
enum class Pointing
{
    left,
    right
};

void drawStepButton (juce::Graphics&, Face, Pointing);
void drawNameField (juce::Graphics&, Face, const juce::String& name, const juce::String& sourceTag, bool modified);
void drawDiceButton (juce::Graphics&, Face);
void drawSaveButton (juce::Graphics&, Face);
void drawHistoryButton (juce::Graphics&, Face, Pointing, bool enabled);
void drawSoloButtons (juce::Graphics&, Face a, Face b, Layer soloed);
void drawSeparator (juce::Graphics&, Face);
} // namespace quenza::PresetBarFaces
