#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quenza
{
/** A square play button that glows for a moment when its layer is heard. */
class TriggerPad final : public juce::Button
{
public:
    TriggerPad (juce::Colour padColour, const juce::String& tooltip);

    /** One tick of the editor's timer: a hit lights the pad fully, and the light then fades. */
    void advanceFlash (bool wasHit);
    float getFlash() const { return flash; }

private:
    void paintButton (juce::Graphics&, bool over, bool down) override;

    const juce::Colour colour;
    float flash = 0.0f;
};
} // namespace quenza
