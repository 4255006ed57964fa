/*
 * Checks the drawing helpers without a window: shades, typefaces, shadows, the knob's ring and the
 * hit-testing of segments. Where pixels matter, `painted` runs the drawing code on an image in
 * memory and the test reads single pixels or compares two images. The other tests call the helpers
 * directly and compare what they return.
 */
#include "ui/KnobFace.h"
#include "ui/Segments.h"
#include "ui/Shadows.h"
#include "ui/TextStyles.h"

#include <gmock/gmock.h>

namespace quenza
{
namespace
{
using juce::Colour;

juce::Image painted (int width, int height, const std::function<void (juce::Graphics&)>& paint)
{
    // Cleared to transparent, so alpha shows just what was drawn. The software type keeps the
    // pixels independent of the platform's renderer.
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    paint (g);
    return image;
}

TEST (Palette, ShadesAreHandPickedForTheFamilyAndMixedOtherwise)
{
    EXPECT_EQ (accentShades (Colour (0xff54d6ff)),
               (AccentShades { Colour (0xff2f8bff), Colour (0xff54d6ff), Colour (0xffa6ecff) }));
    // The same blue at half alpha is not in the family, so its shades are mixed. The first is 0.7
    // of each channel: 84 becomes 59, or 0x3b. The last goes 45 % of the way to white: 84 + 0.45 *
    // 171 = 161, or 0xa1. Both are opaque, while the middle one keeps its alpha.
    EXPECT_EQ (accentShades (Colour (0x8054d6ff)),
               (AccentShades { Colour (0xff3b96b3), Colour (0x8054d6ff), Colour (0xffa1e8ff) }));
}

TEST (TextStyles, UseTheEmbeddedFacesWhichHoldTheNonAsciiSigns)
{
    const std::pair<TypeRole, const char*> cases[] = { { TypeRoles::displayTitle, "Space Grotesk" },
                                                       { TypeRoles::body, "IBM Plex Sans" },
                                                       { TypeRoles::heading, "IBM Plex Sans" },
                                                       { TypeRoles::sectionLabel, "IBM Plex Sans" },
                                                       { TypeRoles::valueText, "JetBrains Mono" } };

    for (const auto& [role, family] : cases)
    {
        const auto typeface = fontFor (role).withHeight (9.0f).getTypefacePtr();
        EXPECT_THAT (typeface->getName().toStdString(), testing::StartsWith (family));
        // U+2212 is the minus sign and U+00B7 the middle dot.
        EXPECT_TRUE (typeface->getNominalGlyphForCodepoint (0x2212)) << family;
        EXPECT_TRUE (typeface->getNominalGlyphForCodepoint (0x00b7)) << family;
    }
}

TEST (TextStyles, TellWordsFromValues)
{
    EXPECT_TRUE (isWordLabel ("Room"));

    for (const auto* value : { "Off", "PLATE", "1/4", "Off beat", "" })
        EXPECT_FALSE (isWordLabel (value)) << value;
}

TEST (Shadows, MatchAFreshBlurAtAnySize)
{
    const juce::DropShadow shadow (Palette::black (0xc0), 14, { 0, 6 });

    // A circle, since 14 px is twice the corner radius, then a wide, a tall and a large shape. The
    // largest ends at (180, 160), which leaves the 210 by 200 image room for the blur and the
    // offset.
    for (const auto size : { juce::Point (14, 14), { 120, 24 }, { 24, 120 }, { 150, 130 } })
    {
        const auto bounds = juce::Rectangle (30, 30, size.x, size.y).toFloat();
        juce::Path path;
        path.addRoundedRectangle (bounds, 7.0f);

        const auto fresh = painted (210, 200, [&] (auto& g) { shadow.drawForPath (g, path); });
        const auto kept = painted (210, 200, [&] (auto& g) { drawRoundedShadow (g, bounds, 7.0f, shadow); });
        auto worst = 0;

        for (int y = 0; y < fresh.getHeight(); ++y)
            for (int x = 0; x < fresh.getWidth(); ++x)
                worst =
                    std::max (worst, std::abs (fresh.getPixelAt (x, y).getAlpha() - kept.getPixelAt (x, y).getAlpha()));

        // Two of 255 alpha levels, at the worst pixel.
        EXPECT_LE (worst, 2) << size.toString();
    }
}

TEST (KnobFace, LightsTheRingBetweenItsStartAndTheValue)
{
    // The ring of a 42 px knob, at nine and at three o'clock.
    const auto litSides = [] (float position, KnobState state)
    {
        const auto image =
            painted (42, 42,
                     [&] (auto& g) {
                         drawKnobFace (g, { 42.0f, 42.0f }, position, accentShades (juce::Colours::red), state, {});
                     });
        return std::pair (image.getPixelAt (2, 21).getRed() > 0x80, image.getPixelAt (39, 21).getRed() > 0x80);
    };

    // The ring runs clockwise from the lower left. Halfway it has reached the top, so only the
    // left side is lit.
    EXPECT_EQ (litSides (0.5f, {}), std::pair (true, false));
    // With the centre as its start, the ring runs from the top to the right for 1, and to the left
    // for 0.
    EXPECT_EQ (litSides (1.0f, { .centre = 0.5f }), std::pair (false, true));
    EXPECT_EQ (litSides (0.0f, { .centre = 0.5f }), std::pair (true, false));
    // The ring is full here, but its dimmed colour stays under the threshold on both sides.
    EXPECT_EQ (litSides (1.0f, { .dimmed = true }), std::pair (false, false));
}

TEST (Segments, ShareTheGapsBetweenThem)
{
    const auto font = fontFor (TypeRoles::segmentLabel);
    const juce::StringArray items { "Same", "Same" };
    const auto at = [&] (float x, float y) { return segmentAt ({ 200.0f, 24.0f }, font, items, { x, y }, {}); };

    // Equal texts share the 200 px evenly, so the border is at 100, where one segment takes over
    // from the other without a gap. The outer rim, at x 0.5 or y 23, belongs to neither.
    EXPECT_EQ (at (0.5f, 12), -1);
    EXPECT_EQ (at (99.5f, 12), 0);
    EXPECT_EQ (at (100, 12), 1);
    EXPECT_EQ (at (150, 23), -1);
}
} // namespace
} // namespace quenza
