#pragma once

#include "editor/WindowLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quenza
{
/** What never moves: the gradient, the panels and the product's name. It is drawn once per size and display scale. */
class Backdrop final : public juce::Component
{
public:
    explicit Backdrop (juce::String name);

    void setLayout (const WindowLayout&);
    void paint (juce::Graphics&) override;

private:
    void paintLogo (juce::Graphics&) const;

    const juce::String productName;
    WindowLayout layout { 0, 0, 0 };
};
} // namespace quenza
