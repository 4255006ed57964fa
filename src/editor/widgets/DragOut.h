#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quenza
{
/** The pill from which the rendered hit is dragged, as a file, into another program. */
class DragOut final : public juce::Component,
                      public juce::SettableTooltipClient
{
public:
    DragOut();

    /** Renders the hit, at most once per press. A result that is not an existing file starts no drag. */
    std::function<juce::File()> fileProvider;

    /** Takes the rendered file; by default, into a drag of the operating system. */
    std::function<void (const juce::File&)> dragFile;

    std::function<void()> onClick;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    juce::File render();

    bool rendering = false, dragStarted = false;
};
} // namespace quenza
