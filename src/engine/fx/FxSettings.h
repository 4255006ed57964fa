#pragma once

namespace quenza
{
// The enumerators stand in the order of the parameters' choices.
// clang-format off
enum class HeatMode { tape, tube, drive, fuzz, air, console, transformer, soft, hard };
enum class SweepMode { clean, dj, ladder, svf, ms20, sem, comb };
enum class PressMode { drum, glue, vocal, multi };
enum class MotionMode { jet, phase, ensemble };
enum class SpaceType { plate, room, hall };
// clang-format on

/** The six main stages' settings for one block. Amounts without a unit are fractions. */
struct FxSettings
{
    bool heatOn = false;
    HeatMode heatMode = HeatMode::tape;
    float heatDrive = 0.0f;
    float heatMix = 1.0f;

    bool sculptOn = false;
    float sculptHpHz = 20.0f;
    float sculptLowDb = 0.0f;
    float sculptMidDb = 0.0f;
    float sculptMidHz = 1000.0f;
    float sculptMidQ = 1.0f;
    float sculptHighDb = 0.0f;
    float sculptLpHz = 20000.0f;

    bool sweepOn = false;
    SweepMode sweepMode = SweepMode::clean;
    float sweepKnob = 0.0f; // -1..1
    float sweepReso = 0.0f;
    float sweepDrive = 0.0f;

    bool pressOn = false;
    PressMode pressMode = PressMode::drum;
    float pressAmount = 0.0f;
    float pressMix = 1.0f;
    bool outClipOn = true; // sets Press's ceiling

    bool relayOn = false;
    float relayTimeMs = 250.0f;
    float relayFeedback = 0.3f;
    float relayMix = 0.0f;
    bool relaySync = false;
    int relayDivision = 10; // into relayDivisions
    bool relayPingPong = false;
    float relayOffset = 0.0f; // ms

    bool spaceOn = false;
    SpaceType spaceType = SpaceType::plate;
    float spaceSize = 0.5f;
    float spaceDecay = 0.5f;
    float spaceMix = 0.0f;
    float spaceDamp = 0.5f;
    int spacePreDelay = 0; // into preDelayDivisions

    // No parameter reaches these.
    bool spaceEqualPowerMix = false;
    bool spaceSmooth = false;
    float spaceLowCutHz = 0.0f;
    bool spaceFreeze = false;
    float spaceModBoost = 0.0f;
    bool spaceGlidePreDelay = false;
    float spaceLevel = 1.0f;

    double tempo = 120.0; // beats per minute
};

struct GritSettings
{
    bool on = false;
    bool foldOn = false;
    float fold = 0.0f;
    float foldShape = 0.0f;
    bool bitsOn = false;
    float bits = 16.0f;
    bool rateOn = false;
    float rateHz = 48000.0f;
    float mix = 1.0f;
    int oversampling = 2;
};

struct MotionSettings
{
    bool on = false;
    MotionMode mode = MotionMode::jet;
    int shape = 0;
    float rateHz = 0.25f;
    float depth = 0.5f;
    float stereo = 0.5f;
    double phase = -1.0;
    bool trackPitch = true;
    float pitchHz = 0.0f;
    float transpose = 12.0f;
    float fallbackHz = 440.0f;
    float feedback = 0.0f;
    int stages = 8;
    float spread = 0.0f;
    float ensembleDelayMs = 12.0f;
    float mix = 0.5f;
};

/** The rest of the chain's settings for one block. */
struct AuxFxSettings
{
    float lowCutHz = 0.0f; // Space's low cut; 0 is off
    GritSettings grit;
    MotionSettings motion;
    float varyTone = 0.0f;
};
} // namespace quenza
