#pragma once

#include "presets/Sound.h"

namespace quenza
{
/** A sound's values as they were when it got its name, which the mark of a modified sound compares with.

    A project keeps them as text beside the name, so that a reopened sound shows the mark as it did: the name, a "|",
    then "id=value" for each parameter of the sound, in its own unit, with spaces between. By id, so that a layout
    with other parameters still reads it; one that the text does not name was at its default. The numbers are written
    and read without the locale.
*/
struct NamedSound
{
    juce::String name;
    Sound sound; // no sample
};

juce::String writeNamedSound (const NamedSound& named);

/** No value for text without the "|" that ends the name. Values that are not numbers read as 0, and those that are not
    finite are left out, as in a preset.
*/
std::optional<NamedSound> readNamedSound (const juce::String& text);
} // namespace quenza
