/*
 * Offers the parts that a dice roll may change as ticked menu items, with the roll itself below
 * them. Ticks and rolls both ask the preset store for the parts, so no copy is kept here.
 */
#include "editor/presets/DiceMenu.h"

namespace quenza
{
namespace
{
struct PartItem
{
    DicePart part;
    const char* text;
};

constexpr PartItem partItems[] = {
    { DicePart::synth, "Synth (Layer A)" },
    { DicePart::sample, "Sample (Layer B)" },
    { DicePart::fx, "FX" },
};

// The items are numbered from 1, the parts first.
constexpr int rollId = static_cast<int> (std::size (partItems)) + 1;
} // namespace

void DiceMenu::show()
{
    juce::PopupMenu items;
    items.addSectionHeader ("Dice may change");

    for (auto id = 1; const auto& [part, text] : partItems)
        items.addItem (id++, text, true, hasDicePart (processor.presetStore.getDiceParts(), part));

    items.addSeparator();
    items.addItem (rollId, "Roll");

    const auto perform = [this] (int id)
    {
        // With three parts, id 4 rolls and id 2 toggles partItems[1], the sample layer.
        if (id == rollId)
            rollDice();
        else
            processor.presetStore.toggleDicePart (partItems[id - 1].part);
    };

    menu.show (items, bar, perform, bar.menuAt (PresetBar::Zone::dice));
}

void DiceMenu::rollDice()
{
    // A roll with no part ticked, even one chosen in the menu, opens the menu again.
    if (const auto parts = processor.presetStore.getDiceParts(); parts != 0)
        processor.applyPresetSample (processor.presetStore.dice (parts, diceRandom));
    else
        show();
}
} // namespace quenza
