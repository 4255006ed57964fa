/*
 * Registers the snare's parameters and gathers their current values into the settings that the
 * voice works from. The id strings are the only link between the two halves, so a renamed
 * parameter has to change in both.
 */
#include "editions/EditionContract.h"
#include "editions/dralo/SynthSettings.h"
#include "parameters/SettingsReaders.h"
#include "parameters/SharedParameters.h"

namespace quenza::edition
{
// The voice limits many of these again with the same numbers, such as 80 to 400 Hz in SnareHit and
// 30 to 400 ms in SnareBody. A range widened only here would have no audible effect past the old
// ends.
void addSynthParameters (ParameterList& list)
{
    addPercentParameter (list, "blend", "Blend", 55);
    addRangedParameter (list, "tonePitch", "Tone Pitch", { 80, 400, 0.1f, 0.5f }, 180, "Hz");
    addPitchBendParameter (list);
    addPercentParameter (list, "pitchDrop", "Pitch Drop", 40);
    addRangedParameter (list, "toneDecay", "Tone Decay", { 30, 400, 0.1f, 0.4f }, 120, "ms");
    addFrequencyParameter (list, "noiseTone", "Noise Tone", 500, 8000, 0.4f, 3000);
    addRangedParameter (list, "noiseDecay", "Noise Decay", { 40, 500, 0.1f, 0.4f }, 180, "ms");
    addPercentParameter (list, "snap", "Snap", 50);
    addOutputParameters (list, 15, 65);
}

// At their defaults of 0 the ring, wire tracking, FM and flam do nothing and the body is a sine.
void addSynthExtraParameters (ParameterList& list)
{
    addPercentParameter (list, "ringAmount", "Ring", 0);
    addRangedParameter (list, "ringTune", "Ring Tune", { 0, 36, 0.01f }, 24, "st");
    addPercentParameter (list, "ringDamp", "Ring Damp", 30);
    addPercentParameter (list, "wireTrack", "Wire Track", 0);
    addPercentParameter (list, "bodyShape", "Body Shape", 0);
    addPercentParameter (list, "bodyFm", "Body FM", 0);
    addBipolarParameter (list, "dropCurve", "Drop Curve");
    addIntParameter (list, "flamTaps", "Flam", 0, 4, 0);
    addRangedParameter (list, "flamSpread", "Flam Spread", { 5, 40, 0.1f }, 18, "ms");
}

SynthSettings readSynthSettings (const ParameterValues& values, float pitchOffsetSt) noexcept
{
    SynthSettings settings;
    // Comes first, so that the assignments below win wherever both set a field. Fields without a
    // line here, such as noiseType and drive, are left as this call leaves them.
    readSharedSynthSettings (values, pitchOffsetSt, settings);

    settings.blend = values.fraction ("blend");
    settings.tonePitch = values["tonePitch"];
    settings.pitchDrop = values.fraction ("pitchDrop");
    settings.toneDecay = values["toneDecay"];
    settings.noiseTone = values["noiseTone"];
    settings.noiseDecay = values["noiseDecay"];
    settings.snap = values.fraction ("snap");
    settings.ringAmount = values.fraction ("ringAmount");
    settings.ringTune = values["ringTune"];
    settings.ringDamp = values.fraction ("ringDamp");
    settings.wireTrack = values.fraction ("wireTrack");
    settings.bodyShape = values.fraction ("bodyShape");
    settings.bodyFm = values.fraction ("bodyFm");
    settings.dropCurve = values.fraction ("dropCurve");
    settings.flamTaps = values.index ("flamTaps");
    settings.flamSpread = values["flamSpread"];
    return settings;
}

// The resting pitch, without the drop: 180 Hz with a pitch of 12 semitones gives 360 Hz. SnareHit
// starts from heldPitchSt() instead and applies limits, so the two can differ.
float hitFrequencyHz (const SynthSettings& settings) noexcept
{
    return static_cast<float> (settings.tonePitch * semitonesToRatio (settings.pitch));
}
} // namespace quenza::edition
