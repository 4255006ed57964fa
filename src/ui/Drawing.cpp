/*
 * Paints the editor's shared shapes in layers: shadow, gradient face and edge lines first, then
 * lamp, arrow or text. The toggle button, choice pill and lamp toggle start from one button face,
 * which settles how hover, press and disabled look. Text is either fitted into a rectangle or
 * shaped into glyphs that are measured and then moved into place. Drawing leaves the context's
 * colour or fill changed, so callers set their own afterwards.
 */
#include "ui/Drawing.h"

#include "ui/TextStyles.h"

namespace quenza
{
namespace
{
using Bounds = juce::Rectangle<float>;

/** The line of light under a raised face's top edge. */
void drawTopHighlight (juce::Graphics& g, Bounds bounds, float cornerRadius, float y)
{
    g.setColour (Palette::white (0x0d));
    // Inset by the corner radius so that the line ends where the rounded corners begin.
    g.fillRect (bounds.reduced (cornerRadius, 0.0f).withY (y).withHeight (1.0f));
}

void drawFaceText (juce::Graphics& g, const juce::String& text, Bounds face, float leftInset, float rightInset,
                   float minimumScale)
{
    // One line only; the text is squeezed no narrower than the minimum scale before it is cut
    // short.
    g.drawFittedText (text, face.withTrimmedLeft (leftInset).withTrimmedRight (rightInset).toNearestInt(),
                      juce::Justification::centredLeft, 1, minimumScale);
}

/** One line of text from x = 0 on the baseline y = 0, shaped once for both measuring and drawing. */
struct TextRun
{
    TextRun (const juce::Font& font, const juce::String& text)
    {
        // Empty text leaves no glyphs, and its width is then 0.
        if (text.isNotEmpty())
            glyphs.addLineOfText (font, text, 0.0f, 0.0f);
    }

    Bounds bounds() const { return glyphs.getBoundingBox (0, -1, true); }
    float width() const { return bounds().getWidth(); }

    juce::GlyphArrangement glyphs;
};
} // namespace

juce::Colour captionColour (bool dimmed, bool hovered)
{
    return dimmed ? Palette::textDim : hovered ? Palette::textBright : Palette::text;
}

juce::PathStrokeType roundStroke (float width)
{
    return { width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
}

void fillRoundedGradient (juce::Graphics& g, Bounds bounds, float cornerRadius, juce::Colour top, juce::Colour bottom)
{
    g.setGradientFill (juce::ColourGradient::vertical (top, bounds.getY(), bottom, bounds.getBottom()));
    g.fillRoundedRectangle (bounds, cornerRadius);
}

void drawRoundedOutline (juce::Graphics& g, Bounds bounds, float cornerRadius, juce::Colour colour)
{
    g.setColour (colour);
    // A stroke straddles its path, so half a pixel of inset keeps the one-pixel line inside the
    // bounds.
    g.drawRoundedRectangle (bounds.reduced (0.5f), cornerRadius, 1.0f);
}

void drawCardPanel (juce::Graphics& g, Bounds bounds, float cornerRadius, float shadowStrength)
{
    constexpr float sheenHeight = 18.0f;
    const auto shadowColour = juce::Colours::black.withAlpha (juce::jlimit (0.0f, 1.0f, 0.45f * shadowStrength));

    drawRoundedShadow (g, bounds, cornerRadius, { shadowColour, 28, { 0, 10 } });
    fillRoundedGradient (g, bounds, cornerRadius, juce::Colour (0xcc14161b), juce::Colour (0xdb0a0b0e));

    {
        // The sheen fills the whole rounded shape, clipped to the top 18 pixels, so it follows the
        // corners. The saved state lifts the clip again before the outline is drawn.
        const juce::Graphics::ScopedSaveState state (g);
        const auto sheen = bounds.withHeight (sheenHeight);
        g.reduceClipRegion (sheen.getSmallestIntegerContainer());
        g.setGradientFill (juce::ColourGradient::vertical (Palette::white (0x1a), Palette::white (0), sheen));
        g.fillRoundedRectangle (bounds, cornerRadius);
    }

    drawRoundedOutline (g, bounds, cornerRadius, Palette::white (0x0d));
}

void drawGlowStroke (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float width, float glow)
{
    // From widest to narrowest: a width of 2 and a glow of 6 give strokes 14, 10 and 6 wide. They
    // overlap near the path, so the glow builds up towards it. Each alpha replaces the colour's
    // own.
    for (const auto reach : { 1.0f, 2.0f / 3.0f, 1.0f / 3.0f })
    {
        g.setColour (colour.withAlpha (reach * 0.13f));
        g.strokePath (path, roundStroke (width + 2.0f * glow * reach));
    }

    g.setColour (colour);
    g.strokePath (path, roundStroke (width));
}

void drawPillBadge (juce::Graphics& g, Bounds bounds, bool lit, float cornerRadius)
{
    const auto lift = lit ? 0.06f : 0.0f;

    fillRoundedGradient (g, bounds, cornerRadius, Palette::raisedTop.brighter (lift),
                         Palette::raisedBottom.brighter (lift));
    drawRoundedOutline (g, bounds, cornerRadius, Palette::white (0x14));
    drawTopHighlight (g, bounds, cornerRadius, std::trunc (bounds.getY()) + 1.0f);
}

void drawTextCentredAt (juce::Graphics& g, const juce::Font& font, const juce::String& text, float centreX,
                        float baselineY)
{
    const TextRun run (font, text);
    // The glyphs were shaped from x = 0, so a run from 0 to 30 has its centre at 15 and moves by
    // 85 to centre on 100.
    run.glyphs.draw (g, juce::AffineTransform::translation (centreX - run.bounds().getCentreX(), baselineY));
}

float centredBaseline (const juce::Font& font, float centreY)
{
    // With an ascent of 10, a descent of 3 and a centre of 20, the baseline is 23.5 and the line
    // spans 13.5 to 26.5.
    return centreY + (font.getAscent() - font.getDescent()) / 2.0f;
}

void drawValueWithUnit (juce::Graphics& g, Bounds bounds, const Parts& text, const Parts& compactText, FontPair fonts,
                        bool dimmed)
{
    // Holds back the 2 pixels of the gap between number and unit.
    const auto available = bounds.getWidth() - 2.0f;

    if (text.number.isEmpty() || available <= 0.0f)
        return;

    TextRun number (fonts.number, text.number), unit (fonts.unit, text.unit);
    // Measures the runs as they are at each call, so every step below sees the effect of the one
    // before.
    const auto needed = [&] { return number.width() + unit.width(); };

    if (needed() > available)
    {
        // The fonts came by value, so the caller's keep their height. The run must be built again,
        // as its glyphs were shaped at the old height.
        fonts.number.setHeight (11.0f);
        number = { fonts.number, text.number };
    }

    if (needed() > available && compactText.number.isNotEmpty())
    {
        number = { fonts.number, compactText.number };
        unit = { fonts.unit, compactText.unit };
    }

    // If 62 pixels must fit into 58, both runs are scaled to 58 / 62 of their width and keep their
    // height.
    const auto squeeze = needed() > available ? available / needed() : 1.0f;
    const auto placement = juce::AffineTransform::scale (squeeze, 1.0f)
                               .translated (bounds.getCentreX() - squeeze * needed() / 2.0f,
                                            centredBaseline (fonts.number, bounds.getCentreY()));

    g.setColour (dimmed ? Palette::textDim : Palette::textBright);
    number.glyphs.draw (g, placement);
    g.setColour (Palette::textDim);
    unit.glyphs.draw (g, juce::AffineTransform::translation (number.width() + 2.0f, 0.0f).followedBy (placement));
}

void drawButtonFace (juce::Graphics& g, Bounds bounds, ButtonState state, float cornerRadius, juce::Colour outline)
{
    // A disabled button ignores both mouse states; pressing darkens whichever colours the button
    // has at the time.
    const auto lit = state.highlighted && state.enabled;
    const auto shade = state.down && state.enabled ? 0.1f : 0.0f;
    const auto top = lit ? juce::Colour (0xff272a30) : Palette::raisedTop;
    const auto bottom = lit ? juce::Colour (0xff222428) : Palette::raisedBottom;

    fillRoundedGradient (g, bounds, cornerRadius, top.darker (shade), bottom.darker (shade));
    drawTopHighlight (g, bounds, cornerRadius, std::round (bounds.getY() + 1.0f));
    drawRoundedOutline (g, bounds, cornerRadius, outline);
}

void drawToggleButtonFace (juce::Graphics& g, Bounds bounds, bool on, juce::Colour accent, ButtonState state)
{
    drawButtonFace (g, bounds, state, buttonCornerRadius, on ? atAlpha (accent, 0xb2) : Palette::white (0x14));

    // One pixel further in, with a radius one smaller, the second line runs parallel to the outer
    // one.
    if (on)
        drawRoundedOutline (g, bounds.reduced (1.0f), buttonCornerRadius - 1.0f, atAlpha (accent, 0x40));
}

void drawChevron (juce::Graphics& g, Bounds box, juce::Colour colour)
{
    const auto right = box.getRight(), y = box.getCentreY();

    juce::Path triangle;
    // Points down, 7 wide and 4.5 high; its left corner is 15 from the right edge, where a choice
    // pill's text area ends.
    triangle.addTriangle (right - 15.0f, y - 2.0f, right - 8.0f, y - 2.0f, right - 11.5f, y + 2.5f);
    g.setColour (colour);
    g.fillPath (triangle);
}

void drawChoicePill (juce::Graphics& g, Bounds bounds, const juce::String& text, const juce::Font& font,
                     ButtonState state)
{
    drawButtonFace (g, bounds, state);
    drawChevron (g, bounds, Palette::textDim);

    g.setFont (font);
    g.setColour (state.enabled ? Palette::textBright : Palette::textDim);
    drawFaceText (g, text, bounds, 9.0f, 15.0f, 11.0f / 12.0f);
}

void drawLampToggle (juce::Graphics& g, Bounds bounds, const juce::String& text, const juce::Font& font, bool on,
                     juce::Colour lampColour, ButtonState state)
{
    // A disabled toggle looks unlit even when it is on.
    const auto lit = on && state.enabled;
    const Bounds lamp (bounds.getX() + 10.0f, bounds.getCentreY() - 3.0f, 6.0f, 6.0f);

    drawButtonFace (g, bounds, state, buttonCornerRadius, lit ? atAlpha (lampColour, 0xbf) : Palette::white (0x14));

    if (lit)
    {
        drawRoundedShadow (g, lamp, 3.0f, { lampColour, 6, {} });
        g.setColour (lampColour);
        g.fillEllipse (lamp);
    }
    else
    {
        g.setColour (Palette::textDim);
        g.drawEllipse (lamp.reduced (0.5f), 1.0f);
    }

    g.setFont (font);
    g.setColour (lit || (state.highlighted && state.enabled) ? Palette::textBright : Palette::text);
    // The lamp ends 16 from the left, so the text starts 6 beyond it; a scale of 1 forbids
    // squeezing.
    drawFaceText (g, text, bounds, 22.0f, 7.0f, 1.0f);
}

void drawLamp (juce::Graphics& g, Bounds bounds, bool on, juce::Colour colour, juce::Colour highlight,
               ButtonState state)
{
    const auto diameter = std::min ({ bounds.getWidth(), bounds.getHeight(), 14.0f });
    const auto disc = bounds.withSizeKeepingCentre (diameter, diameter);

    if (on && state.enabled)
    {
        // With a diameter of 14, the bright spot sits 5.6 below the top and the plain colour is
        // reached 7.7 further down, just inside the lower edge.
        const auto hotSpot = disc.getRelativePoint (0.5f, 0.4f);

        drawRoundedShadow (g, disc, diameter / 2.0f, { atAlpha (colour, 0xb2), 8, {} });
        g.setGradientFill ({ highlight, hotSpot, colour, hotSpot.translated (0.0f, 0.55f * diameter), true });
        g.fillEllipse (disc);
    }
    else
    {
        g.setColour (Palette::well);
        g.fillEllipse (disc);
        g.setColour (state.highlighted ? Palette::textDim : Palette::inactive);
        g.drawEllipse (disc.reduced (0.5f), 1.0f);
    }
}
} // namespace quenza
