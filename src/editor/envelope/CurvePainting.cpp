/*
 * Draws an amplitude curve as a shape mirrored about the plot's centre line, and the playhead and
 * handles that ride on it. Times and levels become pixels through EnvelopePlot, which clamps both,
 * so a level above 1 is drawn at full height. The curve is built up in three passes: a faint fill,
 * a glowing upper line for the loud stretches, then plain segments for the quiet ones and for the
 * mirrored lower line. Nothing is kept between calls.
 */
#include "editor/envelope/CurvePainting.h"

#include "ui/Drawing.h"

namespace quenza
{
namespace
{
using Curve = std::vector<EnvelopeModel::Point>;

/** Below this level the line loses its glow and fades out. */
constexpr float fadeLevel = 0.06f;

juce::Rectangle<float> discAt (juce::Point<float> centre, float diameter)
{
    return juce::Rectangle (diameter, diameter).withCentre (centre);
}

void paintDot (juce::Graphics& g, juce::Rectangle<float> bounds, juce::Colour fill, float outlineWidth)
{
    g.setColour (fill);
    g.fillEllipse (bounds);
    g.setColour (Palette::textBright);
    g.drawEllipse (bounds, outlineWidth);
}

// Needs at least one point, as it reads the front of the curve. The outline runs along the upper
// side from left to right and returns along the lower side in reverse, which encloses one mirrored
// shape.
void paintCurveFill (juce::Graphics& g, const EnvelopePlot& plot, const Curve& curve, juce::Colour colour)
{
    juce::Path shape;
    shape.startNewSubPath (plot.below (curve.front().timeMs, curve.front().value));

    for (const auto [timeMs, value] : curve)
        shape.lineTo (plot.above (timeMs, value));

    std::for_each (curve.rbegin(), curve.rend(),
                   [&] (auto point) { shape.lineTo (plot.below (point.timeMs, point.value)); });

    // Both ends of the gradient are transparent and the middle stop has alpha 0x29, about 16%, so
    // the fill is strongest on the centre line.
    const auto clear = atAlpha (colour, 0);
    auto gradient = juce::ColourGradient::vertical (clear, plot.area.getY(), clear, plot.area.getBottom());
    gradient.addColour (0.5, atAlpha (colour, 0x29));
    g.setGradientFill (gradient);
    g.fillPath (shape);
}

void paintCurveLine (juce::Graphics& g, const EnvelopePlot& plot, const Curve& curve)
{
    juce::Path line;
    auto isDrawing = false;

    for (const auto [timeMs, value] : curve)
    {
        // Each loud run becomes a subpath of its own, so no line bridges a dip. With values 0.5,
        // 0.03, 0.2 and 0.3, the second ends the first run, the third starts a new one and the
        // fourth extends it.
        const auto wasDrawing = std::exchange (isDrawing, value >= fadeLevel);

        if (isDrawing && wasDrawing)
            line.lineTo (plot.above (timeMs, value));
        else if (isDrawing)
            line.startNewSubPath (plot.above (timeMs, value));
    }

    drawGlowStroke (g, line, Palette::textBright, 2.0f, 2.5f);
}

void paintCurveFades (juce::Graphics& g, const EnvelopePlot& plot, const Curve& curve)
{
    for (std::size_t i = 1; i < curve.size(); ++i)
    {
        const auto from = curve[i - 1];
        const auto to = curve[i];
        // The louder end decides: 0.03 falling to 0.02 gives 0.5. A segment whose ends both lie
        // below about 0.0009 is skipped.
        const auto strength = std::min (std::max (from.value, to.value) / fadeLevel, 1.0f);

        if (strength <= 0.015f)
            continue;

        if (strength < 1.0f)
        {
            g.setColour (Palette::textBright.withAlpha (strength));
            g.drawLine ({ plot.above (from.timeMs, from.value), plot.above (to.timeMs, to.value) }, 2.0f);
        }

        // The lower line is drawn here for loud segments too, thinner and at 28% of the strength.
        g.setColour (Palette::textBright.withAlpha (0.28f * strength));
        g.drawLine ({ plot.below (from.timeMs, from.value), plot.below (to.timeMs, to.value) }, 1.2f);
    }
}
} // namespace

void paintCurve (juce::Graphics& g, const EnvelopePlot& plot, const Curve& curve, juce::Colour colour)
{
    paintCurveFill (g, plot, curve, colour);
    paintCurveLine (g, plot, curve);
    paintCurveFades (g, plot, curve);
}

void paintPlayhead (juce::Graphics& g, const EnvelopePlot& plot, float timeMs, float amplitude, juce::Colour colour)
{
    // A rectangle without width, widened below into a soft band of 6 pixels and a core of 1.5.
    // Past the span, xAt holds it at the right edge.
    const auto line = plot.area.withX (plot.xAt (timeMs)).withWidth (0.0f);
    g.setColour (atAlpha (colour, 0x2e));
    g.fillRect (line.expanded (3.0f, 0.0f));
    g.setColour (atAlpha (Palette::textBright, 0xcc));
    g.fillRect (line.expanded (0.75f, 0.0f));
    paintDot (g, discAt (plot.above (timeMs, amplitude), 7.0f), colour, 1.2f);
}

void paintHandle (juce::Graphics& g, const EnvelopePlot& plot, const EnvelopeHandle& handle, HandleState state,
                  juce::Colour colour)
{
    const auto centre = plot.positionOf (handle);

    if (state.dragged)
    {
        g.setColour (Palette::white (0x38));
        g.drawVerticalLine (static_cast<int> (centre.x), plot.area.getY(), plot.area.getBottom());
    }

    if (state.active || state.lastTouched)
    {
        const auto radius = state.active ? 17.0f : 14.0f;
        // The gradient turns transparent exactly at the disc's radius, so the halo has no hard
        // rim.
        g.setGradientFill ({ colour.withAlpha (state.active ? 0.5f : 0.38f), centre, atAlpha (colour, 0),
                             centre.translated (radius, 0.0f), true });
        g.fillEllipse (discAt (centre, 2.0f * radius));
    }

    paintDot (g, discAt (centre, state.active ? 16.0f : 14.0f), state.lastTouched ? colour : Palette::well,
              state.active ? 2.8f : 2.4f);
}
} // namespace quenza
