#pragma once

#include "ui/controls/Control.h"
#include "ui/controls/RangeField.h"
#include "ui/controls/ReadoutPill.h"
#include "ui/controls/ValueEntry.h"

namespace quenza
{
/** The knob of the sound cards: a dial with end labels, a floating readout, and a value that can be typed over. */
class Knob final : public Control
{
public:
    Knob (juce::AudioProcessorValueTreeState&, const ControlSpec&, juce::Colour accent, LayoutMode = LayoutMode::card);
    ~Knob() override;

    /** Replaces the end labels with two fields that set how far the dial reaches. */
    void attachBendRange (juce::AudioProcessorValueTreeState&, const juce::String& lowId, const juce::String& highId);

    /** The room that an end label or a bend field takes on each side of the dial. */
    int getLabelWidth() const;
    int getPreferredWidth() const override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // These hear the dial's events as well as the knob's own.
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void dimmedChanged() override { dial.setDimmed (isDimmed()); }
    bool isForDial (const juce::MouseEvent& event) const { return event.eventComponent == &dial; }

    void paintEndLabels (juce::Graphics&, bool highlighted) const;
    void updateBendRange();
    void beginTextEntry();

    void showReadout (ReadoutPill::Timing);
    void refreshReadout();
    void hideReadout (ReadoutPill::Timing);

    juce::String leftEndLabel, rightEndLabel;
    juce::Rectangle<int> valueBounds, captionBounds, endLabelBounds;

    DialSlider dial;
    std::unique_ptr<RangeField> lowBendField, highBendField;
    std::unique_ptr<ValueEntry> entry;
    SafePointer<ReadoutPill> readout;
};
} // namespace quenza
