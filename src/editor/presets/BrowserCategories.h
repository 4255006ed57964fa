/*
 * Shows the categories of a BrowserList that it refers to but does not own, and reports clicks
 * through onSelect.
 */
#pragma once

#include "editor/presets/BrowserList.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quenza
{
/** The browser's column of categories, which the wheel scrolls. */
class BrowserCategories final : public juce::Component
{
public:
    explicit BrowserCategories (const BrowserList& shown) : list (shown) {}

    juce::Rectangle<int> getRowBounds (int category) const;

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    // Has to be set before a row is clicked, since calling an empty std::function throws.
    std::function<void (int category)> onSelect;

private:
    int getNumCategories() const { return static_cast<int> (list.getCategories().size()); }
    std::optional<int> categoryAt (juce::Point<int>) const;
    void setHovered (std::optional<int>);
    void paintRow (juce::Graphics&, int index) const;

    // Has to outlive this component. Nothing here listens for its changes, so they need a repaint
    // from outside.
    const BrowserList& list;
    std::optional<int> hoveredCategory;
    int scrollPx = 0;
};
} // namespace quenza
