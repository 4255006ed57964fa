/*
 * Mixes two colours channel by channel, and finds or derives the dark and light shades that go
 * with an accent.
 */
#include "ui/Palette.h"

namespace quenza
{
juce::Colour interpolateColour (juce::Colour from, juce::Colour to, float proportion)
{
    // Rounds to the nearest step: 0.45 of the way from 200 to 255 is 224.75, which becomes 225.
    // The proportion must stay within 0 to 1, or a channel may leave the range of a byte.
    const auto mix = [proportion] (float a, float b)
    { return static_cast<juce::uint8> (static_cast<int> (std::floor (a + (b - a) * proportion + 0.5f))); };

    return { mix (from.getRed(), to.getRed()), mix (from.getGreen(), to.getGreen()),
             mix (from.getBlue(), to.getBlue()) };
}

AccentShades accentShades (juce::Colour accent)
{
    using juce::Colour;

    static const AccentShades handPicked[] = { { Colour (0xff6c4dff), Colour (0xffa98bff), Colour (0xffd2c4ff) },
                                               { Colour (0xffff5f2e), Colour (0xffff9f43), Colour (0xffffc58a) },
                                               { Colour (0xffe0307a), Colour (0xffff5fa2), Colour (0xffff9cc6) },
                                               { Colour (0xff2f8bff), Colour (0xff54d6ff), Colour (0xffa6ecff) },
                                               { Palette::layerBDark, Palette::layerB, Palette::layerBLight },
                                               { Palette::neutralDark, Palette::neutral, Palette::neutralLight } };

    // The match is exact and includes alpha, so a translucent copy of a listed accent gets mixed
    // shades.
    for (const auto& shades : handPicked)
        if (shades.accent == accent)
            return shades;

    return { interpolateColour (accent, juce::Colours::black, 0.3f), accent,
             interpolateColour (accent, juce::Colours::white, 0.45f) };
}
} // namespace quenza
