/*
 * Supplies the editor's fonts and measures text in them. All the typefaces are loaded together
 * from embedded data when one is first asked for; fontFor then joins a typeface to a role's size
 * and tracking, and the fonts for choices and end labels are built on it.
 */
#include "ui/TextStyles.h"

#include <TypefaceData.h>

namespace quenza
{
namespace
{
/** Goes with JUCE's own font machinery, before the leak detectors look, and is loaded again if JUCE restarts. */
struct TypefaceSet final : juce::DeletedAtShutdown
{
    ~TypefaceSet() override { clearSingletonInstance(); }

    static juce::Typeface::Ptr load (const char* data, int size)
    {
        return juce::Typeface::createSystemTypefaceFor (data, static_cast<size_t> (size));
    }

    // The order has to match the values of brenk::tokens::Family, which typefaceFor uses as the
    // index without a range check.
    const std::array<juce::Typeface::Ptr, 6> byFamily {
        load (TypefaceData::SpaceGroteskBold_ttf, TypefaceData::SpaceGroteskBold_ttfSize),
        load (TypefaceData::SpaceGroteskMedium_ttf, TypefaceData::SpaceGroteskMedium_ttfSize),
        load (TypefaceData::IBMPlexSansRegular_ttf, TypefaceData::IBMPlexSansRegular_ttfSize),
        load (TypefaceData::IBMPlexSansMedium_ttf, TypefaceData::IBMPlexSansMedium_ttfSize),
        load (TypefaceData::IBMPlexSansSemiBold_ttf, TypefaceData::IBMPlexSansSemiBold_ttfSize),
        load (TypefaceData::JetBrainsMonoSemiBold_ttf, TypefaceData::JetBrainsMonoSemiBold_ttfSize)
    };

    JUCE_DECLARE_SINGLETON_INLINE (TypefaceSet, false)
};
} // namespace

juce::Typeface::Ptr typefaceFor (brenk::tokens::Family family)
{
    return TypefaceSet::getInstance()->byFamily[static_cast<size_t> (family)];
}

juce::Font fontFor (const TypeRole& role, float size)
{
    // A size of zero or less means the role's own.
    return juce::FontOptions (typefaceFor (role.family))
        .withHeight (size > 0.0f ? size : role.size)
        .withKerningFactor (role.tracking);
}

float textWidth (const juce::Font& font, const juce::String& text)
{
    return text.isEmpty() ? 0.0f : juce::GlyphArrangement::getStringWidth (font, text);
}

int textWidthCeil (const juce::Font& font, const juce::String& text)
{
    return static_cast<int> (std::ceil (textWidth (font, text)));
}

bool isWordLabel (const juce::String& text)
{
    constexpr int shortestWord = 4;

    if (text.length() < shortestWord)
        return false;

    // The first four characters have to be letters, and the text not all capitals: "Hall" is a
    // word, while "HALL", "Saw 2" and "1/16" are not.
    for (int i = 0; i < shortestWord; ++i)
        if (! juce::CharacterFunctions::isLetter (text[i]))
            return false;

    return text != text.toUpperCase();
}

juce::Font choiceFontFor (const juce::String& item)
{
    return fontFor (isWordLabel (item) ? TypeRoles::choiceWord : TypeRoles::choiceValue);
}

juce::Font endLabelFont()
{
    // Replaces the role's tracking; it is not added to it.
    return fontFor (TypeRoles::knobCaption).withExtraKerningFactor (0.06f);
}
} // namespace quenza
