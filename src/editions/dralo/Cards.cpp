/*
 * Describes the synth to the code that displays it: which parameters share a card, which decay
 * times get an envelope handle, and roughly how loud the layer is at a given moment. The id
 * strings must equal those the parameters are registered under.
 */
#include "editions/EditionContract.h"
#include "editions/dralo/SnareSnap.h"

namespace quenza::edition
{
std::vector<SectionCard> synthCards()
{
    // clang-format off
    return {
        { "A  TONE", 1, { { "tonePitch", "Tone Pitch" }, { "pitchDrop", "Pitch Drop" },
                          { "toneDecay", "Tone Decay" } } },
        { "A  WIRES", 1, { { "blend", "Blend", "BODY", "WIRES" }, { "noiseType", "Noise" },
                           { "noiseTone", "Noise Tone" }, { "noiseDecay", "Noise Decay" },
                           { "wireTrack", "Wire Track" } } },
        { "A  SNAP", 2, { { "snap", "Snap" } } },
        { "A  BODY", 1, { { "bodyShape", "Shape" }, { "bodyFm", "FM" }, { "dropCurve", "Drop Curve" } } },
        { "A  RING", 1, { { "ringAmount", "Ring" }, { "ringTune", "Ring Tune" }, { "ringDamp", "Ring Damp" } } },
        { "A  FLAM", 0, { { "flamTaps", "Flam" }, { "flamSpread", "Spread" } } },
    };
    // clang-format on
}

std::vector<EnvelopeHandle> synthHandles()
{
    return { { .timeId = "toneDecay" }, { .timeId = "noiseDecay", .mirrored = true } };
}

// An estimate with plain linear weights: a blend of 0.55 gives 0.45 of tone and 0.55 of wires.
// Flam and ring are left out. The snap's 5 ms never decides the length, because the parameters
// start at 30 and 40 ms.
LayerAmplitude synthAmplitudeAt (const SynthSettings& settings, float timeMs) noexcept
{
    const auto tone = (1.0f - settings.blend) * decayAt (timeMs, settings.toneDecay);
    const auto wires = settings.blend * decayAt (timeMs, settings.noiseDecay);
    const auto snap = settings.snap * decayAt (timeMs, SnareSnap::decayMs);
    return { tone + wires + snap, std::max (settings.toneDecay, settings.noiseDecay) };
}
} // namespace quenza::edition
