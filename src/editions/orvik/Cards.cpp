/*
 * Lays out the controls of this edition's synth on cards and describes its envelope for the
 * editor. The handle and the amplitude curve both rest on the decay setting, so dragging the one
 * reshapes the other.
 */
#include "editions/EditionContract.h"
#include "editions/orvik/SynthSettings.h"

namespace quenza::edition
{
std::vector<SectionCard> synthCards()
{
    // clang-format off
    return {
        { "A  TONE", 1, { { "tone", "Blend", "METAL", "NOISE" }, { "tune", "Tune" }, { "toneFilter", "Tone Filter" },
                          { "toneReso", "Reso" }, { "filterTrack", "Track" } } },
        { "A  METAL", 2, { { "metallicSpread", "Spread" }, { "xmod", "X-Mod" }, { "metalBank", "Bank" } } },
        { "A  NOISE", 1, { { "noiseType", "Noise" }, { "noiseColor", "Color" }, { "noiseRing", "Ring", "ODD", "ALL" },
                           { "noiseRingHz", "Ring Freq" } } },
        { "A  BODY", 1, { { "lowBand", "Low Band", "HIGH", "BAND" }, { "lowBandHz", "Band Freq" },
                          { "stereoWidth", "Width" } } },
        { "A  DECAY", 0, { { "decay", "Decay" }, { "holdLevel", "Hold" }, { "holdTime", "Hold Time" } } },
    };
    // clang-format on
}

std::vector<EnvelopeHandle> synthHandles()
{
    // No level id is given: the curve has a fixed height, so only its time can be edited.
    return { { .timeId = "decay" } };
}

LayerAmplitude synthAmplitudeAt (const SynthSettings& settings, float timeMs) noexcept
{
    // The second value is a time in milliseconds, here the decay itself.
    return { decayAt (timeMs, settings.decay), settings.decay };
}
} // namespace quenza::edition
