#pragma once

#include "Edition.h"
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
    Patch (std::initializer_list<Value> values) { *this = with (values); }

    Patch with (std::initializer_list<Value> values) const
    {
        auto changed = *this;

        for (const auto& [field, value] : values)
            changed.*field = value;

        return changed;
    }

    /** For a count or a choice. */
    template <typename Field>
    Patch with (Field SynthSettings::*field, Field value) const
    {
        auto changed = *this;
        changed.*field = value;
        return changed;
    }

    Patch with (NoiseColour colour) const
    {
        auto changed = *this;
        changed.noiseType = colour;
        return changed;
    }
};

inline Audio carryOn (edition::Synth& synth, const SynthSettings& settings, double seconds)
{
    auto audio = silence (framesIn (seconds));
    synth.applySettings (settings);
    synth.renderBlock (audio, nullptr);
    return audio;
}

inline Audio playHit (edition::Synth& synth, const SynthSettings& settings, double seconds, float velocity = 1.0f)
{
    synth.applySettings (settings);
    synth.trigger (velocity);
    return carryOn (synth, settings, seconds);
}

/** The first hit of a new voice. */
inline Audio playHit (const SynthSettings& settings, double seconds = 0.25, float velocity = 1.0f)
{
    edition::Synth synth;
    synth.prepare (testRate);
    return playHit (synth, settings, seconds, velocity);
}

/** Four samples from the start to the tail of a first hit, alternately left and right. */
inline std::array<float, 4> fingerprint (const SynthSettings& settings)
{
    const auto audio = playHit (settings);
    return { audio.getSample (0, 40), audio.getSample (1, 400), audio.getSample (0, 1000), audio.getSample (1, 2500) };
}
} // namespace quenza::test
