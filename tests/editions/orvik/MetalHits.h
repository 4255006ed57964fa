/*
 * Builds variants of the default settings and renders hits with them. A Patch passes as plain
 * settings wherever the synth takes them, and each with returns a changed copy, so calls can be
 * chained from a shared constant. Settings go in before the trigger, and carryOn then renders.
 */
#pragma once

#include "editions/orvik/MetalSynth.h"
#include "support/Signals.h"

namespace quenza::test
{
/** The default settings, with some of the plain numbers changed. */
struct Patch : SynthSettings
{
    struct Value
    {
        float SynthSettings::*field;
        float value;
    };

    Patch() = default;
    // The defaults are in place before the body runs, so fields left out keep theirs.
    Patch (std::initializer_list<Value> values) { *this = with (values); }

    Patch with (std::initializer_list<Value> values) const
    {
        auto changed = *this;

        for (const auto& [field, value] : values)
            changed.*field = value;

        return changed;
    }

    Patch with (MetalBank bank) const
    {
        auto changed = *this;
        changed.metalBank = bank;
        return changed;
    }

    Patch with (NoiseColour colour) const
    {
        auto changed = *this;
        changed.noiseType = colour;
        return changed;
    }
};

// Nothing is triggered here, so a hit that is already sounding goes on under the new settings.
inline Audio carryOn (MetalSynth& synth, const SynthSettings& settings, double seconds)
{
    auto audio = silence (framesIn (seconds));
    synth.applySettings (settings);
    synth.renderBlock (audio, nullptr);
    return audio;
}

inline Audio playHit (MetalSynth& synth, const SynthSettings& settings, double seconds, float velocity = 1.0f)
{
    synth.applySettings (settings);
    synth.trigger (velocity);
    return carryOn (synth, settings, seconds);
}

/** The first hit of a new voice. */
inline Audio playHit (const SynthSettings& settings, double seconds = 0.25, float velocity = 1.0f)
{
    MetalSynth synth;
    synth.prepare (testRate);
    return playHit (synth, settings, seconds, velocity);
}
} // namespace quenza::test
