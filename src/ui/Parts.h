#pragma once

#include <juce_core/juce_core.h>

namespace brenk::sorn
{
/** A value as the controls show it. */
struct Parts
{
    juce::String number, unit;

    juce::String toString() const { return unit.isEmpty() ? number : number + " " + unit; }

    bool operator== (const Parts&) const = default;
};
} // namespace brenk::sorn

namespace quenza
{
using brenk::sorn::Parts;
}
