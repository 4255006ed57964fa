/*
 * Holds the cards of one view and connects them to the row layout. Widths are measured once, on
 * construction, and reused for every height query and resize. Cards, widths and places share one
 * index order.
 */
#include "editor/cards/CardPanel.h"

#include "ui/ThemeColours.h"

namespace quenza
{
namespace
{
constexpr int padding = 12;
}

CardPanel::CardPanel (juce::AudioProcessorValueTreeState& parameters, const std::vector<CardList>& lists)
{
    for (const auto& list : lists)
        for (const auto& section : list.cards)
            cards.emplace_back (*this, parameters, section, list.kind);

    for (const auto& card : cards)
        widths.push_back (card.measure());
}

int CardPanel::getHeightFor (int width) const
{
    // The padding comes off the width and is added to the height, matching the reduced area in
    // resized().
    return measureCards (widths, width - 2 * padding) + 2 * padding;
}

void CardPanel::resized()
{
    const auto places = layoutCards (widths, getLocalBounds().reduced (padding));

    for (std::size_t index = 0; index < cards.size(); ++index)
        cards[index].place (places[index]);
}

void CardPanel::selectCard (int index)
{
    jassert (juce::isPositiveAndBelow (index, cards.size()));
    selectedCard = index;
    repaint();
}

void CardPanel::updateCardStates()
{
    // Repaints just the cards whose lamp has changed.
    for (auto& card : cards)
        if (card.followLamp())
            repaint (card.getBounds());
}

void CardPanel::paint (juce::Graphics& g)
{
    for (const auto& card : cards)
        if (g.clipRegionIntersects (card.getBounds()))
            card.paint (g);

    if (selectedCard)
    {
        const auto card = cards[static_cast<std::size_t> (*selectedCard)].getBounds();
        g.setColour (ThemeColours::accent());
        // Half a pixel outside the card, with the radius enlarged to match, so the line runs
        // around the card's edge.
        g.drawRoundedRectangle (card.toFloat().expanded (0.5f), 10.5f, 1.0f);
    }
}
} // namespace quenza
