/*
 * Shows a two-way choice as two stacked segments and writes the index of the released one to the
 * bound parameter. Painting and hit testing share getTrackBounds(), the font and the layout, so a
 * segment is hit where it is drawn.
 */
#include "ui/controls/GuardMode.h"

#include "ui/Segments.h"
#include "ui/TextStyles.h"

namespace quenza
{
namespace
{
constexpr int numSegments = 2;
constexpr SegmentLayout stacked { .vertical = true };
} // namespace

GuardMode::GuardMode (juce::AudioProcessorValueTreeState& parameters, const ControlSpec& spec, juce::Colour accent,
                      LayoutMode mode)
    : ClickControl (parameters, spec, mode),
      selectionColour (accent)
{
    // The track has room for two rows, so further choices are dropped.
    items.removeRange (numSegments, items.size());

    // The voices have two-way choices too, of which this text would be untrue.
    if (getComponentID() == "outClipMode")
        setTooltip ("Clip shaves peaks off instantly (transparent below 0 dBFS). "
                    "Limit turns the whole hit down just enough, with no latency.");
}

juce::Rectangle<float> GuardMode::getTrackBounds() const
{
    constexpr int frame = 6;
    // Rows stop growing at 24 pixels: a control size of 50 gives rows of 22 and a track of 50,
    // while 70 gives 24 and 54.
    const auto rowHeight = std::min ((getMetrics().controlSize - frame) / numSegments, 24);
    return getFaceBounds (66, numSegments * rowHeight + frame);
}

void GuardMode::paint (juce::Graphics& g)
{
    drawSegmentedControl (g, getTrackBounds(), items, fontFor (TypeRoles::segmentLabel), binding.getIndex(),
                          getHoveredPart(), selectionColour, stacked);
    paintCaption (g, isHovered());
}

int GuardMode::partAt (juce::Point<float> position) const
{
    return segmentAt (getTrackBounds(), fontFor (TypeRoles::segmentLabel), items, position, stacked);
}

void GuardMode::partReleased (int segment)
{
    if (segment != binding.getIndex())
        binding.setValue (static_cast<float> (segment));
}
} // namespace quenza
