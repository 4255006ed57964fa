#pragma once

#include "editor/presets/PresetBar.h"
#include "processor/QuenzaAudioProcessor.h"
#include "ui/ScopedMenu.h"

namespace quenza
{
/** What lies behind the bar's Dice button: the roll, and the choice of what it may change. */
class DiceMenu
{
public:
    DiceMenu (QuenzaAudioProcessor& owner, PresetBar& presetBar) : processor (owner), bar (presetBar) {}

    void show();

    /** Shows the menu instead while Dice may change nothing. */
    void rollDice();

private:
    QuenzaAudioProcessor& processor;
    PresetBar& bar;

    ScopedMenu menu;
    juce::Random diceRandom;
};
} // namespace quenza
