/*
 * Turns the current parameter values into the plain records that the DSP takes, converting units
 * on the way. Percentages become fractions, list positions become enum values, and times,
 * frequencies and decibels pass through unchanged. The sample and synth readers draw on the same
 * pitch bend and the same layer mix, the latter from opposite ends. Nothing is kept between calls,
 * and each parameter is loaded separately, so a record can mix values from before and after a
 * change that arrives during the read.
 */
#include "parameters/SettingsReaders.h"

#include "parameters/SharedParameters.h"

namespace quenza
{
namespace
{
constexpr float percent = 0.01f;

/** The crossfader keeps a layer at full level from its own end up to the middle. */
float layerGainAt (float position) noexcept
{
    // With the position at 0.25 the gain is 0.5; at 0.5 it reaches 1, and at 0.75 the doubled 1.5
    // is cut back to 1.
    return std::min (2.0f * limit01 (position), 1.0f);
}
} // namespace

// The enum fields are casts of a list position, so the order of each enum must follow the order of
// the texts in addFxParameters. A misspelt id still compiles and reads as 0.
FxSettings readFxSettings (const ParameterValues& values) noexcept
{
    return { .heatOn = values.isOn ("fxHeatOn"),
             .heatMode = values.choice<HeatMode> ("fxHeatMode"),
             .heatDrive = values["fxHeatDrive"] * percent,
             .heatMix = values["fxHeatMix"] * percent,

             .sculptOn = values.isOn ("fxSculptOn"),
             .sculptHpHz = values["fxSculptHp"],
             .sculptLowDb = values["fxSculptLow"],
             .sculptMidDb = values["fxSculptMid"],
             .sculptMidHz = values["fxSculptMidHz"],
             .sculptMidQ = values["fxSculptMidQ"],
             .sculptHighDb = values["fxSculptHigh"],
             .sculptLpHz = values["fxSculptLp"],

             .sweepOn = values.isOn ("fxSweepOn"),
             .sweepMode = values.choice<SweepMode> ("fxSweepMode"),
             .sweepKnob = values["fxSweepKnob"] * percent,
             .sweepReso = values["fxSweepReso"] * percent,
             .sweepDrive = values["fxSweepDrive"] * percent,

             .pressOn = values.isOn ("fxPressOn"),
             .pressMode = values.choice<PressMode> ("fxPressMode"),
             .pressAmount = values["fxPressAmount"] * percent,
             .pressMix = values["fxPressMix"] * percent,
             .outClipOn = values.isOn ("outClipOn"),

             .relayOn = values.isOn ("fxRelayOn"),
             .relayTimeMs = values["fxRelayTime"],
             .relayFeedback = values["fxRelayFeedback"] * percent,
             .relayMix = values["fxRelayMix"] * percent,
             .relaySync = values.isOn ("fxRelaySync"),
             .relayDivision = values.index ("fxRelayDivision"),
             .relayPingPong = values.isOn ("fxRelayPingPong"),
             .relayOffset = values["fxRelayOffset"],

             .spaceOn = values.isOn ("fxSpaceOn"),
             .spaceType = values.choice<SpaceType> ("fxSpaceType"),
             .spaceSize = values["fxSpaceSize"] * percent,
             .spaceDecay = values["fxSpaceDecay"] * percent,
             .spaceMix = values["fxSpaceMix"] * percent,
             .spaceDamp = values["fxSpaceDamp"] * percent,
             .spacePreDelay = values.index ("fxSpacePreDelay") };
}

AuxFxSettings readAuxFxSettings (const ParameterValues& values) noexcept
{
    // Low cut, fold, bits and rate are each tested and then passed on. Loading them once keeps the
    // switch and its value in step when the parameter changes in between.
    const auto lowCutHz = values["fxSpaceLowCut"];
    const auto fold = values["fxGritFold"];
    const auto bits = values["fxGritBits"];
    const auto rateHz = values["fxGritRate"];

    // A low cut of 12 Hz becomes 0, the same limit at which lowCutToText shows "Off". The three
    // grit stages switch themselves off at the neutral end of their ranges: fold at 0, bits at 16
    // and rate at 48000. A full fold of 100 becomes 0.75.
    return { .lowCutHz = lowCutHz >= lowestLowCutHz ? lowCutHz : 0.0f,
             .grit = { .on = values.isOn ("fxGritOn"),
                       .foldOn = fold > 0.0f,
                       .fold = fold * 0.0075f,
                       .bitsOn = bits < 16.0f,
                       .bits = bits,
                       .rateOn = rateHz < 48000.0f,
                       .rateHz = rateHz,
                       .mix = values["fxGritMix"] * percent },
             .motion = { .on = values.isOn ("fxMotionOn"),
                         .mode = values.choice<MotionMode> ("fxMotionMode"),
                         .rateHz = values["fxMotionRate"],
                         .depth = values["fxMotionDepth"] * percent,
                         .feedback = values["fxMotionFeedback"] * percent,
                         .mix = values["fxMotionMix"] * percent },
             .varyTone = values["varyTone"] * percent };
}

OutputGuardSettings readOutputGuardSettings (const ParameterValues& values) noexcept
{
    return { values.isOn ("outClipOn"), values.choice<OutputGuardSettings::Mode> ("outClipMode") };
}

SampleSettings readSampleSettings (const ParameterValues& values) noexcept
{
    return { .levelDb = values["smpLevel"],
             .tuneSt = values["smpTune"],
             .startMs = values["smpStart"],
             .pitchBendSt = readPitchBend (values),
             .envelope = readSampleEnvelope (values),
             .highPassHz = values["smpHighPass"],
             .lowPassHz = values["smpLowPass"],
             .velocitySens = values.fraction ("velocitySens"),
             .layerGain = layerGainAt (values.fraction ("layerMix")),
             .reverse = values.isOn ("smpReverse"),
             .punch = values.fraction ("smpPunch") };
}

HitEnvelope readSampleEnvelope (const ParameterValues& values) noexcept
{
    // The values go in by position, and all are floats: two swapped ones would compile without a
    // word. The order is attack, decay, sustain, length, release, with only the sustain as a
    // fraction.
    return { values["smpAttack"], values["smpDecay"], values.fraction ("smpSustain"), values["smpLength"],
             values["smpRelease"] };
}

HitEnvelope readSynthEnvelope (const ParameterValues& values) noexcept
{
    return { values["synAttack"], values["synDecay"], values.fraction ("synSustain"), values["synLength"],
             values["synRelease"] };
}

void readSharedSynthSettings (const ParameterValues& values, float pitchOffsetSt,
                              SharedSynthSettings& settings) noexcept
{
    // This replaces the whole record, so a field that is not named here returns to its default;
    // whatever a caller sets itself must be set afterwards. The mix is mirrored for the synth: at
    // 75 percent its position is 0.25 and its gain 0.5, while the sample stays at 1. The offset is
    // added after the bend is limited, so the sum may pass the bend limits.
    settings = { .noiseType = values.choice<NoiseColour> ("noiseType"),
                 .drive = values.fraction ("drive"),
                 .velocitySens = values.fraction ("velocitySens"),
                 .output = values["output"],
                 .pitch = readPitchBend (values) + pitchOffsetSt,
                 .layerGain = layerGainAt (1.0f - values.fraction ("layerMix")),
                 .envelope = readSynthEnvelope (values) };
}

float readPitchBend (const ParameterValues& values) noexcept
{
    // The braces matter: the list form of minmax returns copies, where the form with two arguments
    // would return references to temporaries that are already gone. Limits of 12 and -12 are put
    // in order as -12 and 12.
    const auto [lowest, highest] = std::minmax ({ values["pitchBendLo"], values["pitchBendHi"] });
    // A bend of 30 between -12 and 12 becomes 12. Limits that both lie above zero, such as 2 and
    // 12, lift a resting bend of 0 to 2.
    return limit (values["pitchBend"], lowest, highest);
}
} // namespace quenza
