/*
 * Declares a button that flips its parameter on release, bound to keyTrack by default.
 */
#pragma once

#include "ui/controls/ClickControl.h"

namespace quenza
{
/** Switches key tracking. */
class PianoButton final : public ClickControl
{
public:
    explicit PianoButton (juce::AudioProcessorValueTreeState&, const ControlSpec& = { "keyTrack", "Piano" });

    // Claims no width; paint() fills whatever it is given.
    int getPreferredWidth() const override { return 0; }
    void paint (juce::Graphics&) override;

private:
    void partReleased (int) override { binding.toggle(); }
};
} // namespace quenza
