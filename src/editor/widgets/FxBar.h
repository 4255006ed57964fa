#pragma once

#include "editions/SectionCard.h"
#include "ui/ParameterBinding.h"

#include <deque>

namespace quenza
{
/** The strip that switches between the sound cards and the effect cards, with a tab and a lamp for each stage. */
class FxBar final : public juce::Component,
                    public juce::TooltipClient
{
public:
    enum class View
    {
        sound,
        fx
    };

    /** The first control of each card is its stage's switch. */
    FxBar (juce::AudioProcessorValueTreeState&, const std::vector<SectionCard>& fxCards);

    std::function<void (View)> onView;

    /** Called whenever another stage is selected. Leaving the FX view selects the first again. */
    std::function<void (int stage)> onSelect;

    void setView (View);

    juce::Rectangle<float> getSwitchBounds() const { return switchBounds; }

    /** Empty for a stage that does not fit. */
    juce::Rectangle<float> getTabBounds (int stage) const { return stageAt (stage).tab; }

    juce::String getTooltip() override;
    juce::MouseCursor getMouseCursor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent& event) override { mouseMove (event); }
    void mouseMove (const juce::MouseEvent& event) override { setHoverZone (zoneAt (event.position)); }
    void mouseExit (const juce::MouseEvent&) override { setHoverZone ({}); }
    void mouseUp (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void focusGained (FocusChangeType) override { repaint(); }
    void focusLost (FocusChangeType) override { repaint(); }

private:
    struct Stage
    {
        Stage (juce::AudioProcessorValueTreeState&, const SectionCard&, std::function<void()> onSwitched);

        const juce::String title;
        ParameterBinding power;
        juce::Rectangle<float> tab;
    };

    enum class Part
    {
        none,
        viewSwitch,
        lamp,
        name
    };

    struct Zone
    {
        bool operator== (const Zone&) const = default;

        Part part = Part::none;
        int index = -1; // of the segment or the stage
    };

    int getNumStages() const { return static_cast<int> (stages.size()); }
    const Stage& stageAt (int index) const { return stages[static_cast<std::size_t> (index)]; }

    Zone zoneAt (juce::Point<float>) const;
    void setHoverZone (Zone);
    void selectStage (int index);

    void paintViewSwitch (juce::Graphics&) const;
    void paintTab (juce::Graphics&, int index) const;

    std::deque<Stage> stages;
    juce::Rectangle<float> switchBounds, hintBounds;
    View view = View::sound;
    int selectedStage = 0;
    Zone hover;
};
} // namespace quenza
