#pragma once

#include "ui/ParameterBinding.h"
#include "ui/controls/Control.h"

namespace quenza
{
/** A control that is worked by clicking one of its parts. It follows its parameter and ignores the right button. */
class ClickControl : public Control
{
public:
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    static constexpr int noPart = -1;

    ClickControl (juce::AudioProcessorValueTreeState&, const ControlSpec&, LayoutMode = LayoutMode::card);

    /** By default the whole control is part 0. */
    virtual int partAt (juce::Point<float>) const;
    virtual void partPressed (int) {}
    virtual void partReleased (int) {}

    int getHoveredPart() const { return hoveredPart; }
    bool isHovered() const { return hoveredPart != noPart; }

    /** True from a press on a part until `partReleased` has returned. */
    bool isPressed() const { return pressed; }

    ParameterBinding binding;

private:
    void setHoveredPart (int);

    int hoveredPart = noPart;
    bool pressed = false;
};
} // namespace quenza
