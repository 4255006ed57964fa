/*
 * Reduces a preview trace to one upper and one lower y per pixel column, then strokes or fills the
 * result. The outlines and waveformLevelAt share pointAt and normalisation, so a level asked for
 * at a time is on the same scale as the drawing. A layer goes through outlineOf, loses its flat
 * end, and is painted as two glows below a gradient body; the mix is just its two edges.
 */
#include "editor/envelope/Waveforms.h"

namespace quenza
{
namespace
{
constexpr float highestValue = 1.2f;

/** The waveform in pixels: one upper and one lower y for each column. */
struct Outline
{
    float left = 0.0f, step = 1.0f;
    std::vector<float> upper, lower;

    float xOf (std::size_t column) const { return left + step * static_cast<float> (column); }
};

std::ptrdiff_t pointAt (float timeMs)
{
    constexpr auto msPerPoint = PreviewTrace::lengthMs / PreviewTrace::numPoints;
    // Times before the start or past the end get the first or last point.
    return limit (static_cast<int> (timeMs / msPerPoint), 0, PreviewTrace::numPoints - 1);
}

/** A quiet layer is enlarged, but not without bound. */
float normalisation (const PreviewTrace& trace)
{
    // A peak of 0.5 doubles the trace. Below 0.06 the factor stays at about 16.7, so a peak of
    // 0.03 reaches half height and a silent trace does not divide by zero.
    return 1.0f / std::max (trace.peak, 0.06f);
}

/** With `touchesCentre`, the upper edge never dips below the centre line and the lower one never rises above it. */
Outline outlineOf (const PreviewTrace& trace, const EnvelopePlot& plot, int step, bool touchesCentre)
{
    Outline outline { plot.area.getX(), static_cast<float> (step), {}, {} };
    const auto yOf = [&] (float value)
    { return plot.yAt (limit (value, -highestValue, highestValue) * normalisation (trace)); };
    // Without touchesCentre these equal the limits that yOf applies anyway, so they change
    // nothing.
    const auto lowestTop = touchesCentre ? 0.0f : -highestValue;
    const auto highestBottom = touchesCentre ? 0.0f : highestValue;
    std::ptrdiff_t first = 0;

    for (int x = 0; x <= static_cast<int> (plot.area.getWidth()); x += step)
    {
        // Each column covers the points from the previous column's up to its own, both included.
        // If those are 10 and 14, it takes the extremes of points 10 to 14, so no peak between
        // columns is lost. This needs times that never decrease from left to right.
        const auto last = pointAt (plot.timeAt (outline.left + static_cast<float> (x)));
        const auto top = *std::max_element (trace.maxima.begin() + first, trace.maxima.begin() + last + 1);
        const auto bottom = *std::min_element (trace.minima.begin() + first, trace.minima.begin() + last + 1);
        outline.upper.push_back (yOf (std::max (top, lowestTop)));
        outline.lower.push_back (yOf (std::min (bottom, highestBottom)));
        first = last;
    }

    return outline;
}

void dropFlatEnd (Outline& outline, float leastHeight)
{
    // Pixel y grows downwards, so lower minus upper is the height. Both edges shrink together and
    // may end up empty; a flat stretch before a louder one stays.
    while (! outline.upper.empty() && outline.lower.back() - outline.upper.back() <= leastHeight)
    {
        outline.upper.pop_back();
        outline.lower.pop_back();
    }
}

/** Along the upper edge and back along the lower one. */
void addShape (juce::Path& path, const Outline& outline)
{
    // Needs at least one column, since front() of an empty vector is undefined.
    path.startNewSubPath (outline.left, outline.upper.front());

    for (std::size_t column = 1; column < outline.upper.size(); ++column)
        path.lineTo (outline.xOf (column), outline.upper[column]);

    for (auto column = outline.lower.size(); column-- > 0;)
        path.lineTo (outline.xOf (column), outline.lower[column]);

    path.closeSubPath();
}

/** The area that a round pen covers along one edge, whose columns are a pixel apart. */
Outline penTrack (float left, const std::vector<float>& edge, int radius)
{
    constexpr auto far = std::numeric_limits<float>::max();
    const auto width = 2 * static_cast<std::size_t> (radius);
    // The track begins one radius further left and is two radii wider than the edge. The extreme
    // start values do not survive, as the pen reaches every column of the track.
    Outline track { left - static_cast<float> (radius), 1.0f, std::vector (edge.size() + width, far),
                    std::vector (edge.size() + width, -far) };

    for (std::size_t offset = 0; offset <= width; ++offset)
    {
        // Half the pen's height at this offset, from the circle's equation: with radius 3 it is 0
        // at offset 0, about 2.24 at offset 1 and 3 at the middle.
        const auto reach = std::sqrt (static_cast<float> (offset * (width - offset)));

        for (std::size_t column = 0; column < edge.size(); ++column)
        {
            track.upper[column + offset] = std::min (track.upper[column + offset], edge[column] - reach);
            track.lower[column + offset] = std::max (track.lower[column + offset], edge[column] + reach);
        }
    }

    return track;
}

/** The same area as a wide round stroke of the outline, whose thousand round joints would cost a whole frame. */
void fillGlow (juce::Graphics& g, const Outline& outline, int radius, juce::Colour colour)
{
    // Both tracks share one path and one fill, so the translucent colour does not double where
    // they overlap.
    juce::Path glow;
    addShape (glow, penTrack (outline.left, outline.upper, radius));
    addShape (glow, penTrack (outline.left, outline.lower, radius));
    g.setColour (colour);
    g.fillPath (glow);
}

juce::ColourGradient bodyGradient (const EnvelopePlot& plot, const AccentShades& shades, float visibility)
{
    const auto rim = shades.light.withAlpha (0.88f * visibility);
    // The stops mirror each other about 0.5, so both halves fade alike from a bright rim to a dark
    // centre.
    auto gradient = juce::ColourGradient::vertical (rim, plot.yAt (1.0f), rim, plot.yAt (-1.0f));
    gradient.addColour (0.22, shades.accent.withAlpha (0.58f * visibility));
    gradient.addColour (0.5, shades.dark.withAlpha (0.12f * visibility));
    gradient.addColour (0.78, shades.accent.withAlpha (0.58f * visibility));
    return gradient;
}
} // namespace

void paintMixWaveform (juce::Graphics& g, const EnvelopePlot& plot, const PreviewTrace& trace)
{
    const auto outline = outlineOf (trace, plot, 2, true);
    g.setColour (atAlpha (Palette::text, 0x47));

    // The edges are stroked as two open paths, which leaves no upright line at either end.
    for (const auto* edge : { &outline.upper, &outline.lower })
    {
        juce::Path path;
        path.startNewSubPath (outline.left, edge->front());

        for (std::size_t column = 1; column < edge->size(); ++column)
            path.lineTo (outline.xOf (column), (*edge)[column]);

        g.strokePath (path, juce::PathStrokeType (1.0f));
    }
}

bool paintLayerWaveform (juce::Graphics& g, const EnvelopePlot& plot, const PreviewTrace& trace,
                         const AccentShades& shades, float visibility)
{
    auto outline = outlineOf (trace, plot, 1, false);
    // The threshold grows with the enlargement, so the cut falls at the same trace value for quiet
    // and loud layers.
    dropFlatEnd (outline, 0.0015f * normalisation (trace) * plot.amplitude());

    // One column encloses no area, and with none addShape could not start.
    if (outline.upper.size() < 2)
        return false;

    fillGlow (g, outline, 6, shades.accent.withAlpha (0.07f * visibility));
    fillGlow (g, outline, 3, shades.accent.withAlpha (0.09f * visibility));

    juce::Path body;
    addShape (body, outline);
    g.setGradientFill (bodyGradient (plot, shades, visibility));
    g.fillPath (body);
    g.setColour (shades.light.withAlpha (0.7f * visibility));
    g.strokePath (body, juce::PathStrokeType (1.25f));
    return true;
}

float waveformLevelAt (const PreviewTrace& trace, float timeMs)
{
    const auto point = static_cast<std::size_t> (pointAt (timeMs));
    // The further of the two sides counts: a maximum of 0.3 and a minimum of -0.4 with a peak of
    // 0.4 give 1.
    return std::max (trace.maxima[point], -trace.minima[point]) * normalisation (trace);
}
} // namespace quenza
