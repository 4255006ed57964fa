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

inline constexpr double otherRates[] { 44100.0, 88200.0, 96000.0, 176400.0, 192000.0 };

/** How much louder a first hit is at the rate than at 48 kHz, and how much higher its spectrum's centroid lies, both
    below 20 kHz. */
struct RateChange
{
    double levelDb, centroidCents;
};

/** Within half a decibel, and a fifth of an octave. */
inline constexpr RateChange unheardRateChange { 0.5, 250.0 };

/** A first hit of a new voice at full velocity, to its end. */
inline Audio wholeHit (const SynthSettings& settings, double sampleRate = testRate)
{
    constexpr auto blockFrames = 512;
    const auto longestFrames = framesIn (20.0, sampleRate);

    edition::Synth synth;
    synth.prepare (sampleRate);
    synth.applySettings (settings);
    synth.trigger (1.0f);

    auto audio = silence (longestFrames);
    auto end = 0;

    for (auto silentBlocks = 0; end < longestFrames && silentBlocks < 8; end += blockFrames)
    {
        Audio span (audio.getArrayOfWritePointers(), 2, end, std::min (blockFrames, longestFrames - end));
        synth.renderBlock (span, nullptr);
        silentBlocks = std::max (peak (channel (span, 0)), peak (channel (span, 1))) > 0.0 ? 0 : silentBlocks + 1;
    }

    audio.setSize (2, std::min (end, longestFrames), true);
    return audio;
}

/** What of a first hit lies below 20 kHz. */
inline Band audibleBand (const SynthSettings& settings, double sampleRate)
{
    return bandBelow (wholeHit (settings, sampleRate), 20000.0, sampleRate);
}

inline RateChange changeBetween (const Band& reference, const Band& changed)
{
    return { 10.0 * std::log10 (changed.energy / reference.energy),
             1200.0 * std::log2 (changed.centroidHz / reference.centroidHz) };
}

inline RateChange changeAtRate (const SynthSettings& settings, double sampleRate)
{
    return changeBetween (audibleBand (settings, testRate), audibleBand (settings, sampleRate));
}

/** Four samples from the start to the tail of a first hit, alternately left and right. */
inline std::array<float, 4> fingerprint (const SynthSettings& settings)
{
    const auto audio = playHit (settings);
    return { audio.getSample (0, 40), audio.getSample (1, 400), audio.getSample (0, 1000), audio.getSample (1, 2500) };
}
} // namespace quenza::test
