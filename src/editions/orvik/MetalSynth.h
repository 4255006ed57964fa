#pragma once

#include "editions/orvik/SynthSettings.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace quenza
{
class MetalSynth
{
public:
    void prepare (double) {}
    void applySettings (const SynthSettings&) noexcept {}
    void trigger (float) noexcept {}
    void renderBlock (juce::AudioBuffer<float>&, const float*) noexcept {}
};
} // namespace quenza
