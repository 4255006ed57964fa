/*
 * Reads the accent from the edition's constants on every call.
 */
#include "ui/ThemeColours.h"

#include "Edition.h"

juce::Colour quenza::ThemeColours::accent()
{
    return juce::Colour (edition::constants.accentColour);
}
