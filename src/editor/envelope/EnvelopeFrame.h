#pragma once

#include "editor/envelope/EnvelopePlot.h"

/** Everything of an envelope view around the sound itself. */
namespace quenza
{
struct EnvelopeHeader
{
    juce::String letter, title, subtitle, pitchText;
};

/** The part of a view between its header and its time axis. */
juce::Rectangle<float> plotAreaWithin (juce::Rectangle<float> view);

void paintEnvelopeBackground (juce::Graphics&, juce::Rectangle<float> view);
void paintGrid (juce::Graphics&, juce::Rectangle<float> plotArea);
void paintTimeAxis (juce::Graphics&, const EnvelopePlot&);
void paintHeader (juce::Graphics&, juce::Rectangle<float> view, const EnvelopeHeader&, juce::Colour);

/** In place of a waveform that is flat. */
void paintSampleStatus (juce::Graphics&, juce::Rectangle<float> plotArea, bool lacksSample, juce::Colour);

void paintDropOverlay (juce::Graphics&, juce::Rectangle<float> view);
} // namespace quenza
