#pragma once

#include "editor/envelope/EnvelopePlot.h"
#include "render/PreviewTrace.h"
#include "ui/Palette.h"

/** Previews, drawn at full height whatever their level. */
namespace quenza
{
/** The whole sound, as a faint outline. */
void paintMixWaveform (juce::Graphics&, const EnvelopePlot&, const PreviewTrace&);

/** One layer, filled and glowing. Draws nothing, and returns false, when the layer is flat. */
bool paintLayerWaveform (juce::Graphics&, const EnvelopePlot&, const PreviewTrace&, const AccentShades&,
                         float visibility);

/** How far from the centre line the waveform is drawn at a time, from 0 to 1. */
float waveformLevelAt (const PreviewTrace&, float timeMs);
} // namespace quenza
