#pragma once

#include "editor/cards/Card.h"

namespace quenza
{
/** The cards of one view, flowed into rows. */
class CardPanel final : public juce::Component
{
public:
    CardPanel (juce::AudioProcessorValueTreeState&, const std::vector<CardList>&);

    int getHeightFor (int width) const;

    /** Outlines one card. */
    void selectCard (int index);
    std::optional<int> getSelectedCard() const { return selectedCard; }

    /** One tick of the editor's timer: dims the cards whose stage is off. */
    void updateCardStates();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    std::vector<Card> cards;
    std::vector<CardWidths> widths;
    std::optional<int> selectedCard;
};
} // namespace quenza
