/*
 * Fills the table of value pointers once from the processor's parameters, so that a later read
 * needs only a hash and a probe, and answers an unknown id with 0.
 */
#include "parameters/ParameterValues.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace quenza
{
ParameterValues::ParameterValues (const juce::AudioProcessorValueTreeState& tree)
{
    for (auto* parameter : tree.processor.getParameters())
    {
        const auto id = static_cast<juce::RangedAudioParameter*> (parameter)->getParameterID();
        const auto hash = ParameterKey::hashOf (id.toRawUTF8());
        auto& slot = slots[slotIndex (hash)];

        jassert (slot.value == nullptr); // two ids share a hash
        // The atomic belongs to the tree, so the tree must outlive this object.
        slot = { hash, tree.getRawParameterValue (id) };
    }
}

float ParameterValues::reportUnknownId() noexcept
{
    jassertfalse;
    return 0.0f;
}
} // namespace quenza
