/*
 * Draws a knob from back to front: cap shadow, ring track, value arc, cap, pointer and value.
 * Positions become angles in one place, so the arc's end and the pointer agree. The radii come
 * from a geometry based on the smaller side of the bounds, and small knobs lose their details step
 * by step.
 */
#include "ui/KnobFace.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"

namespace quenza
{
namespace
{
using Point = juce::Point<float>;

/** In radians, clockwise from twelve o'clock. */
float angleOf (float position)
{
    // 0 gives -135 degrees, 0.5 gives 0 and 1 gives 135; positions outside 0 to 1 stop at the
    // ends.
    return juce::degreesToRadians (juce::jlimit (0.0f, 1.0f, position) * 270.0f - 135.0f);
}

juce::Path arcPath (Point centre, float radius, float fromAngle, float toAngle)
{
    juce::Path arc;
    arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, fromAngle, toAngle, true);
    return arc;
}

juce::Rectangle<float> capBounds (Point centre, const KnobGeometry& geometry)
{
    return juce::Rectangle (2.0f * geometry.capRadius, 2.0f * geometry.capRadius).withCentre (centre);
}

/** The arc brightens from where it starts (0) to the pointer (1). */
juce::Colour arcColour (const AccentShades& shades, float distance)
{
    // Starts at 0.3, which is 60% of the way from dark to accent; halfway along, 0.65 is 30% of
    // the way from accent to light.
    const auto brightness = distance * 0.7f + 0.3f;

    return brightness < 0.5f ? interpolateColour (shades.dark, shades.accent, 2.0f * brightness)
                             : interpolateColour (shades.accent, shades.light, 2.0f * (brightness - 0.5f));
}

void drawKnobCapShadow (juce::Graphics& g, Point centre, const KnobGeometry& geometry)
{
    const auto disc = capBounds (centre, geometry).translated (0.0f, 0.14f * geometry.capRadius);
    const auto colour = Palette::black (0x8c);

    drawRoundedShadow (g, disc, geometry.capRadius, { colour, geometry.large ? 9 : 6, {} });
    g.setColour (colour);
    g.fillEllipse (disc);
}

void drawKnobValueArc (juce::Graphics& g, Point centre, const KnobGeometry& geometry, float startAngle,
                       float valueAngle, const AccentShades& shades, KnobState state)
{
    constexpr int numSegments = 18;
    constexpr auto overlap = juce::degreesToRadians (0.6f); // hides the seams between segments

    const auto low = std::min (startAngle, valueAngle), high = std::max (startAngle, valueAngle);

    // Half a degree is about 0.2% of the travel. A value at its start gets no arc, where the round
    // ends would otherwise leave a dot.
    if (high - low <= juce::degreesToRadians (0.5f))
        return;

    // Drawn beneath the segments as one path, so that its translucent strokes do not add up at the
    // seams.
    if (! state.dimmed)
        strokeArcGlow (g, arcPath (centre, geometry.radius, low, high), shades.accent, geometry.ringWidth + 2.0f,
                       (state.hovered ? 1.6f : 1.0f) * (geometry.large ? 3.5f : 2.5f), state.hovered ? 0.55f : 0.45f);

    const auto step = (high - low) / numSegments;

    for (int i = 0; i < numSegments; ++i)
    {
        const auto from = low + step * static_cast<float> (i);
        const auto along = (static_cast<float> (i) + 0.5f) / numSegments;
        // Round ends between segments would spill over the neighbours' colours.
        const auto isEnd = i == 0 || i == numSegments - 1;

        // The segments run clockwise, but the colours run from start to pointer. With a start of 0
        // degrees and a value of -67.5, segment 0 lies at the pointer and gets 1 - 0.028 = 0.972.
        g.setColour (state.dimmed ? Palette::outline
                                  : arcColour (shades, startAngle > valueAngle ? 1.0f - along : along));
        g.strokePath (arcPath (centre, geometry.radius, from, std::min (from + step + overlap, high)),
                      { geometry.ringWidth, juce::PathStrokeType::curved,
                        isEnd ? juce::PathStrokeType::rounded : juce::PathStrokeType::butt });
    }
}

void drawKnobCap (juce::Graphics& g, Point centre, const KnobGeometry& geometry, KnobState state)
{
    const auto disc = capBounds (centre, geometry);

    // The light seems to come from above: the gradient's centre lies above the cap's, and its
    // darkest colour is reached 1.56 cap radii away.
    juce::ColourGradient body (juce::Colour (state.hovered ? 0xff393d45 : 0xff2a2e37),
                               centre.translated (0.0f, -0.44f * geometry.capRadius), Palette::nearBlack,
                               centre.translated (0.0f, 1.12f * geometry.capRadius), true);
    body.addColour (0.55, juce::Colour (0xff14161b));
    g.setGradientFill (body);
    g.fillEllipse (disc);

    const auto rim = juce::Colours::white.withAlpha (state.hovered ? 0.38f : 0.3f);
    // Fades out at the cap's centre, so the lower half has no rim.
    g.setGradientFill (juce::ColourGradient::vertical (rim, disc.getY(), Palette::white (0), centre.y));
    g.drawEllipse (disc.reduced (0.5f), 1.0f);
}

void drawKnobPointer (juce::Graphics& g, Point centre, const KnobGeometry& geometry, float angle, KnobState state)
{
    const auto outer = geometry.capRadius - (geometry.large ? 2.0f : 1.5f);
    // A large cap of radius 29 gets a mark from 27 in to 22; a small one of 12.8 gets it from 11.3
    // in to about 4.9.
    const auto inner = geometry.large ? geometry.capRadius - 7.0f : 0.38f * geometry.capRadius;

    juce::Path line;
    line.startNewSubPath (centre.getPointOnCircumference (outer, angle));
    line.lineTo (centre.getPointOnCircumference (inner, angle));

    g.setColour (state.dimmed ? Palette::textDim : Palette::textBright);
    g.strokePath (line, roundStroke (geometry.large ? 2.2f : 2.0f));
}

void drawKnobValueText (juce::Graphics& g, Point centre, const KnobGeometry& geometry, const Parts& text,
                        KnobState state)
{
    const auto room = 1.7f * geometry.capRadius;
    const auto baseline = centre.y + (text.unit.isNotEmpty() ? 3.0f : 5.5f);
    auto font = fontFor (TypeRoles::valueLarge);

    // A number 60 wide in a room of 49.3 shrinks a height of 14 to about 11.5. The height stops at
    // 11, so the width is measured again below, and a number that is still too wide is squeezed
    // into a box.
    if (const auto width = textWidth (font, text.number); width > room)
        font.setHeight (std::max (font.getHeight() * room / width, 11.0f));

    g.setColour (state.dimmed ? Palette::textDim : Palette::textBright);

    if (textWidth (font, text.number) <= room + 0.5f)
    {
        drawTextCentredAt (g, font, text.number, centre.x, baseline);
    }
    else
    {
        const juce::Rectangle box (centre.x - room / 2.0f, baseline - font.getAscent(), room, font.getHeight());
        g.setFont (font);
        g.drawFittedText (text.number, box.toNearestInt(), juce::Justification::centred, 1, 0.7f);
    }

    g.setColour (Palette::textDim);
    drawTextCentredAt (g, endLabelFont(), text.unit.toUpperCase(), centre.x, centre.y + 16.0f);
}
} // namespace

void strokeArcGlow (juce::Graphics& g, const juce::Path& arc, juce::Colour colour, float baseWidth, float glowWidth,
                    float strength)
{
    struct Pass
    {
        float alpha, reach;
    };

    // Widest first: with a base of 7 and a glow of 3.5 the strokes are about 18.2, 14.3, 10.9 and
    // 7 wide. A strength of 0.45 uses the alphas as listed.
    constexpr Pass passes[] = { { 0.045f, 1.6f }, { 0.058f, 1.04f }, { 0.078f, 0.56f }, { 0.12f, 0.0f } };

    for (const auto pass : passes)
    {
        g.setColour (colour.withAlpha (std::min (strength * pass.alpha / 0.45f, 1.0f)));
        g.strokePath (arc, roundStroke (baseWidth + 2.0f * glowWidth * pass.reach));
    }
}

void drawKnobFace (juce::Graphics& g, juce::Rectangle<float> bounds, float position, const AccentShades& shades,
                   KnobState state, const Parts& valueText)
{
    const KnobGeometry geometry (std::min (bounds.getWidth(), bounds.getHeight()));
    const auto centre = bounds.getCentre();
    // A size of 20 gives a cap radius of 2.8: the cap is drawn, but without shadow or pointer.
    const auto hasRoomForDetail = geometry.capRadius > 4.0f;

    if (hasRoomForDetail)
        drawKnobCapShadow (g, centre, geometry);

    g.setColour (Palette::ringTrack);
    g.strokePath (arcPath (centre, geometry.radius, angleOf (0.0f), angleOf (1.0f)), roundStroke (geometry.ringWidth));
    drawKnobValueArc (g, centre, geometry, angleOf (state.centre), angleOf (position), shades, state);

    // Comes after the arc to cover the part of its glow that falls inwards.
    if (geometry.capRadius > 2.0f)
        drawKnobCap (g, centre, geometry, state);

    if (hasRoomForDetail)
        drawKnobPointer (g, centre, geometry, angleOf (position), state);

    if (geometry.large && valueText.number.isNotEmpty())
        drawKnobValueText (g, centre, geometry, valueText, state);
}
} // namespace quenza
