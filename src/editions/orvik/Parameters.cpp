/*
 * Declares the synth's parameters by string ID, and reads their values back by the same IDs into a
 * SynthSettings. An ID, its range and its unit therefore have to agree between the add functions
 * and readSynthSettings.
 */
#include "editions/EditionContract.h"
#include "editions/orvik/SynthSettings.h"
#include "parameters/SettingsReaders.h"
#include "parameters/SharedParameters.h"

namespace quenza::edition
{
// The defaults repeat the initialisers in SynthSettings, with percentages for fractions: 40 here
// is 0.4 there. Change both together.
void addSynthParameters (ParameterList& list)
{
    addPercentParameter (list, "tone", "Tone", 40);
    addRangedParameter (list, "decay", "Decay", { 15, 800, 0.1f, 0.35f }, 80, "ms");
    addRangedParameter (list, "tune", "Tune", { -12, 12, 0.01f }, 0, "st");
    addFrequencyParameter (list, "toneFilter", "Tone Filter", 3000, 12000, 0.5f, 7000);
    addPercentParameter (list, "metallicSpread", "Metallic Spread", 60);
    addPercentParameter (list, "noiseColor", "Noise Color", 50);
    addOutputParameters (list, 15, 60);
    addPitchBendParameter (list);
}

void addSynthExtraParameters (ParameterList& list)
{
    addPercentParameter (list, "holdLevel", "Hold", 0);
    addRangedParameter (list, "holdTime", "Hold Time", { 300, 6000, 1, 0.4f }, 2000, "ms");
    addPercentParameter (list, "lowBand", "Low Band", 0);
    addFrequencyParameter (list, "lowBandHz", "Band Freq", 300, 3000, 0.3f, 1000);
    // The names stand in the order of the MetalBank enumerators, through which the choice is read
    // back.
    addChoiceParameter (list, "metalBank", "Bank", { "Six", "Pair" });
    addPercentParameter (list, "stereoWidth", "Width", 0);
    addPercentParameter (list, "xmod", "X-Mod", 0);
    addPercentParameter (list, "toneReso", "Reso", 0);
    addBipolarParameter (list, "noiseRing", "Ring");
    addFrequencyParameter (list, "noiseRingHz", "Ring Freq", 2000, 10000, 0.5f, 5000);
    addPercentParameter (list, "filterTrack", "Filter Track", 0);
}

SynthSettings readSynthSettings (const ParameterValues& values, float pitchOffsetSt) noexcept
{
    SynthSettings settings;
    // Fills the inherited fields, among them the pitch that hitFrequencyHz adds to the tune.
    readSharedSynthSettings (values, pitchOffsetSt, settings);

    settings.tone = values.fraction ("tone");
    settings.decay = values["decay"];
    settings.tune = values["tune"];
    settings.toneFilter = values["toneFilter"];
    settings.metallicSpread = values.fraction ("metallicSpread");
    settings.noiseColor = values.fraction ("noiseColor");
    settings.holdLevel = values.fraction ("holdLevel");
    settings.holdTime = values["holdTime"];
    settings.lowBand = values.fraction ("lowBand");
    settings.lowBandHz = values["lowBandHz"];
    settings.metalBank = values.choice<MetalBank> ("metalBank");
    settings.stereoWidth = values.fraction ("stereoWidth");
    settings.xmod = values.fraction ("xmod");
    settings.toneReso = values.fraction ("toneReso");
    // Keeps its sign, from -1 to 1: below zero the ring keeps only odd harmonics.
    settings.noiseRing = values.fraction ("noiseRing");
    settings.noiseRingHz = values["noiseRingHz"];
    settings.filterTrack = values.fraction ("filterTrack");
    return settings;
}

// Tune and pitch add up in semitones before the conversion, so 12 and 0 give 410.6 Hz. Spread and
// bank do not enter: this is the lowest of the six at a spread of 0.6, whereas at 0 that
// oscillator lies about 1.58 times higher.
float hitFrequencyHz (const SynthSettings& settings) noexcept
{
    return static_cast<float> (metalBaseHz * semitonesToRatio (settings.tune + settings.pitch));
}
} // namespace quenza::edition
