/*
 * Shows the current item of a choice as a pill and opens a menu on a press, writing the pick back
 * through the binding. The column is measured over all items, so it keeps its width when the
 * choice changes, while the pill itself fits the current item.
 */
#include "ui/controls/ChoicePill.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"

namespace quenza
{
namespace
{
int pillWidthFor (const juce::String& item)
{
    return textWidthCeil (choiceFontFor (item), item) + choicePillPadding;
}
} // namespace

int ChoicePill::getPreferredWidth() const
{
    auto width = std::max (measureCaption(), 56);

    // `getFaceBounds` keeps 4 pixels of the control's width free; adding them here lets the widest
    // item's pill fit uncut.
    for (const auto& item : items)
        width = std::max (width, pillWidthFor (item) + 4);

    return width;
}

juce::Rectangle<float> ChoicePill::getPillBounds() const
{
    return getFaceBounds (pillWidthFor (getCurrentItem()));
}

void ChoicePill::paint (juce::Graphics& g)
{
    const auto item = getCurrentItem();

    drawChoicePill (g, getPillBounds(), item, choiceFontFor (item),
                    { isHovered(), isPressed() && showsPress(), ! isDimmed() });
    paintCaption (g, isHovered());
}

void ChoicePill::partPressed (int)
{
    if (items.isEmpty())
        return;

    juce::PopupMenu choices;

    // Menu ids start at 1 because JUCE reserves 0 for a menu closed without a pick. The callback
    // takes the 1 off again.
    for (int index = 0; index < items.size(); ++index)
        choices.addItem (index + 1, items[index], true, index == binding.getIndex());

    menu.show (std::move (choices), *this, [this] (int id) { binding.setValue (static_cast<float> (id - 1)); });
}

FxChoice::FxChoice (juce::AudioProcessorValueTreeState& parameters, const ControlSpec& spec)
    : ChoicePill (parameters, spec)
{
}

ShelfChoice::ShelfChoice (juce::AudioProcessorValueTreeState& parameters, const ControlSpec& spec, LayoutMode mode)
    : ChoicePill (parameters, spec, mode)
{
}

int ShelfChoice::getPreferredWidth() const
{
    return std::max (ChoicePill::getPreferredWidth(), minimumColumnWidth);
}

int ShelfChoice::partAt (juce::Point<float> position) const
{
    return getPillBounds().contains (position) ? 0 : noPart;
}
} // namespace quenza
