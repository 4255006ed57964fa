#pragma once

#include "editor/envelope/EnvelopeModel.h"
#include "editor/envelope/EnvelopePlot.h"

/** The amplitude curve and what rides on it. */
namespace quenza
{
struct HandleState
{
    bool dragged = false;
    bool active = false; // hovered or dragged
    bool lastTouched = false;
};

void paintCurve (juce::Graphics&, const EnvelopePlot&, const std::vector<EnvelopeModel::Point>& curve, juce::Colour);
void paintPlayhead (juce::Graphics&, const EnvelopePlot&, float timeMs, float amplitude, juce::Colour);
void paintHandle (juce::Graphics&, const EnvelopePlot&, const EnvelopeHandle&, HandleState, juce::Colour);
} // namespace quenza
