#pragma once

#include "ui/ScopedMenu.h"
#include "ui/controls/ClickControl.h"

namespace quenza
{
/** A pill that shows the current item of a choice and opens a menu of all items. */
class ChoicePill : public ClickControl
{
public:
    int getPreferredWidth() const override;
    void paint (juce::Graphics&) override;

protected:
    using ClickControl::ClickControl;

    juce::Rectangle<float> getPillBounds() const;

    /** Whether the pill is drawn pressed while a press that opened its menu is held. */
    virtual bool showsPress() const { return true; }

private:
    juce::String getCurrentItem() const { return items[binding.getIndex()]; }
    void partPressed (int) override;

    const juce::StringArray items = binding.getChoices();
    ScopedMenu menu;
};

/** The choice of the effect cards, which takes a click anywhere. */
class FxChoice final : public ChoicePill
{
public:
    FxChoice (juce::AudioProcessorValueTreeState&, const ControlSpec&);
};

/** The choice of the sound cards, which takes a click on its pill. */
class ShelfChoice final : public ChoicePill
{
public:
    ShelfChoice (juce::AudioProcessorValueTreeState&, const ControlSpec&, LayoutMode = LayoutMode::card);

    int getPreferredWidth() const override;

private:
    int partAt (juce::Point<float>) const override;
    bool showsPress() const override { return false; }
};
} // namespace quenza
