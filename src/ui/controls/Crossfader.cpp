/*
 * A horizontal slider for the layer mix that paints its own track and thumb, placing the thumb
 * from the current value at each repaint.
 */
#include "ui/controls/Crossfader.h"

#include "ui/FaderFace.h"
#include "ui/Palette.h"

namespace quenza
{
namespace
{
constexpr const char* parameterId = "layerMix";
}

Crossfader::Crossfader (juce::AudioProcessorValueTreeState& parameters)
    : ParameterSlider (parameters, parameterId, LinearHorizontal)
{
    setComponentID (parameterId);
    setTooltip ("Blend Layer A (synth) and Layer B (sample). Centre = both at full. Double-click to centre.");
}

void Crossfader::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    const juce::Point thumbCentre (getPositionOfValue (getValue()), bounds.getCentreY());
    // Cut to a whole pixel so that the one-pixel white line, drawn one below it, fills a single
    // row and does not blur across two.
    const auto thumbTop = std::trunc (thumbCentre.y - faderThumbHeight / 2.0f);
    const auto lift = isMouseOverOrDragging() ? 0.06f : 0.0f;

    drawFaderTrack (g, bounds.reduced (1.0f, 0.0f));
    drawFaderThumb (g, thumbCentre, Palette::textBright.brighter (lift), Palette::text.brighter (lift));

    g.setColour (juce::Colours::white);
    g.fillRect (thumbCentre.x - 10.0f, thumbTop + 1.0f, 20.0f, 1.0f);
}
} // namespace quenza
