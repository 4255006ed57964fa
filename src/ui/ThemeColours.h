#pragma once

#include "ui/Palette.h"

/** The colours that follow the edition. They are functions, so they do not depend on the order of initialisation. */
namespace quenza::ThemeColours
{
juce::Colour accent();

inline juce::Colour accentDark()
{
    return accentShades (accent()).dark;
}

inline juce::Colour accentLight()
{
    return accentShades (accent()).light;
}

inline juce::Colour layerAAccent()
{
    return accent();
}

inline juce::Colour layerBAccent()
{
    return Palette::layerB;
}

inline juce::Colour outAccent()
{
    return Palette::neutral;
}

inline juce::Colour cellAccent()
{
    return accent();
}
} // namespace quenza::ThemeColours
