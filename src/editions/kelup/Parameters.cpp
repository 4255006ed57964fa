/*
 * Registers the clap's parameters and translates their values into the SynthSettings that the
 * synth receives. Ids are plain strings repeated in both places, so a change to one needs the same
 * change in the other and in the cards.
 */
#include "editions/EditionContract.h"
#include "editions/kelup/SynthSettings.h"
#include "parameters/SettingsReaders.h"
#include "parameters/SharedParameters.h"

namespace quenza::edition
{
void addSynthParameters (ParameterList& list)
{
    // The upper end equals ClapHands::maxTaps. Raising it here alone has no effect, as the trigger
    // clamps the count; the spread and decay ranges below are clamped there in the same way.
    addIntParameter (list, "taps", "Taps", 2, 6, 4);
    addRangedParameter (list, "spread", "Spread", { 5, 40, 0.1f }, 12, "ms");
    addFrequencyParameter (list, "tone", "Tone", 800, 4000, 0.5f, 1800);
    addPercentParameter (list, "toneWidth", "Tone Width", 50);
    addRangedParameter (list, "tapDecay", "Tap Decay", { 3, 40, 0.1f }, 12, "ms");
    addRangedParameter (list, "tailDecay", "Tail Decay", { 40, 500, 0.1f, 0.4f }, 180, "ms");
    addPercentParameter (list, "tailLevel", "Tail Level", 50);
    addPercentParameter (list, "humanize", "Humanize", 30);
    addOutputParameters (list, 10, 70);
    addPitchBendParameter (list);
}

// These defaults are neutral: centred taps, equal weights, no glide and a linear filter.
void addSynthExtraParameters (ParameterList& list)
{
    addPercentParameter (list, "handWidth", "Width", 0);
    addPercentParameter (list, "accent", "Accent", 0);
    addRangedParameter (list, "toneSweep", "Sweep", { -24, 24, 0.01f }, 0, "st");
    addRangedParameter (list, "sweepTime", "Sweep Time", { 5, 500, 0.1f, 0.4f }, 60, "ms");
    addBipolarParameter (list, "sweepCurve", "Sweep Curve");
    addPercentParameter (list, "dirt", "Dirt", 0);
}

SynthSettings readSynthSettings (const ParameterValues& values, float pitchOffsetSt) noexcept
{
    SynthSettings settings;
    readSharedSynthSettings (values, pitchOffsetSt, settings);

    settings.taps = values.index ("taps");
    settings.spread = values["spread"];
    settings.tone = values["tone"];
    // Percentages are read as fractions, so the default of 50 arrives as 0.5, while times,
    // frequencies and semitones keep their units.
    settings.toneWidth = values.fraction ("toneWidth");
    settings.tapDecay = values["tapDecay"];
    settings.tailDecay = values["tailDecay"];
    settings.tailLevel = values.fraction ("tailLevel");
    settings.humanize = values.fraction ("humanize");
    settings.handWidth = values.fraction ("handWidth");
    settings.accent = values.fraction ("accent");
    settings.toneSweep = values["toneSweep"];
    settings.sweepTime = values["sweepTime"];
    settings.sweepCurve = values.fraction ("sweepCurve");
    settings.dirt = values.fraction ("dirt");
    return settings;
}

float hitFrequencyHz (const SynthSettings& settings) noexcept
{
    // The sweep is left out because it ends at this frequency. At a pitch of +12 semitones, a tone
    // of 1800 Hz gives 3600.
    return static_cast<float> (settings.tone * semitonesToRatio (settings.pitch));
}
} // namespace quenza::edition
