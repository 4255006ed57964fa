#pragma once

#include "processor/QuenzaAudioProcessor.h"

namespace quenza
{
/** Loads a preset and plays it once. The hit waits for the preset's sample, whose arrival would otherwise cut it. */
class Audition final : private juce::Timer
{
public:
    explicit Audition (QuenzaAudioProcessor& owner) : processor (owner) {}

    /** Takes the place of an audition that is still waiting. A preset that does not load plays nothing. */
    void play (const PresetListEntry&);

private:
    void timerCallback() override { playIfLoaded(); }
    void playIfLoaded();

    QuenzaAudioProcessor& processor;
};
} // namespace quenza
