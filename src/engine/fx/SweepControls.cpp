/*
 * Turns the knob, resonance and drive into a full set of filter controls, and glides those
 * controls to their targets. `SweepControls::from` fills in every control whatever the mode is;
 * the mode picks the limits of the sweep and which of the special mixes leave their resting
 * values. `SweepGlide` pairs each control with a ramp of its own: `prepare` sets the ramp lengths,
 * `glideTo` sets the targets, and each `advance` writes one sample's worth of movement into the
 * controls that `current` returns.
 */
#include "engine/fx/SweepControls.h"

#include "engine/DspMath.h"

namespace quenza
{
namespace
{
constexpr float deadZone = 0.02f;
constexpr double restingQ = 0.707;
constexpr SweepControls atRest;

struct Character
{
    double lowestLowPassHz, highestHighPassHz;
    double maxQ;
    double qBend; // resonance that the travel adds by itself
    // Above 1 it holds low resonance back: with 1.6, a resonance of 0.5 counts as about 0.33.
    double qExponent;
};

// Indexed by the value of the mode, so the rows must stay in the order of `SweepMode`.
constexpr std::array<Character, numSweepModes> characters { {
    { 20.0, 20000.0, 4.0, 0.0, 1.0 },   // Clean
    { 25.0, 16000.0, 12.0, 0.45, 1.0 }, // DJ
    { 30.0, 14000.0, 1.0, 0.0, 1.0 },   // Ladder
    { 20.0, 18000.0, 16.0, 0.0, 1.0 },  // SVF
    { 25.0, 15000.0, 4.0, 0.0, 1.0 },   // MS-20
    { 20.0, 18000.0, 3.2, 0.0, 1.6 },   // SEM
    { 20.0, 20000.0, 1.0, 0.0, 1.0 },   // Comb
} };

double amountFor (double travel) noexcept
{
    return std::min (10.0 * travel, 1.0);
}

double cutoffFor (double restingHz, double farthestHz, double travel) noexcept
{
    // Equal steps of travel give equal frequency ratios. Halfway down in DJ mode, 20000 Hz heading
    // for 25 Hz has reached about 707 Hz.
    return restingHz * std::pow (farthestHz / restingHz, travel);
}

double qFor (const Character& character, double reso, double travel) noexcept
{
    // The amount keeps the Q at rest in the centre, and the limit stops the bend from passing
    // `maxQ`. DJ at full travel without resonance gives 0.45, so a Q of 0.707 + 11.293 * 0.45,
    // about 5.8.
    const auto resonance = amountFor (travel) * limit01 (reso + character.qBend * travel * travel);
    return restingQ + (character.maxQ - restingQ) * std::pow (resonance, character.qExponent);
}
} // namespace

float SweepSettings::lowTravel() const noexcept
{
    // Travel is not rescaled outside the dead zone, so it steps from 0 to 0.02 at its edge.
    return std::abs (knob) < deadZone ? 0.0f : limit01 (-knob);
}

float SweepSettings::highTravel() const noexcept
{
    return std::abs (knob) < deadZone ? 0.0f : limit01 (knob);
}

SweepControls SweepControls::from (const SweepSettings& settings) noexcept
{
    // Keeps a mode outside the enum's range from indexing past the tables below.
    const auto mode = limit (settings.mode, SweepMode::clean, SweepMode::comb);
    const auto& character = characters[static_cast<std::size_t> (mode)];

    const double low = settings.lowTravel(), high = settings.highTravel();
    const double reso = limit01 (settings.reso), drive = limit01 (settings.drive);
    const auto travel = std::max (low, high);
    const auto amount = amountFor (travel);
    const auto detune = mode == SweepMode::ladder ? 1.0 - 0.16 * reso : 1.0;

    // The clean gain fades over the last 4% of travel: 0.5 at 0.98 and silence at 1. The comb
    // frequency takes the knob itself, without the dead zone: 50 Hz at -1, 800 Hz at 0 and 12800
    // Hz at 1. The 0.02 keeps the MS-20 drive above 0, as its filter divides by it.
    SweepControls controls {
        .lowPassHz = static_cast<float> (cutoffFor (atRest.lowPassHz, character.lowestLowPassHz, low) * detune),
        .highPassHz = static_cast<float> (cutoffFor (atRest.highPassHz, character.highestHighPassHz, high) * detune),
        .lowPassQ = static_cast<float> (qFor (character, reso, low)),
        .highPassQ = static_cast<float> (qFor (character, reso, high)),
        .drive = static_cast<float> (drive),
        .lowAmount = static_cast<float> (amountFor (low)),
        .highAmount = static_cast<float> (amountFor (high)),
        .effectAmount = static_cast<float> (amount),
        .cleanGain = mode == SweepMode::clean ? static_cast<float> (limit01 ((1.0 - travel) / 0.04)) : 1.0f,
        .djMix = mode == SweepMode::dj ? static_cast<float> (amount) : 0.0f,
        .ms20Feedback = static_cast<float> (0.586 + 1.354 * std::sqrt (amount * reso)),
        .ms20Drive = static_cast<float> (1.2 * std::pow (amount * reso, 3.0) + 6.0 * amount * drive + 0.02),
        .combHz = static_cast<float> (800.0 * std::pow (16.0, settings.knob)),
        .combMix = mode == SweepMode::comb ? static_cast<float> (amount) : 0.0f,
        .combFeedback = static_cast<float> (0.85 * reso),
        .combQ = static_cast<float> (1.2 + 6.8 * reso),
        .modeWeights = {}
    };

    controls.modeWeights[static_cast<std::size_t> (mode)] = 1.0f;
    return controls;
}

/** Calls `visit` with each ramp, the control of `values` that belongs to it, and its length in seconds. */
template <typename Visitor>
void SweepGlide::forEachRamp (SweepControls& values, Visitor&& visit) noexcept
{
    struct Row
    {
        float SweepControls::*control;
        double seconds;
    };

    static constexpr auto rows = std::to_array<Row> ({
        { &SweepControls::lowPassHz, 0.02 },
        { &SweepControls::highPassHz, 0.02 },
        { &SweepControls::lowPassQ, 0.05 },
        { &SweepControls::highPassQ, 0.05 },
        { &SweepControls::drive, 0.03 },
        { &SweepControls::lowAmount, 0.02 },
        { &SweepControls::highAmount, 0.02 },
        { &SweepControls::effectAmount, 0.02 },
        { &SweepControls::cleanGain, 0.02 },
        { &SweepControls::djMix, 0.03 },
        { &SweepControls::ms20Feedback, 0.03 },
        { &SweepControls::ms20Drive, 0.03 },
        { &SweepControls::combHz, 0.02 },
        { &SweepControls::combMix, 0.02 },
        { &SweepControls::combFeedback, 0.05 },
        { &SweepControls::combQ, 0.05 },
    });

    // A control added without a row, or a row without a ramp, would shift or overrun the pairing
    // below.
    static_assert (rows.size() + numSweepModes == numRamps);
    auto* ramp = ramps.begin();

    for (const auto& row : rows)
        visit (*ramp++, values.*row.control, row.seconds);

    for (auto& weight : values.modeWeights)
        visit (*ramp++, weight, 0.02);
}

void SweepGlide::prepare (double sampleRate) noexcept
{
    forEachRamp (controls, [sampleRate] (auto& ramp, float, double seconds) { ramp.reset (sampleRate, seconds); });
    jumpTo (atRest);
    // `jumpTo` has just set this, but resting values do not count as a target.
    hasHadTarget = false;
}

void SweepGlide::jumpTo (const SweepControls& targets) noexcept
{
    controls = targets;
    forEachRamp (controls, [] (auto& ramp, float value, double) { ramp.setCurrentAndTargetValue (value); });
    moving = false;
    hasHadTarget = true;
}

void SweepGlide::glideTo (const SweepControls& targets) noexcept
{
    // The very first sound is filtered from its start, not faded into the filter.
    if (! hasHadTarget)
        jumpTo ({ .effectAmount = targets.effectAmount });

    // The visitor needs values it may change, so it gets a copy; `controls` keeps the present
    // values until `advance` moves them.
    auto values = targets;
    forEachRamp (values, [] (auto& ramp, float value, double) { ramp.setTargetValue (value); });
    moving = true;
}

void SweepGlide::advance() noexcept
{
    auto stillMoving = false;

    forEachRamp (controls,
                 [&stillMoving] (auto& ramp, float& value, double)
                 {
                     if (ramp.isSmoothing())
                     {
                         value = ramp.getNextValue();
                         stillMoving = true;
                     }
                 });

    // The step that lands the last ramp still counts as movement, so its value gets used; the next
    // call clears the flag.
    moving = stillMoving;
}
} // namespace quenza
