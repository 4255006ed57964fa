#pragma once

#include "editor/presets/BrowserList.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quenza
{
/** The browser's presets, one to a row. As tall as all of them; it paints only those in view. */
class BrowserRows final : public juce::Component
{
public:
    explicit BrowserRows (const BrowserList& shown) : list (shown) {}

    juce::Rectangle<int> getRowBounds (int row) const;

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

    std::function<void (int row)> onRowClick, onStarClick;
    std::function<void()> onRowDoubleClick;

private:
    std::optional<int> rowAt (int y) const;
    void setHovered (std::optional<int>);
    void paintRow (juce::Graphics&, int row, bool selected) const;

    const BrowserList& list;
    std::optional<int> hoveredRow;
};
} // namespace quenza
