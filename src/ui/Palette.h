#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours that all editions share. */
namespace quenza::Palette
{
inline const juce::Colour textBright { 0xfff2f4f7 };
inline const juce::Colour text { 0xffc3c9d2 };
inline const juce::Colour textDim { 0xff949dab };
inline const juce::Colour inactive { 0xff5f6670 };

inline const juce::Colour well { 0xff040507 };
inline const juce::Colour surface { 0xff0d0f13 };
inline const juce::Colour cardTop { 0xff121419 };
inline const juce::Colour cardBottom { 0xff0d0f13 };
inline const juce::Colour buttonFace { 0xff1b1e24 };
inline const juce::Colour raisedTop { 0xff1b1e24 };
inline const juce::Colour raisedBottom { 0xff15171c };
inline const juce::Colour ringTrack { 0xff20232a };
inline const juce::Colour divider { 0xff2e323b };
inline const juce::Colour outline { 0xff2e323b };
inline const juce::Colour plot { 0xff0b0d12 };
inline const juce::Colour overlay { 0xff0b0d12 };
inline const juce::Colour nearBlack { 0xff0a0b0e };

inline const juce::Colour backgroundCentre { 0xff0e1015 };
inline const juce::Colour backgroundMid { 0xff07080b };
inline const juce::Colour backgroundEdge { 0xff030406 };

inline const juce::Colour neutralDark { 0xff8e96a3 };
inline const juce::Colour neutral { 0xffd8dde5 };
inline const juce::Colour neutralLight { 0xffffffff };
inline const juce::Colour layerBDark { 0xff6f86b3 };
inline const juce::Colour layerB { 0xff9fb4d8 };
inline const juce::Colour layerBLight { 0xffcfdbef };

inline const juce::Colour amber { 0xffe4c65b };
inline const juce::Colour red { 0xffe4595b };
inline const juce::Colour green { 0xff4ad07a };

/** Translucent white, for hairlines and highlights. */
inline juce::Colour white (juce::uint8 alpha)
{
    return juce::Colour (0xffffffff).withAlpha (alpha);
}

/** Translucent black, for shadows. */
inline juce::Colour black (juce::uint8 alpha)
{
    return juce::Colour (0xff000000).withAlpha (alpha);
}
} // namespace quenza::Palette

namespace quenza
{
struct AccentShades
{
    juce::Colour dark, accent, light;

    bool operator== (const AccentShades&) const = default;
};

/** Mixes the colour channels; the result is always opaque. */
juce::Colour interpolateColour (juce::Colour from, juce::Colour to, float proportion);

/** The hand-picked shades of the family's accents, or mixed ones for any other colour. */
AccentShades accentShades (juce::Colour accent);

/** The colour with an alpha of 0 to 255. */
inline juce::Colour atAlpha (juce::Colour colour, juce::uint8 alpha)
{
    return colour.withAlpha (alpha);
}
} // namespace quenza
