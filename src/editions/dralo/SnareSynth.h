#pragma once

#include "editions/dralo/SynthSettings.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace quenza
{
class SnareSynth
{
public:
    void prepare (double) {}
    void applySettings (const SynthSettings&) noexcept {}
    void trigger (float) noexcept {}
    void renderBlock (juce::AudioBuffer<float>&, const float*) noexcept {}
};
} // namespace quenza
