#pragma once

#include "editor/cards/CardLayout.h"
#include "editor/cards/CardTable.h"
#include "ui/controls/CardLamp.h"

namespace quenza
{
/** A titled row of controls. It paints into the panel that holds its controls, so that their glow is not cut off. */
class Card
{
public:
    /** Adds the card's controls to the panel. */
    Card (juce::Component& panel, juce::AudioProcessorValueTreeState&, const SectionCard&, CardKind);

    CardWidths measure() const;
    void place (const CardPlace&);
    juce::Rectangle<int> getBounds() const { return bounds; }

    /** Dims the card while its lamp is off. True when that has changed. */
    bool followLamp();

    void paint (juce::Graphics&) const;

private:
    void paintTitle (juce::Graphics&) const;

    juce::String title;
    int rowGroup;
    juce::Colour accent;

    std::unique_ptr<CardLamp> lamp;
    std::vector<std::unique_ptr<Control>> controls;
    juce::Rectangle<int> bounds;
    bool on = true;
};
} // namespace quenza
