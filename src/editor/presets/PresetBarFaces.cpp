/*
 * Draws the parts of the bar from rectangles, hover flags and a few values, and keeps no state
 * between calls. The buttons outside the solo pair, and the name field, call drawButton() for
 * their background before anything goes on top. The step, dice, save and history symbols also rely
 * on the colour that it leaves set. Arrows are built around the origin, then mirrored if need be
 * and moved into place when stroked.
 */
#include "editor/presets/PresetBarFaces.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"
#include "ui/ThemeColours.h"

namespace quenza::PresetBarFaces
{
namespace
{
constexpr float segmentCornerRadius = 5.0f;

/** Leaves the colour set for what goes on the button. */
void drawButton (juce::Graphics& g, Face face, bool enabled = true)
{
    // A disabled button shows no hover, neither in the badge nor in the colour.
    drawPillBadge (g, face.bounds, face.hovered && enabled, buttonCornerRadius);
    g.setColour (! enabled ? Palette::inactive : face.hovered ? Palette::textBright : Palette::text);
}

/** The arrow is given pointing left, around the origin. */
void strokeArrow (juce::Graphics& g, const juce::Path& arrow, Face face, Pointing pointing)
{
    // Mirroring comes before the move to the centre, while x = 0 is still the axis: a tip at (-2,
    // 0) goes to (2, 0), then into the button.
    const auto mirror = juce::AffineTransform::scale (pointing == Pointing::left ? 1.0f : -1.0f, 1.0f);
    g.strokePath (arrow, roundStroke (1.6f), mirror.translated (face.bounds.getCentre()));
}

void drawSoloSegment (juce::Graphics& g, Face face, float leftInset, const char* text, juce::Colour colour, bool soloed)
{
    // The two side insets add up to 3. With a left inset of 2 for A and 1 for B, the outer edges
    // keep 2 and the seam gets 1 from each side.
    auto inner = face.bounds.reduced (0.0f, 2.0f).withTrimmedLeft (leftInset).withTrimmedRight (3.0f - leftInset);

    if (soloed)
    {
        drawPillBadge (g, inner, false, segmentCornerRadius);
        g.setColour (colour);
        g.fillRect (inner.removeFromBottom (2.0f).reduced (4.0f, 0.0f));
    }
    else if (face.hovered)
    {
        g.setColour (Palette::white (0x0a));
        g.fillRoundedRectangle (inner, segmentCornerRadius);
    }

    g.setFont (fontFor (TypeRoles::tabLabelStrong, 10.5f));
    g.setColour (soloed ? Palette::textBright : face.hovered ? Palette::text : Palette::textDim);
    g.drawText (text, face.bounds, juce::Justification::centred, false);
}
} // namespace

void drawStepButton (juce::Graphics& g, Face face, Pointing pointing)
{
    juce::Path chevron;
    chevron.startNewSubPath (2.0f, -4.0f);
    chevron.lineTo (-2.0f, 0.0f);
    chevron.lineTo (2.0f, 4.0f);

    drawButton (g, face);
    strokeArrow (g, chevron, face, pointing);
}

void drawNameField (juce::Graphics& g, Face face, const juce::String& name, const juce::String& sourceTag,
                    bool modified)
{
    constexpr float largestTagShare = 0.45f;
    const juce::String mark (" *"), tag = (sourceTag.isEmpty() ? "Factory" : sourceTag).toUpperCase();
    const auto tagFont = fontFor (TypeRoles::sectionLabel), nameFont = fontFor (TypeRoles::heading);
    auto area = face.bounds.toNearestInt().withTrimmedLeft (12).withTrimmedRight (10);

    // A long tag stops at 45% of the area: a width of 186 allows it 83.
    const auto tagWidth = std::min (textWidthCeil (tagFont, tag) + 2,
                                    static_cast<int> (largestTagShare * static_cast<float> (area.getWidth())));

    drawButton (g, face);
    g.setFont (tagFont);
    g.setColour (Palette::textDim);
    g.drawFittedText (tag, area.removeFromRight (tagWidth), juce::Justification::centredRight, 1, 0.95f);
    area.removeFromRight (10);

    const auto markWidth = modified ? textWidthCeil (nameFont, mark) + 2 : 0;
    // Room for the mark is set aside first, so a long name gives way and the mark stays. With 124
    // left and a mark of 12, the name gets at most 112. The outer max prevents a negative width
    // when even the mark does not fit.
    const auto nameWidth = std::max (std::min (textWidthCeil (nameFont, name) + 1, area.getWidth() - markWidth), 0);

    g.setFont (nameFont);
    g.setColour (Palette::textBright);
    g.drawFittedText (name, area.removeFromLeft (nameWidth), juce::Justification::centredLeft, 1, 0.9f);

    if (modified)
    {
        g.setColour (Palette::textDim);
        g.drawText (mark, area.withWidth (markWidth), juce::Justification::centredLeft, false);
    }
}

void drawDiceButton (juce::Graphics& g, Face face)
{
    const auto die = face.bounds.withSizeKeepingCentre (12.0f, 12.0f);

    drawButton (g, face);
    g.drawRoundedRectangle (die, 3.0f, 1.4f);

    // The same offset in x and y puts the three pips on the diagonal from top left to bottom
    // right.
    for (const auto offset : { -2.5f, 0.0f, 2.5f })
        g.fillEllipse (die.withSizeKeepingCentre (2.2f, 2.2f).translated (offset, offset));
}

void drawSaveButton (juce::Graphics& g, Face face)
{
    drawButton (g, face);
    g.setFont (fontFor (TypeRoles::body, 12.0f));
    g.drawText ("Save", face.bounds, juce::Justification::centred, false);
}

void drawHistoryButton (juce::Graphics& g, Face face, Pointing pointing, bool enabled)
{
    juce::Path arrow;
    arrow.startNewSubPath (-1.5f, -5.0f);
    arrow.lineTo (-5.0f, -1.5f);
    arrow.lineTo (-1.5f, 2.0f);

    // A new sub-path, so that no line joins the arrow head's last point to the shaft.
    arrow.startNewSubPath (-4.5f, -1.5f);
    arrow.lineTo (1.5f, -1.5f);
    arrow.quadraticTo (5.0f, -1.5f, 5.0f, 2.0f);
    arrow.quadraticTo (5.0f, 5.5f, 1.5f, 5.5f);

    drawButton (g, face, enabled);
    strokeArrow (g, arrow, face, pointing);
}

void drawSoloButtons (juce::Graphics& g, Face a, Face b, Layer soloed)
{
    const auto well = a.bounds.getUnion (b.bounds);

    g.setColour (Palette::well);
    g.fillRoundedRectangle (well, buttonCornerRadius);
    // A gradient keeps its end colour beyond its last stop, here fully transparent, so this second
    // fill darkens just the top 3 pixels.
    g.setGradientFill (
        juce::ColourGradient::vertical (Palette::black (0x99), Palette::black (0), well.withHeight (3.0f)));
    g.fillRoundedRectangle (well, buttonCornerRadius);

    // Any other value, such as Layer::both, lights neither segment.
    drawSoloSegment (g, a, 2.0f, "SOLO A", ThemeColours::layerAAccent(), soloed == Layer::synth);
    drawSoloSegment (g, b, 1.0f, "SOLO B", ThemeColours::layerBAccent(), soloed == Layer::sample);
}

void drawSeparator (juce::Graphics& g, Face face)
{
    g.setColour (Palette::white (0x12));
    g.fillRect (face.bounds.withSizeKeepingCentre (1.0f, 22.0f));
}
} // namespace quenza::PresetBarFaces
