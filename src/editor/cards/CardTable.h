#pragma once

#include "editions/SectionCard.h"

namespace quenza
{
/** Which family of controls a card is made of. */
enum class CardKind
{
    main,
    envelope,
    effect // its first control is the lamp that switches the stage
};

struct CardList
{
    CardKind kind;
    std::vector<SectionCard> cards;
};

/** The sound view: the edition's layer-A cards among those that all editions share. */
std::vector<CardList> soundCards();

/** The FX view, in the order of the chain. */
CardList fxCards();
} // namespace quenza
