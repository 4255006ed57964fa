#pragma once

#include <juce_graphics/juce_graphics.h>

namespace brenk::tokens
{
enum class Family
{
    displayBold,
    displayMedium,
    sans,
    sansMedium,
    sansSemiBold,
    mono
};

/** A text style. `fontFor` applies the family, size and tracking; the colour and capitals are the caller's to apply. */
struct TypeRole
{
    Family family;
    float size;
    float lineHeight;
    float tracking;
    juce::uint32 colour;
    bool caps;
};

namespace TypeRoles
{
// clang-format off
inline constexpr TypeRole displayTitle   { Family::displayBold,  22.0f, 26.0f, -0.01f, 0xfff2f4f7, false };
inline constexpr TypeRole heading        { Family::sansMedium,   14.0f, 18.0f,  0.0f,  0xfff2f4f7, false };
inline constexpr TypeRole buttonLabel    { Family::sansMedium,   12.0f, 14.0f,  0.0f,  0xffc3c9d2, false };
inline constexpr TypeRole choiceWord     { Family::sansMedium,   12.0f, 14.0f,  0.0f,  0xfff2f4f7, false };
inline constexpr TypeRole segmentLabel   { Family::sansMedium,   11.0f, 14.0f,  0.02f, 0xff949dab, false };
inline constexpr TypeRole knobCaption    { Family::sansMedium,   10.0f, 12.0f,  0.04f, 0xff949dab, false };
inline constexpr TypeRole body           { Family::sans,         11.5f, 14.0f,  0.0f,  0xffc3c9d2, false };
inline constexpr TypeRole caption        { Family::sans,         11.0f, 14.0f,  0.0f,  0xff949dab, false };
inline constexpr TypeRole sectionLabel   { Family::sansSemiBold, 10.5f, 14.0f,  0.12f, 0xff949dab, true };
inline constexpr TypeRole toggleLabel    { Family::sansSemiBold, 10.5f, 14.0f,  0.10f, 0xffc3c9d2, true };
inline constexpr TypeRole tabLabel       { Family::sansSemiBold, 11.0f, 14.0f,  0.08f, 0xff949dab, true };
inline constexpr TypeRole tabLabelStrong { Family::sansSemiBold, 11.0f, 14.0f,  0.10f, 0xffc3c9d2, true };
inline constexpr TypeRole axisLabel      { Family::mono,         10.5f, 12.0f,  0.0f,  0xff949dab, false };
inline constexpr TypeRole choiceValue    { Family::mono,         12.0f, 14.0f,  0.0f,  0xfff2f4f7, false };
inline constexpr TypeRole valueText      { Family::mono,         12.0f, 14.0f,  0.0f,  0xfff2f4f7, false };
inline constexpr TypeRole valueLarge     { Family::mono,         15.0f, 18.0f,  0.0f,  0xfff2f4f7, false };
// clang-format on
} // namespace TypeRoles
} // namespace brenk::tokens

/** The embedded typefaces live until JUCE shuts down, so never keep a font in a static. Message thread. */
namespace quenza
{
using brenk::tokens::TypeRole;
namespace TypeRoles = brenk::tokens::TypeRoles;

juce::Typeface::Ptr typefaceFor (brenk::tokens::Family);

/** The role's font, at the role's own size unless a positive one is given. */
juce::Font fontFor (const TypeRole&, float size = 0.0f);

float textWidth (const juce::Font&, const juce::String&);

/** The width rounded up to whole pixels. */
int textWidthCeil (const juce::Font&, const juce::String&);

/** True for "Plate"; false for "Off", "LP24" and "1/4". */
bool isWordLabel (const juce::String&);

/** The font for an item of a choice: words are set proportionally, everything else in the value font. */
juce::Font choiceFontFor (const juce::String& item);

/** The font of a knob's end labels and of the unit inside a large knob. */
juce::Font endLabelFont();
} // namespace quenza
