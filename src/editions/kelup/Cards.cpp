/*
 * Describes the clap's controls and envelope preview for the editor. The ids in the cards and in
 * the handle are the ones registered for this edition's parameters, so a renamed parameter has to
 * be renamed here too. The amplitude function sums the decaying taps and the tail from the same
 * settings that drive the synth.
 */
#include "editions/EditionContract.h"
#include "editions/kelup/SynthSettings.h"

namespace quenza::edition
{
std::vector<SectionCard> synthCards()
{
    // clang-format off
    return {
        { "A  TAPS", 1, { { "taps", "Taps" }, { "spread", "Spread" }, { "humanize", "Humanize" } } },
        { "A  TONE", 1, { { "tone", "Tone" }, { "toneWidth", "Width" }, { "noiseType", "Noise" },
                          { "dirt", "Dirt" } } },
        { "A  HANDS", 1, { { "handWidth", "Hand Width" }, { "accent", "Accent" } } },
        { "A  SWEEP", 0, { { "toneSweep", "Sweep" }, { "sweepTime", "Sweep Time" }, { "sweepCurve", "Sweep Curve" } } },
        { "A  TAIL", 1, { { "tapDecay", "Tap Decay" }, { "tailDecay", "Tail Decay" },
                          { "tailLevel", "Tail Level", "NONE", "FULL" } } },
    };
    // clang-format on
}

std::vector<EnvelopeHandle> synthHandles()
{
    return { { .timeId = "tailDecay", .levelId = "tailLevel" } };
}

LayerAmplitude synthAmplitudeAt (const SynthSettings& settings, float timeMs) noexcept
{
    // Evenly spaced, without humanize or accent: the rendered preview shows those.
    auto taps = 0.0f;

    for (int tap = 0; tap < settings.taps; ++tap)
        taps += decayAt (timeMs - static_cast<float> (tap) * settings.spread, settings.tapDecay);

    // Equal taps share a constant summed power, as in ClapHands::levelTaps without accent: four
    // taps get 1 / sqrt (4) = 0.5 each. The lower bound of one keeps the root and the division
    // defined.
    const auto tapLevel = 1.0f / std::sqrt (static_cast<float> (std::max (settings.taps, 1)));
    const auto lastTapMs = static_cast<float> (settings.taps - 1) * settings.spread;
    return { taps * tapLevel + settings.tailLevel * decayAt (timeMs, settings.tailDecay),
             lastTapMs + std::max (settings.tailDecay, settings.tapDecay) };
}
} // namespace quenza::edition
