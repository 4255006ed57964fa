#pragma once

#include "presets/ContentCatalogue.h"

namespace quenza
{
/** The parts of a sound that a roll can change; each is a bit of the mask that is saved with a project. */
enum class DicePart
{
    none = 0,
    synth = 1,
    sample = 2,
    fx = 4
};

constexpr bool hasDicePart (int mask, DicePart part) noexcept
{
    return (mask & static_cast<int> (part)) != 0;
}

struct DiceRoll
{
    std::vector<ParameterChange> changes;
    std::optional<juce::String> samplePath; // no value unless the sample part was rolled
};

/** Takes each part in the mask from a record of its own. The catalogue must not be empty. */
DiceRoll rollDice (int mask, const ContentCatalogue& catalogue,
                   const std::vector<juce::RangedAudioParameter*>& soundParameters, juce::Random& random);
} // namespace quenza
