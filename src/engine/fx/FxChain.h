#pragma once

#include "engine/fx/FxSettings.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace quenza
{
/** The fixed chain that every hit passes through. */
class FxChain
{
public:
    /** Allocates. No span may be longer than the block size. */
    void prepare (double, int, int) {}

    /** Forgets all history and settles every glide on these settings, so that what follows depends on them alone. */
    void restart (const FxSettings&, const AuxFxSettings&) noexcept {}

    /** Tells the chain, between two spans, that a hit of this pitch begins. */
    void cueHit (float) noexcept {}

    void process (juce::AudioBuffer<float>&, const FxSettings&, const AuxFxSettings&) noexcept {}
};
} // namespace quenza
