#pragma once

#include "engine/Layer.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quenza
{
/** The row of buttons in the header. It shows the state it is given and reports clicks; it knows no processor. */
class PresetBar final : public juce::Component,
                        public juce::TooltipClient
{
public:
    /** From left to right. */
    enum class Zone
    {
        previous,
        name,
        next,
        dice,
        save,
        firstSeparator,
        undo,
        redo,
        secondSeparator,
        soloA,
        soloB,
        piano,
        none
    };

    struct State
    {
        bool operator== (const State&) const = default;

        juce::String presetName = "Init";
        juce::String sourceTag;
        bool modified = false;
        bool canUndo = false, canRedo = false;
        Layer soloLayer = Layer::both;
    };

    /** Repaints only when the state differs. */
    void setState (const State&);
    const State& getState() const noexcept { return state; }

    juce::Rectangle<int> getZoneBounds (Zone) const;

    /** The place that the bar leaves free for the editor's piano button. */
    juce::Rectangle<int> getPianoBounds() const { return getZoneBounds (Zone::piano); }

    /** The options that open a menu at a button. */
    juce::PopupMenu::Options menuAt (Zone) const;

    /** The button under the point. */
    Zone zoneAt (juce::Point<int>) const;

    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    juce::String getTooltip() override;

    std::function<void()> onPrevious, onNext, onBrowse, onSave, onUndo, onRedo, onDice, onDiceOptions;
    std::function<void (Layer)> onSolo;

private:
    void setHoveredZone (Zone);
    void click (Zone, bool withRightButton);

    State state;
    Zone hoveredZone = Zone::none;
    std::array<juce::Rectangle<int>, static_cast<std::size_t> (Zone::none)> zoneBounds;
};
} // namespace quenza
