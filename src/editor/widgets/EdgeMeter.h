#pragma once

#include "engine/LevelMeter.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quenza
{
/** A narrow stereo meter with a clip lamp and a held peak readout. A click clears both. */
class EdgeMeter final : public juce::Component,
                        public juce::SettableTooltipClient
{
public:
    EdgeMeter (const LevelMeter& meterToShow, juce::String meterCaption);

    /** One tick of the editor's timer. Repaints only when something has moved. */
    void setLevel (juce::uint32 nowMs = juce::Time::getMillisecondCounter());

    bool hasClipped() const { return clipped; }
    juce::String getReadoutText() const;
    juce::Colour getReadoutColour() const;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    /** True when the readout has moved. */
    bool holdPeak (float peak, juce::uint32 nowMs);

    const LevelMeter& meter;
    const juce::String caption;

    LevelMeter::Levels shown;
    bool clipped = false;
    float holdDb;
    juce::uint32 holdTimeMs = 0;
};
} // namespace quenza
