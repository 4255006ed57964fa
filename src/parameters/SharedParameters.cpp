/*
 * Appends the shared parameters to an edition's list, group by group, with their ranges, defaults
 * and texts. The ids given here are the ones that the settings readers look up, and an id changed
 * on one side only makes its reader fall back to 0. The order of the calls is the order in the
 * list, and the order of the texts in a choice gives each text its number, which the readers cast
 * to an enum or use as an index. Space's low cut has its own pair of text functions, since its
 * lowest values mean off.
 */
#include "parameters/SharedParameters.h"

#include "engine/NoteDivision.h"
#include "parameters/TypedNumber.h"

namespace quenza
{
namespace
{
void addGainParameter (ParameterList& list, const char* id, const char* name)
{
    addRangedParameter (list, id, name, { -18.0f, 18.0f, 0.1f }, 0.0f, "dB");
}

// Keeps the order of the table, so the chosen position is also the position of the division in it.
// Moving or inserting an entry would change what a stored position means.
juce::StringArray namesOf (std::span<const NoteDivision> divisions)
{
    juce::StringArray names;

    for (const auto& division : divisions)
        names.add (division.name);

    return names;
}
} // namespace

void addFxParameters (ParameterList& list)
{
    addToggleParameter (list, "fxHeatOn", "Heat");
    // These texts stand in the order of HeatMode, because the reader casts the position: "Tape" is
    // 0 and "Hard" is 8. The other mode and type lists follow the same rule.
    addChoiceParameter (list, "fxHeatMode", "Heat Mode",
                        { "Tape", "Tube", "Drive", "Fuzz", "Air", "Console", "Transformer", "Soft", "Hard" });
    addPercentParameter (list, "fxHeatDrive", "Heat Drive", 0);
    addPercentParameter (list, "fxHeatMix", "Heat Mix", 100);

    addToggleParameter (list, "fxSculptOn", "Sculpt");
    // Both cut filters start at the outer end of their range, this one at 20 Hz and the low pass
    // at 20000 Hz, where they take away least.
    addFrequencyParameter (list, "fxSculptHp", "Sculpt High Pass", 20, 2000, 0.3f, 20);
    addGainParameter (list, "fxSculptLow", "Sculpt Low");
    addGainParameter (list, "fxSculptMid", "Sculpt Mid");
    addFrequencyParameter (list, "fxSculptMidHz", "Sculpt Mid Freq", 100, 8000, 0.35f, 1000);
    addRangedParameter (list, "fxSculptMidQ", "Sculpt Mid Q", { 0.1f, 18, 0.01f, 0.35f }, 1, "");
    addGainParameter (list, "fxSculptHigh", "Sculpt High");
    addFrequencyParameter (list, "fxSculptLp", "Sculpt Low Pass", 1000, 20000, 0.3f, 20000);

    addToggleParameter (list, "fxSweepOn", "Sweep");
    addChoiceParameter (list, "fxSweepMode", "Sweep Mode", { "Clean", "DJ", "Ladder", "SVF", "MS-20", "SEM", "Comb" });
    addBipolarParameter (list, "fxSweepKnob", "Sweep");
    addPercentParameter (list, "fxSweepReso", "Sweep Resonance", 0);
    addPercentParameter (list, "fxSweepDrive", "Sweep Drive", 0);

    addToggleParameter (list, "fxPressOn", "Press");
    addChoiceParameter (list, "fxPressMode", "Press Mode", { "Drum", "Glue", "Vocal", "Multi" });
    addPercentParameter (list, "fxPressAmount", "Press Amount", 0);
    addPercentParameter (list, "fxPressMix", "Press Mix", 100);

    addToggleParameter (list, "fxRelayOn", "Relay");
    addRangedParameter (list, "fxRelayTime", "Relay Time", { 1, 2000, 0.1f, 0.35f }, 250, "ms");
    addToggleParameter (list, "fxRelaySync", "Relay Sync");
    // The default is a position counted from 0, so relayDivisions must have at least eleven
    // entries.
    addChoiceParameter (list, "fxRelayDivision", "Relay Division", namesOf (relayDivisions), 10);
    addRangedParameter (list, "fxRelayOffset", "Relay Offset", { -50, 50, 0.5f }, 0, "ms");
    addPercentParameter (list, "fxRelayFeedback", "Relay Feedback", 30, 95);
    addPercentParameter (list, "fxRelayMix", "Relay Mix", 0);
    addToggleParameter (list, "fxRelayPingPong", "Relay Ping-Pong");

    addToggleParameter (list, "fxSpaceOn", "Space");
    addChoiceParameter (list, "fxSpaceType", "Space Type", { "Plate", "Room", "Hall" });
    addPercentParameter (list, "fxSpaceSize", "Space Size", 50);
    addPercentParameter (list, "fxSpaceDecay", "Space Decay", 50);
    addPercentParameter (list, "fxSpaceMix", "Space Mix", 0);
    addPercentParameter (list, "fxSpaceDamp", "Space Damp", 50);
    addChoiceParameter (list, "fxSpacePreDelay", "Space Pre-Delay", namesOf (preDelayDivisions));
}

void addEnvelopeParameters (ParameterList& list)
{
    // Sample and synth share these ranges. The fourth number is the skew: below 1 it gives the low
    // values more of the travel. With 0.4, the middle of the attack control is about 18 ms rather
    // than 50.
    const ParameterRange attack { 0, 100, 0.01f, 0.4f };
    const ParameterRange decay { 5, 2000, 0.1f, 0.3f };
    const ParameterRange length { 10, 3000, 0.1f, 0.35f };
    const ParameterRange release { 1, 1000, 0.1f, 0.35f };

    addRangedParameter (list, "smpLevel", "Sample Level", { -48, 12, 0.01f }, 0, "dB");
    addRangedParameter (list, "smpAttack", "Sample Attack", attack, 0, "ms");
    addRangedParameter (list, "smpDecay", "Sample Decay", decay, 150, "ms");
    addPercentParameter (list, "smpSustain", "Sample Sustain", 0);
    addRangedParameter (list, "smpRelease", "Sample Release", release, 30, "ms");
    addRangedParameter (list, "smpLength", "Sample Length", length, 3000, "ms");
    addRangedParameter (list, "smpTune", "Sample Tune", { -24, 24, 0.01f }, 0, "st");
    addRangedParameter (list, "smpStart", "Sample Start", { 0, 1000, 0.1f, 0.4f }, 0, "ms");

    addRangedParameter (list, "synAttack", "Synth Attack", attack, 0, "ms");
    addRangedParameter (list, "synDecay", "Synth Decay", decay, 150, "ms");
    // The synth holds its full level by default where the sample's sustain is 0; the other
    // envelope defaults are the same for both.
    addPercentParameter (list, "synSustain", "Synth Sustain", 100);
    // Length comes before release here but after it in the sample's group. The difference is part
    // of the list's order, so evening it out would move parameters.
    addRangedParameter (list, "synLength", "Synth Length", length, 3000, "ms");
    addRangedParameter (list, "synRelease", "Synth Release", release, 30, "ms");

    addFrequencyParameter (list, "smpHighPass", "Sample H.Pass", 20, 2000, 0.35f, 20);
    addFrequencyParameter (list, "smpLowPass", "Sample L.Pass", 1000, 20000, 0.35f, 20000);
    // At 50 both layers play at full gain, since each one fades only in the half beyond the
    // middle.
    addPercentParameter (list, "layerMix", "A/B Mix", 50);
}

void addOutputGuardParameters (ParameterList& list)
{
    // Starts switched on, unlike the other switches here, which pass no default. Both
    // readFxSettings and readOutputGuardSettings read this id.
    addToggleParameter (list, "outClipOn", "Output Guard", true);
    addChoiceParameter (list, "outClipMode", "Output Guard Mode", { "Clip", "Limit" });
}

void addKeyboardParameters (ParameterList& list)
{
    addToggleParameter (list, "keyTrack", "Piano Keys");
    // The limits move in whole semitones, the bend itself in hundredths. Low may be set above
    // high, since readPitchBend sorts the two.
    addRangedParameter (list, "pitchBendLo", "Pitch Bend Low", { -48, 48, 1 }, -48, "st");
    addRangedParameter (list, "pitchBendHi", "Pitch Bend High", { -48, 48, 1 }, 48, "st");
}

void addNoiseAndVaryParameters (ParameterList& list)
{
    addChoiceParameter (list, "noiseType", "Noise Type", { "White", "Pink", "Brown", "Blue", "Violet" });
    addToggleParameter (list, "smpReverse", "Sample Reverse");
    addBipolarParameter (list, "smpPunch", "Sample Punch");
    addPercentParameter (list, "vary", "Vary", 0);
}

void addAuxFxParameters (ParameterList& list)
{
    // The two functions must agree, so that a text the host shows can be typed back: "Off" returns
    // as 0. The unnamed int is the longest length the host asks for, which these short texts
    // ignore.
    const auto lowCutTexts = juce::AudioParameterFloatAttributes()
                                 .withStringFromValueFunction ([] (float value, int) { return lowCutToText (value); })
                                 .withValueFromStringFunction (lowCutFromText);
    // Values from 1 to 19 can be set but count as off, both in the text and in readAuxFxSettings.
    list.push_back (makeFloatParameter ("fxSpaceLowCut", "Space Low Cut", { 0, 500, 1, 0.5f }, 0, lowCutTexts));

    addToggleParameter (list, "fxGritOn", "Grit");
    // The defaults of crush, rate and fold are the very values at which readAuxFxSettings leaves
    // each stage off. A new upper end for bits or rate needs the same change in the comparison
    // there.
    addRangedParameter (list, "fxGritBits", "Grit Crush", { 2, 16, 0.01f }, 16, "bit");
    addFrequencyParameter (list, "fxGritRate", "Grit Rate", 2000, 48000, 0.3f, 48000);
    addPercentParameter (list, "fxGritFold", "Grit Fold", 0);
    addPercentParameter (list, "fxGritMix", "Grit Mix", 100);

    addToggleParameter (list, "fxMotionOn", "Motion");
    addChoiceParameter (list, "fxMotionMode", "Motion Mode", { "Jet", "Phase", "Ensemble" });
    addRangedParameter (list, "fxMotionRate", "Motion Rate", { 0.05f, 20, 0.01f, 0.3f }, 2, "Hz");
    addPercentParameter (list, "fxMotionDepth", "Motion Depth", 50);
    addBipolarParameter (list, "fxMotionFeedback", "Motion Feedback", 50, 95);
    addPercentParameter (list, "fxMotionMix", "Motion Mix", 50);

    addPercentParameter (list, "varyTone", "Vary Tone", 0);
}

// Both defaults are percentages, so a caller passes 50 for one half, not 0.5.
void addOutputParameters (ParameterList& list, float defaultDrive, float defaultVelocitySens)
{
    addPercentParameter (list, "drive", "Drive", defaultDrive);
    addPercentParameter (list, "velocitySens", "Velocity Sens", defaultVelocitySens);
    addRangedParameter (list, "output", "Output", { -24, 12, 0.01f }, 0, "dB");
}

void addPitchBendParameter (ParameterList& list)
{
    addRangedParameter (list, "pitchBend", "Pitch Bend", { -48, 48, 0.01f }, 0, "st");
}

juce::String lowCutToText (float valueHz)
{
    // The test comes before the rounding: 19.6 shows "Off" although it would round to 20, and 20
    // shows "20 Hz".
    return valueHz < lowestLowCutHz ? juce::String ("Off") : juce::String (juce::roundToInt (valueHz)) + " Hz";
}

float lowCutFromText (const juce::String& text)
{
    // The word has to be the whole text, in any letter case and with spaces around it allowed.
    if (text.trim().equalsIgnoreCase ("off"))
        return 0.0f;

    // "0.1k" gives 100. Text without a number gives 0 and so also means off, and "12 Hz" gives 12,
    // which is then shown as "Off".
    return static_cast<float> (parseValueText (text, "Hz"));
}
} // namespace quenza
