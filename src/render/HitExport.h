#pragma once

#include "processor/QuenzaAudioProcessor.h"

/** One hit of the current sound, rendered by a private processor while the live one plays on. Message thread. */
namespace quenza
{
/** Stereo, up to the last sample above -90 dBFS but at most 12 s, faded over its last 3 ms. */
juce::AudioBuffer<float> renderHit (const QuenzaAudioProcessor& live, double sampleRate);

/** Writes a 24-bit WAV file into the renders folder, never over another. Its path, or empty when that failed. */
juce::String exportHitToWav (const QuenzaAudioProcessor& live, const juce::String& presetName);
} // namespace quenza
