/*
 * Builds the text of an envelope handle's label from its parameters, measures it, finds it a box
 * in the plot and paints it there. The width from measureHandleLabel mirrors the gaps and padding
 * in paintHandleLabel, so the two have to change together. LabelPlacer keeps the boxes it has
 * given out, so the order of calls to place decides which label gets the better spot.
 */
#include "editor/envelope/HandleLabels.h"

#include "parameters/ParameterAccess.h"
#include "ui/Drawing.h"
#include "ui/TextStyles.h"
#include "ui/ValueText.h"

namespace quenza
{
namespace
{
constexpr float labelHeight = 22.0f;

juce::Font numberFont()
{
    return fontFor (TypeRoles::valueText, 11.5f);
}

Parts currentValueOf (const juce::RangedAudioParameter& parameter)
{
    return formatParameterValue (parameter, plainValue (parameter));
}

/** The boxes to try, best first. */
std::array<juce::Rectangle<float>, 15> candidatesAround (juce::Point<float> handle, float width, bool mirrored)
{
    // An unmirrored handle has its first choice above: a top edge 37 px up and a height of 22
    // leave a gap of 15 px, as the inner box has below. A mirrored handle swaps the two.
    const auto outer = mirrored ? 15.0f : -37.0f;
    const auto inner = mirrored ? -37.0f : 15.0f;
    const auto level = -labelHeight / 2.0f;
    const auto at = [&] (float dx, float dy)
    { return juce::Rectangle (handle.x + dx, handle.y + dy, width, labelHeight); };

    // clang-format off
    return { at (15.0f, outer),          at (15.0f, inner),          at (19.0f, level),
             at (-15.0f - width, outer), at (-15.0f - width, inner), at (-19.0f - width, level),
             at (55.0f, outer),  at (55.0f, inner),
             at (105.0f, outer), at (105.0f, inner),
             at (165.0f, outer), at (165.0f, inner),
             at (-55.0f - width, level), at (-105.0f - width, level), at (-165.0f - width, inner) };
    // clang-format on
}

void paintLeader (juce::Graphics& g, juce::Rectangle<float> box, juce::Point<float> handle)
{
    // The first candidate's nearest corner is 15 px off both ways, about 21 px in all, so it gets
    // no line; a box 55 px to the side does.
    if (const juce::Line leader (handle, box.getConstrainedPoint (handle)); leader.getLength() > 27.0f)
    {
        g.setColour (atAlpha (Palette::textDim, 0x80));
        g.drawLine (leader.withShortenedStart (9.0f), 1.0f);
    }
}
} // namespace

HandleLabel buildHandleLabel (const EnvelopeHandle& handle, const juce::AudioProcessorValueTreeState& tree)
{
    // The time ID has to exist in the tree, as does levelId where it is set: getParameter returns
    // null for an unknown one.
    const auto& time = *tree.getParameter (handle.timeId);
    auto [number, unit] = currentValueOf (time);

    if (handle.levelId != nullptr)
        unit << juce::String::fromUTF8 ("  \xc2\xb7  ")
             << currentValueOf (*tree.getParameter (handle.levelId)).toString();

    return { handle.label != nullptr ? juce::String (handle.label) : time.getName (16), number, unit };
}

float measureHandleLabel (const HandleLabel& label)
{
    // The 4 is the 1 px of slack and 3 px gap after the number. Likewise the 22 below is 16 px of
    // side padding plus the caption's 1 px of slack and 5 px gap.
    const auto unitWidth =
        label.unit.isEmpty() ? 0.0f : textWidth (fontFor (TypeRoles::knobCaption), label.unit) + 4.0f;
    return textWidth (fontFor (TypeRoles::body), label.caption) + 22.0f + textWidth (numberFont(), label.number)
           + unitWidth;
}

void paintHandleLabel (juce::Graphics& g, juce::Rectangle<float> box, juce::Point<float> handle,
                       const HandleLabel& label, juce::Colour outline, bool active)
{
    paintLeader (g, box, handle);

    g.setColour (Palette::raisedBottom.withAlpha (active ? 0.97f : 0.88f));
    g.fillRoundedRectangle (box, 6.0f);
    drawRoundedOutline (g, box, 6.0f, active ? outline : Palette::white (0x14));

    auto row = box.reduced (8.0f, 0.0f);

    // Cuts each text's room off the left of the row, so the calls have to come in reading order.
    const auto write = [&] (const juce::String& text, const juce::Font& font, float gapAfter)
    {
        g.setFont (font);
        g.drawText (text, row.removeFromLeft (textWidth (font, text) + 1.0f), juce::Justification::centredLeft, false);
        row.removeFromLeft (gapAfter);
    };

    g.setColour (Palette::textBright);
    write (label.caption, fontFor (TypeRoles::body), 5.0f);
    write (label.number, numberFont(), 3.0f);

    // The unit fills its room to the last hair, so it is given the padding too, lest rounding cut off a letter.
    g.setColour (Palette::textDim);
    row = row.withRight (box.getRight()).translated (0.0f, 1.0f);
    write (label.unit, fontFor (TypeRoles::knobCaption), 0.0f);
}

// The plot member has to be declared before bounds, which is computed from it.
LabelPlacer::LabelPlacer (const EnvelopePlot& plotToUse, const std::vector<EnvelopeHandle>& handles,
                          std::function<float (float)> drawnLevelAt)
    : plot (plotToUse),
      bounds (plot.area.withTop (plot.area.getY() - 6.0f)),
      levelAt (std::move (drawnLevelAt))
{
    for (const auto& handle : handles)
        obstacles.push_back (juce::Rectangle (18.0f, 18.0f).withCentre (plot.positionOf (handle)));
}

// Boxes that also clear the drawing come first, then those that are merely free. Failing both, the
// first choice is pushed into the bounds, even if it then covers a handle or a label.
juce::Rectangle<float> LabelPlacer::place (const EnvelopeHandle& handle, float width)
{
    const auto candidates = candidatesAround (plot.positionOf (handle), width, handle.mirrored);
    const auto* chosen =
        std::ranges::find_if (candidates, [this] (auto box) { return isFree (box) && clearsTheCurve (box); });

    if (chosen == candidates.end())
        chosen = std::ranges::find_if (candidates, [this] (auto box) { return isFree (box); });

    const auto box = chosen != candidates.end() ? *chosen : candidates.front().constrainedWithin (bounds);
    obstacles.push_back (box.expanded (3.0f));
    return box;
}

bool LabelPlacer::isFree (juce::Rectangle<float> box) const
{
    return bounds.contains (box)
           && std::ranges::none_of (obstacles, [=] (auto other) { return other.intersects (box); });
}

// Takes the largest level found at steps of 4 px across the box. The whole box has to lie beyond
// it, above or below the centre line, with 3 px to spare.
bool LabelPlacer::clearsTheCurve (juce::Rectangle<float> box) const
{
    auto highest = 0.0f;

    for (int dx = 0; dx <= static_cast<int> (box.getWidth()); dx += 4)
        highest = std::max (highest, limit01 (levelAt (plot.timeAt (box.getX() + static_cast<float> (dx)))));

    return box.getBottom() <= plot.yAt (highest) - 3.0f || box.getY() >= plot.yAt (-highest) + 3.0f;
}
} // namespace quenza
